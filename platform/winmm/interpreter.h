// SPDX-License-Identifier: MIT
#pragma once
// The command-string interpreter: one command at a time against the table
// of open devices.
//
// A command is its command word, a device name and then keywords, some
// followed by a value, in any order. The table of command words in
// interpreter.cpp gives each word its keywords and its handler.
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
