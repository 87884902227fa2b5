// SPDX-License-Identifier: MIT
#include "soundfont_subset.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <map>

namespace winmm {

namespace {

constexpr size_t presetRecord = 38;  // phdr: name, program, bank, first zone, three unused words
constexpr size_t zoneRecord = 4;     // pbag: first generator, first modulator
constexpr size_t generatorRecord = 4;
constexpr size_t modulatorRecord = 10;
constexpr const char* presetChunks[] = {"phdr", "pbag", "pmod", "pgen"};
constexpr const char* instrumentChunks[] = {"inst", "ibag", "imod", "igen", "shdr"};

uint32_t get16(const uint8_t* at) { return at[0] | at[1] << 8; }
uint32_t get32(const uint8_t* at) { return get16(at) | get16(at + 2) << 16; }

void put16(uint8_t* at, uint32_t value)
{
    at[0] = value & 0xFF;
    at[1] = (value >> 8) & 0xFF;
}

void put32(uint8_t* at, uint32_t value)
{
    put16(at, value);
    put16(at + 2, value >> 16);
}

struct File {
    int fd;
    ~File() { ::close(fd); }
    bool read(uint64_t at, void* into, size_t count) const
    {
        return ::pread(fd, into, count, static_cast<off_t>(at)) == static_cast<ssize_t>(count);
    }
};

// The chunks of the preset-data list by name.
using Chunks = std::map<std::string, std::vector<uint8_t>>;

std::optional<Chunks> chunksOf(const std::vector<uint8_t>& list)
{
    Chunks chunks;
    for (size_t at = 4; list.size() - at >= 8;) {
        const size_t size = get32(&list[at + 4]);
        if (size > list.size() - at - 8)
            return std::nullopt;
        const auto body = list.begin() + static_cast<ptrdiff_t>(at + 8);
        chunks[std::string(reinterpret_cast<const char*>(&list[at]), 4)].assign(body, body + static_cast<ptrdiff_t>(size));
        at += 8 + size + (size & 1);
    }
    return chunks;
}

void appendChunk(std::vector<uint8_t>& out, const char* name, const std::vector<uint8_t>& body)
{
    std::array<uint8_t, 8> header{};
    std::memcpy(header.data(), name, 4);
    put32(&header[4], static_cast<uint32_t>(body.size()));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1)
        out.push_back(0);
}

// The preset chunks keeping the presets of `programs` and their zones, or
// nothing when an index runs backwards or past its chunk.
std::optional<Chunks> keepPresets(const Chunks& whole, const std::set<int>& programs)
{
    const std::vector<uint8_t>& phdr = whole.at("phdr");
    const std::vector<uint8_t>& pbag = whole.at("pbag");
    const std::vector<uint8_t>& pmod = whole.at("pmod");
    const std::vector<uint8_t>& pgen = whole.at("pgen");
    if (phdr.size() % presetRecord || phdr.size() < 2 * presetRecord || pbag.size() % zoneRecord ||
        pbag.size() < zoneRecord || pmod.size() % modulatorRecord || pgen.size() % generatorRecord)
        return std::nullopt;
    const size_t presets = phdr.size() / presetRecord - 1;  // the last one ends the list
    const size_t zones = pbag.size() / zoneRecord - 1;
    Chunks kept;
    for (size_t p = 0; p < presets; ++p) {
        const uint8_t* preset = &phdr[p * presetRecord];
        const size_t firstZone = get16(preset + 24);
        const size_t endZone = get16(preset + presetRecord + 24);
        if (firstZone > endZone || endZone > zones)
            return std::nullopt;
        if (!programs.contains(static_cast<int>(get16(preset + 20))))
            continue;
        const size_t at = kept["phdr"].size();
        kept["phdr"].insert(kept["phdr"].end(), preset, preset + presetRecord);
        put16(&kept["phdr"][at + 24], static_cast<uint32_t>(kept["pbag"].size() / zoneRecord));
        for (size_t z = firstZone; z < endZone; ++z) {
            const uint8_t* zone = &pbag[z * zoneRecord];
            const size_t gens[] = {get16(zone), get16(zone + zoneRecord)};
            const size_t mods[] = {get16(zone + 2), get16(zone + zoneRecord + 2)};
            if (gens[0] > gens[1] || gens[1] * generatorRecord > pgen.size() || mods[0] > mods[1] ||
                mods[1] * modulatorRecord > pmod.size())
                return std::nullopt;
            std::array<uint8_t, zoneRecord> record{};
            put16(&record[0], static_cast<uint32_t>(kept["pgen"].size() / generatorRecord));
            put16(&record[2], static_cast<uint32_t>(kept["pmod"].size() / modulatorRecord));
            kept["pbag"].insert(kept["pbag"].end(), record.begin(), record.end());
            kept["pgen"].insert(kept["pgen"].end(), pgen.begin() + gens[0] * generatorRecord,
                                pgen.begin() + gens[1] * generatorRecord);
            kept["pmod"].insert(kept["pmod"].end(), pmod.begin() + mods[0] * modulatorRecord,
                                pmod.begin() + mods[1] * modulatorRecord);
        }
    }
    // Each list ends with a record of its own: the last preset, zone,
    // modulator and generator, which only mark where the others end.
    const uint8_t* last = &phdr[presets * presetRecord];
    const size_t at = kept["phdr"].size();
    kept["phdr"].insert(kept["phdr"].end(), last, last + presetRecord);
    put16(&kept["phdr"][at + 24], static_cast<uint32_t>(kept["pbag"].size() / zoneRecord));
    std::array<uint8_t, zoneRecord> record{};
    put16(&record[0], static_cast<uint32_t>(kept["pgen"].size() / generatorRecord));
    put16(&record[2], static_cast<uint32_t>(kept["pmod"].size() / modulatorRecord));
    kept["pbag"].insert(kept["pbag"].end(), record.begin(), record.end());
    kept["pmod"].resize(kept["pmod"].size() + modulatorRecord);
    kept["pgen"].resize(kept["pgen"].size() + generatorRecord);
    return kept;
}

}  // namespace

std::optional<SoundfontSubset> subsetSoundfont(const std::string& path, const std::set<int>& programs)
{
    const File file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    std::array<uint8_t, 12> header{};
    if (file.fd < 0 || !file.read(0, header.data(), header.size()))
        return std::nullopt;
    const uint64_t end = 8 + uint64_t{get32(&header[4])};
    for (uint64_t at = 12; at + 12 <= end;) {
        if (!file.read(at, header.data(), header.size()))
            return std::nullopt;
        const uint64_t size = get32(&header[4]);
        if (std::memcmp(&header[0], "LIST", 4) != 0 || std::memcmp(&header[8], "pdta", 4) != 0) {
            at += 8 + size + (size & 1);
            continue;
        }
        std::vector<uint8_t> list(static_cast<size_t>(size));
        if (size < 4 || !file.read(at + 8, list.data(), list.size()))
            return std::nullopt;
        const std::optional<Chunks> whole = chunksOf(list);
        if (!whole)
            return std::nullopt;
        for (const char* name : presetChunks)
            if (!whole->contains(name))
                return std::nullopt;
        for (const char* name : instrumentChunks)
            if (!whole->contains(name))
                return std::nullopt;
        std::set<int> kept = programs;
        kept.insert(0);
        const std::optional<Chunks> presets = keepPresets(*whole, kept);
        if (!presets)
            return std::nullopt;
        SoundfontSubset subset{path, at, {'L', 'I', 'S', 'T', 0, 0, 0, 0, 'p', 'd', 't', 'a'}};
        for (const char* name : presetChunks)
            appendChunk(subset.presetData, name, presets->at(name));
        for (const char* name : instrumentChunks)
            appendChunk(subset.presetData, name, whole->at(name));
        put32(&subset.presetData[4], static_cast<uint32_t>(subset.presetData.size() - 8));
        return subset;
    }
    return std::nullopt;
}

bool readSubset(const SoundfontSubset& subset, int fd, uint64_t at, uint8_t* into, size_t count)
{
    if (at > subset.size() || count > subset.size() - at)
        return false;
    const uint64_t fromFile = at < subset.presetDataAt ? std::min<uint64_t>(count, subset.presetDataAt - at) : 0;
    if (fromFile > 0 && ::pread(fd, into, fromFile, static_cast<off_t>(at)) != static_cast<ssize_t>(fromFile))
        return false;
    // The RIFF header's size is that of the cut file.
    for (uint64_t i = std::max<uint64_t>(at, 4); i < std::min<uint64_t>(at + fromFile, 8); ++i)
        into[i - at] = static_cast<uint8_t>((subset.size() - 8) >> (8 * (i - 4)));
    // What lies past the file's part comes from the rewritten presets; a read
    // that ends before them takes nothing from there.
    const uint64_t inMemory = count - fromFile;
    if (inMemory > 0)
        std::memcpy(into + fromFile, subset.presetData.data() + (at + fromFile - subset.presetDataAt), inMemory);
    return true;
}

}  // namespace winmm
