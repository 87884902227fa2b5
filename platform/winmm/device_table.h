// SPDX-License-Identifier: MIT
#pragma once
// The open devices, by alias. Aliases compare without regard to the case of
// ASCII letters, as command words do.

#include "sequencer_device.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace winmm {

class DeviceTable {
public:
    // The device open under `alias`, or null.
    SequencerDevice* find(std::string_view alias) const;
    void add(std::string_view alias, std::unique_ptr<SequencerDevice> device);
    // Closes the device under `alias`; false when there is none.
    bool close(std::string_view alias);
    void closeAll();
    bool empty() const { return devices_.empty(); }

private:
    std::map<std::string, std::unique_ptr<SequencerDevice>> devices_;
};

}  // namespace winmm
