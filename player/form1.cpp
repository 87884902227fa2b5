// SPDX-License-Identifier: MIT
#include "form1.h"

#include "mci_channel.h"

#include "host/services.h"

using host::ControlClass;
using Int16 = host::Int16;

// clang-format off
const host::Layout Form1::layout = {
    {.kind = ControlClass::Form, .name = "Form1", .left = 60, .top = 450, .width = 4680, .height = 3090,
     .caption = u"Form1", .events = {{"Load", "Form_Load"}, {"Unload", "Form_Unload"}}},
    {.kind = ControlClass::CommandButton, .name = "Command1", .left = 1320, .top = 600, .width = 1695, .height = 375,
     .caption = u"Command1", .tabIndex = 0, .events = {{"Click", "Command1_Click"}}},
    {.kind = ControlClass::CommandButton, .name = "Command2", .left = 1320, .top = 1200, .width = 1695, .height = 375,
     .caption = u"Command2", .tabIndex = 1, .events = {{"Click", "Command2_Click"}}},
};
// clang-format on

// clang-format off
const host::Handlers<Form1> Form1::handlers = {
    {"Form_Load", &Form1::Form_Load},
    {"Form_Unload", &Form1::Form_Unload},
    {"Command1_Click", &Form1::Command1_Click},
    {"Command2_Click", &Form1::Command2_Click},
};
// clang-format on

namespace {

// pio.mid in the program's folder, with one separator also at the root.
host::Text tunePath()
{
    host::Text path = host::programDirectory();
    // A folder "/" stays as it is and gives "/pio.mid"; "/opt/app" first gains its separator and
    // gives "/opt/app/pio.mid".
    if (!path.ends_with(u'/'))
        path += u'/';
    return path + u"pio.mid";
}

}  // namespace

Form1::Form1() : host::Form(layout) {}

void Form1::Form_Load()
{
    setCaption(u"音楽を流す");
    Command1.setCaption(u"再生");
    Command2.setCaption(u"停止");
}

void Form1::Command1_Click() { PlayStop(0); }

void Form1::Command2_Click() { PlayStop(1); }

void Form1::Form_Unload(Int16&) { PlayStop(1); }

void Form1::PlayStop(Int16 mode)
{
    host::Text reply;
    // An open alias is always closed, even when pio.mid has gone meanwhile:
    // the music must not play on after stop or after the window has closed.
    if (mode == 1 && playing == -1) {
        player::mci_string(u"close mcifile", reply);
        // Reset whatever the close returned, so that the next play can try a fresh open.
        playing = 0;
        return;
    }
    const host::Text path = tunePath();
    if (!host::isOrdinaryFile(path))
        return;
    if (mode == 0 && playing == 0) {
        const host::Text shortPath = player::get_ShortName(path);
        // An empty short name leaves the command without a path; the open then fails, and its
        // error text is what the box shows. `playing` is still 0, so another click tries again.
        if (player::mci_string(u"open " + shortPath + u" alias mcifile ", reply) != 0) {
            host::messageBox(reply, host::style::critical);
            return;
        }
        player::mci_string(u"play mcifile notify", reply);
        // Set whatever the play command returned: the alias is open by now and needs its close.
        playing = -1;
    }
}
