#include "device_table.h"

namespace winmm {

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

SequencerDevice* DeviceTable::find(std::string_view alias) const
{
    const auto found = devices_.find(lowerCase(alias));
    return found == devices_.end() ? nullptr : found->second.get();
}

void DeviceTable::add(std::string_view alias, std::unique_ptr<SequencerDevice> device)
{
    devices_.emplace(lowerCase(alias), std::move(device));
}

bool DeviceTable::close(std::string_view alias) { return devices_.erase(lowerCase(alias)) > 0; }

void DeviceTable::closeAll() { devices_.clear(); }

}  // namespace winmm
