// SPDX-License-Identifier: MIT
// Opens and plays the tune named on the command line, then ends the process
// 300 ms later without closing it: the service must stop the sound itself.
#include "service_interfaces/media_control.h"

#include <chrono>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string open = std::string("open \"") + argv[1] + "\" alias tune";
    char reply[256];
    if (mciSendStringA(open.c_str(), reply, sizeof reply, 0) != 0 ||
        mciSendStringA("play tune", reply, sizeof reply, 0) != 0)
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return 0;
}
