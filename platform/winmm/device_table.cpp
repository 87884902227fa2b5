// SPDX-License-Identifier: MIT
#include "device_table.h"

#include "command_words.h"

namespace winmm {

// Keeps the open devices in a map keyed by lower-cased alias. Lookup, insertion and removal fold
// the alias alike, so "Song" and "SONG" share one entry.
SequencerDevice* DeviceTable::find(std::string_view alias) const
{
    const auto found = devices_.find(lowerCase(alias));
    return found == devices_.end() ? nullptr : found->second.get();
}

void DeviceTable::add(std::string_view alias, std::unique_ptr<SequencerDevice> device)
{
    // An existing entry would stay and the new device be destroyed, so the alias must be free.
    devices_.emplace(lowerCase(alias), std::move(device));
}

bool DeviceTable::close(std::string_view alias) { return devices_.erase(lowerCase(alias)) > 0; }

void DeviceTable::closeAll() { devices_.clear(); }

}  // namespace winmm
