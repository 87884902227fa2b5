// SPDX-License-Identifier: MIT
#pragma once
// 音楽: a two-button player. "再生" plays pio.mid from the program's own
// folder through the media control under the alias "mcifile", "停止" stops
// it, and closing the window stops it too. A file that cannot be opened is
// reported in a message box.

#include "host/command_button.h"
#include "host/form.h"
#include "host/handlers.h"
#include "host/numeric.h"
#include "host/text.h"

class Form1 : public host::Form {
public:
    using Int16 = host::Int16;

    Form1();

    static const host::Layout layout;
    static const host::Handlers<Form1> handlers;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Form_Unload(Int16& Cancel);

    // Form-level state: -1 from the open and play commands until the close
    // command has been sent, else 0. It says the alias is open, not that
    // sound is heard: it stays -1 after the tune has ended.
    Int16 playing = 0;

private:
    // Mode 0 opens pio.mid and plays it, mode 1 closes it; any other mode,
    // and a mode that does not fit `playing`, does nothing.
    void PlayStop(Int16 mode);

    host::CommandButton& Command1 = control<host::CommandButton>("Command1");
    host::CommandButton& Command2 = control<host::CommandButton>("Command2");
};
