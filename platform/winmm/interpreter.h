#pragma once
// The command-string interpreter: one command at a time against the table
// of open devices.
//
// A command is its command word, a device name and then keywords, some
// followed by a value, in any order:
//
//   open ELEMENT [type sequencer] [alias NAME] [wait] [notify]
//   play NAME [from MS] [to MS] [wait] [notify]
//   stop NAME | pause NAME | resume NAME           [wait] [notify]
//   seek NAME to (MS | start | end)                [wait] [notify]
//   status NAME (mode | length | position | ready) [wait] [notify]
//   set NAME time format (milliseconds | ms)       [wait] [notify]
//   close (NAME | all)                             [wait] [notify]
//
// Command words and keywords are taken in any case; a quoted word is never
// a keyword. Without "alias" a device is named by its element. Without
// "type" the element's extension (.mid, .midi) gives the device type. Times
// are in milliseconds. "play … wait" returns when the playing ends; "notify"
// asks for a notification that, with no window to receive it, goes nowhere.
// Status replies: "playing", "paused" or "stopped"; the length or position
// in milliseconds; "true".

#include "device_table.h"

#include <string>
#include <string_view>

namespace winmm {

class Interpreter {
public:
    // Carries out `command` and returns its reply (often empty). Throws
    // Failure with the command's error.
    std::string execute(std::string_view command);

private:
    DeviceTable devices_;
};

}  // namespace winmm
