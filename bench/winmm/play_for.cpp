// SPDX-License-Identifier: MIT
// Opens and plays the tune named on the command line through the media
// service, waits the given number of seconds and closes it: the process that
// bench/winmm/long_tune.py watches.
#include "service_interfaces/media_control.h"

#include <chrono>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string open = std::string("open \"") + argv[1] + "\" alias tune";
    char reply[256];
    if (mciSendStringA(open.c_str(), reply, sizeof reply, 0) != 0 ||
        mciSendStringA("play tune", reply, sizeof reply, 0) != 0)
        return 1;
    std::this_thread::sleep_for(std::chrono::duration<double>(std::stod(argv[2])));
    mciSendStringA("close tune", reply, sizeof reply, 0);
    return 0;
}
