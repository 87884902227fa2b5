// SPDX-License-Identifier: MIT
#include "fuzz_environment.h"

#include "service_interfaces/media_control.h"
#include "tests/support/private_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz_winmm {

namespace {

// 96 ticks a quarter at 120 a minute: one note of a tick, 5 ms, so that
// "play … wait" holds a fuzz run up for no longer.
// clang-format off
const unsigned char shortTune[] = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
    'M', 'T', 'r', 'k', 0, 0, 0, 12,
    0x00, 0x90, 0x3C, 0x64, 0x01, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
// clang-format on

}  // namespace

const std::string& environment()
{
    static const test_support::PrivateFolder folder;
    static const bool prepared = [] {
        std::ofstream(folder / "tune.mid", std::ios::binary)
            .write(reinterpret_cast<const char*>(shortTune), sizeof shortTune);
        ::setenv("MADO_AUDIO_DRIVER", "file", 1);
        ::setenv("MADO_AUDIO_FILE", (folder / "out.wav").c_str(), 1);
        ::setenv("MADO_SOUNDFONT", MADO_FUZZ_SOUNDFONT, 1);
        return true;
    }();
    (void)prepared;
    static const std::string path = folder.path().string();
    return path;
}

int sendCommand(const std::string& command)
{
    char reply[256];
    return mciSendStringA(command.c_str(), reply, sizeof reply, 0);
}

}  // namespace fuzz_winmm
