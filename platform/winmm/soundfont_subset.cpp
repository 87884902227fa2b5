// SPDX-License-Identifier: MIT
#include "soundfont_subset.h"

#include "sample_data_cut.h"
#include "soundfont_layout.h"

#include "posix/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace winmm {

namespace {

constexpr size_t recordOf(const char* name) { return presetDataChunk(name)->record; }

constexpr size_t zoneRecord = recordOf("pbag");  // bag: first generator, first modulator
constexpr size_t generatorRecord = recordOf("pgen");
constexpr size_t modulatorRecord = recordOf("pmod");
constexpr size_t sampleRecord = recordOf("shdr");  // name, five offsets and rate, pitch, correction, link, type
constexpr size_t sampleLinkAt = 42;
constexpr size_t sampleTypeAt = 44;

// Presets and instruments are laid out alike: a list of headers, each
// naming its first zone; zones naming their first generator and modulator.
// A preset's zones refer to instruments and an instrument's to samples, by
// index, each through one generator.
struct Level {
    const char* headers;
    const char* zones;
    const char* modulators;
    const char* generators;
    size_t headerRecord;
    size_t firstZoneAt;          // within a header
    uint32_t referenceOperator;  // the generator naming what a zone plays
};
constexpr Level presetLevel{"phdr", "pbag", "pmod", "pgen", recordOf("phdr"), 24, 41};
constexpr Level instrumentLevel{"inst", "ibag", "imod", "igen", recordOf("inst"), 20, 53};
constexpr size_t presetProgramAt = 20;
constexpr size_t presetBankAt = 22;
constexpr uint32_t drumKitBank = 128;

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
    posix::Descriptor fd;
    bool read(uint64_t at, void* into, size_t count) const
    {
        return ::pread(fd.get(), into, count, static_cast<off_t>(at)) == static_cast<ssize_t>(count);
    }
};

// The chunks of the preset-data list by name.
using Chunks = std::map<std::string, std::vector<uint8_t>>;

// The chunks of the preset-data list `list` (its "pdta" word first), read
// as checkSoundfont reads them: the last may lack its pad byte. Nothing
// when a chunk overruns the list, a chunk of the format holds more records
// than the service loads, a name comes twice or there are more chunks than
// the check walks.
std::optional<Chunks> chunksOf(const std::vector<uint8_t>& list)
{
    Chunks chunks;
    for (size_t at = 4; list.size() - at >= 8;) {
        const size_t size = get32(&list[at + 4]);
        if (size > list.size() - at - 8 || chunks.size() == maxChunksInList)
            return std::nullopt;
        const std::string name(reinterpret_cast<const char*>(&list[at]), 4);
        if (const PresetDataChunk* chunk = presetDataChunk(name); chunk && size > chunk->record * chunk->maxRecords)
            return std::nullopt;
        const auto body = list.begin() + static_cast<ptrdiff_t>(at + 8);
        if (!chunks.emplace(name, std::vector<uint8_t>(body, body + static_cast<ptrdiff_t>(size))).second)
            return std::nullopt;
        at = std::min(list.size(), at + 8 + size + (size & 1));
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

// The chunks of `level` keeping the headers whose index `keep` takes, with
// their zones, into `kept`; the indices the kept zones refer to go into
// `referenced`. Nothing when an index runs backwards or past its chunk.
template <typename Keep>
bool keepHeaders(const Chunks& whole, const Level& level, Keep keep, Chunks& kept, std::set<size_t>& referenced)
{
    const std::vector<uint8_t>& headers = whole.at(level.headers);
    const std::vector<uint8_t>& zoneList = whole.at(level.zones);
    const std::vector<uint8_t>& mods = whole.at(level.modulators);
    const std::vector<uint8_t>& gens = whole.at(level.generators);
    const size_t record = level.headerRecord;
    if (headers.size() % record || headers.size() < record || zoneList.size() % zoneRecord ||
        zoneList.size() < zoneRecord || mods.size() % modulatorRecord || gens.size() % generatorRecord)
        return false;
    const size_t count = headers.size() / record - 1;  // the last one ends the list
    const size_t zones = zoneList.size() / zoneRecord - 1;
    std::vector<uint8_t>& keptHeaders = kept[level.headers];
    std::vector<uint8_t>& keptZones = kept[level.zones];
    std::vector<uint8_t>& keptMods = kept[level.modulators];
    std::vector<uint8_t>& keptGens = kept[level.generators];
    const auto addHeader = [&](const uint8_t* header) {
        const size_t at = keptHeaders.size();
        keptHeaders.insert(keptHeaders.end(), header, header + record);
        put16(&keptHeaders[at + level.firstZoneAt], static_cast<uint32_t>(keptZones.size() / zoneRecord));
    };
    const auto addZone = [&] {
        std::array<uint8_t, zoneRecord> zone{};
        put16(&zone[0], static_cast<uint32_t>(keptGens.size() / generatorRecord));
        put16(&zone[2], static_cast<uint32_t>(keptMods.size() / modulatorRecord));
        keptZones.insert(keptZones.end(), zone.begin(), zone.end());
    };
    for (size_t h = 0; h < count; ++h) {
        const uint8_t* header = &headers[h * record];
        const size_t firstZone = get16(header + level.firstZoneAt);
        const size_t endZone = get16(header + record + level.firstZoneAt);
        if (firstZone > endZone || endZone > zones)
            return false;
        if (!keep(h, header))
            continue;
        addHeader(header);
        for (size_t z = firstZone; z < endZone; ++z) {
            const uint8_t* zone = &zoneList[z * zoneRecord];
            const size_t firstGen = get16(zone), endGen = get16(zone + zoneRecord);
            const size_t firstMod = get16(zone + 2), endMod = get16(zone + zoneRecord + 2);
            if (firstGen > endGen || endGen * generatorRecord > gens.size() || firstMod > endMod ||
                endMod * modulatorRecord > mods.size())
                return false;
            addZone();
            for (size_t g = firstGen; g < endGen; ++g)
                if (get16(&gens[g * generatorRecord]) == level.referenceOperator)
                    referenced.insert(get16(&gens[g * generatorRecord + 2]));
            keptGens.insert(keptGens.end(), gens.begin() + static_cast<ptrdiff_t>(firstGen * generatorRecord),
                            gens.begin() + static_cast<ptrdiff_t>(endGen * generatorRecord));
            keptMods.insert(keptMods.end(), mods.begin() + static_cast<ptrdiff_t>(firstMod * modulatorRecord),
                            mods.begin() + static_cast<ptrdiff_t>(endMod * modulatorRecord));
        }
    }
    // Each list ends with a record of its own: the last header, zone,
    // modulator and generator, which only mark where the others end.
    addHeader(&headers[count * record]);
    addZone();
    keptMods.resize(keptMods.size() + modulatorRecord);
    keptGens.resize(keptGens.size() + generatorRecord);
    return true;
}

// The new index of each of `indices`, in their order.
std::map<size_t, size_t> renumbering(const std::set<size_t>& indices)
{
    std::map<size_t, size_t> renumbered;
    for (const size_t index : indices)
        renumbered.emplace(index, renumbered.size());
    return renumbered;
}

// Points the kept zones of `level` at the kept things they refer to.
void renumberReferences(Chunks& kept, const Level& level, const std::map<size_t, size_t>& renumbered)
{
    std::vector<uint8_t>& gens = kept[level.generators];
    for (size_t at = 0; at < gens.size(); at += generatorRecord)
        if (get16(&gens[at]) == level.referenceOperator)
            put16(&gens[at + 2], static_cast<uint32_t>(renumbered.at(get16(&gens[at + 2]))));
}

// The sample headers of `wanted` and of the other halves of the stereo
// pairs among them, linked anew, and the end record; nothing when a wanted
// sample is not in the list. They still point into the whole sample data.
std::optional<std::vector<uint8_t>> keepSamples(const std::vector<uint8_t>& shdr, std::set<size_t> wanted,
                                                std::map<size_t, size_t>& renumbered)
{
    if (shdr.size() % sampleRecord || shdr.size() < sampleRecord)
        return std::nullopt;
    const size_t count = shdr.size() / sampleRecord - 1;
    if (!wanted.empty() && *wanted.rbegin() >= count)
        return std::nullopt;
    for (const size_t s : std::set<size_t>(wanted)) {
        const uint8_t* sample = &shdr[s * sampleRecord];
        const uint32_t type = get16(sample + sampleTypeAt);
        const size_t link = get16(sample + sampleLinkAt);
        if ((type & 0x6) && link < count)  // the right or left half of a pair
            wanted.insert(link);
    }
    renumbered = renumbering(wanted);
    std::vector<uint8_t> kept;
    for (const size_t s : wanted) {
        const size_t at = kept.size();
        kept.insert(kept.end(), shdr.begin() + static_cast<ptrdiff_t>(s * sampleRecord),
                    shdr.begin() + static_cast<ptrdiff_t>((s + 1) * sampleRecord));
        const auto link = renumbered.find(get16(&kept[at + sampleLinkAt]));
        put16(&kept[at + sampleLinkAt], link == renumbered.end() ? 0 : static_cast<uint32_t>(link->second));
    }
    kept.insert(kept.end(), shdr.end() - sampleRecord, shdr.end());
    return kept;
}

// The preset data keeping the presets `choices` can choose, the instruments
// their zones play and the samples those play, renumbered; nothing when the
// data do not hold together.
std::optional<Chunks> keepChoices(const Chunks& whole, const TuneChoices& choices)
{
    Chunks kept;
    std::set<size_t> instruments;
    const auto ofPrograms = [&](size_t, const uint8_t* preset) {
        return choices.programs.contains(static_cast<int>(get16(preset + presetProgramAt))) &&
            (choices.drumKits || get16(preset + presetBankAt) != drumKitBank);
    };
    if (!keepHeaders(whole, presetLevel, ofPrograms, kept, instruments))
        return std::nullopt;
    const size_t instrumentCount = whole.at("inst").size() / instrumentLevel.headerRecord;
    if (!instruments.empty() && *instruments.rbegin() + 1 >= instrumentCount)
        return std::nullopt;
    std::set<size_t> samples;
    const auto used = [&](size_t index, const uint8_t*) { return instruments.contains(index); };
    if (!keepHeaders(whole, instrumentLevel, used, kept, samples))
        return std::nullopt;
    std::map<size_t, size_t> renumberedSamples;
    std::optional<std::vector<uint8_t>> shdr = keepSamples(whole.at("shdr"), samples, renumberedSamples);
    if (!shdr)
        return std::nullopt;
    kept["shdr"] = std::move(*shdr);
    renumberReferences(kept, presetLevel, renumbering(instruments));
    renumberReferences(kept, instrumentLevel, renumberedSamples);
    return kept;
}

// Where the chunks of a sample-data list lie in the file.
struct SampleData {
    uint64_t pointsAt;  // the 16-bit data
    uint64_t points;
    std::optional<uint64_t> lowBytesAt;  // the 24-bit data's low bytes, one a point
};

// The chunks of the sample-data list whose body of `size` bytes begins at
// `body`, as FluidSynth finds them: the 16-bit data first, then the low
// bytes, which it reads only when there is one for each point (and a pad
// byte for an odd count). Nothing when the list is to be kept as it is: one
// of an odd size, or one that does not begin with the 16-bit data, or whose
// 16-bit data have an odd size, which the synthesizer refuses.
std::optional<SampleData> sampleDataOf(const File& file, uint64_t body, uint64_t size)
{
    std::array<uint8_t, 8> header{};
    if (size % 2 || size < 4 + header.size() || !file.read(body + 4, header.data(), header.size()) ||
        std::memcmp(header.data(), "smpl", 4) != 0)
        return std::nullopt;
    const uint64_t bytes = get32(&header[4]);
    if (bytes % 2 || bytes > size - 4 - header.size())
        return std::nullopt;
    SampleData data{body + 4 + header.size(), bytes / 2, std::nullopt};
    const uint64_t rest = size - 4 - header.size() - bytes;
    if (rest >= header.size() && file.read(data.pointsAt + bytes, header.data(), header.size()) &&
        std::memcmp(header.data(), "sm24", 4) == 0 && get32(&header[4]) == data.points + data.points % 2 &&
        get32(&header[4]) <= rest - header.size())
        data.lowBytesAt = data.pointsAt + bytes + header.size();
    return data;
}

// Lays the cut out run by run.
class Layout {
public:
    explicit Layout(std::string path) { cut_.path = std::move(path); }

    void fromFile(uint64_t from, uint64_t size) { add(from, size, false); }

    void write(const uint8_t* bytes, size_t size)
    {
        const uint64_t from = cut_.written.size();
        cut_.written.insert(cut_.written.end(), bytes, bytes + size);
        add(from, size, true);
    }

    // A chunk header of `name` and `size` followed by `kind`, when given.
    void writeHeader(const char* name, uint64_t size, const char* kind = nullptr)
    {
        std::array<uint8_t, 12> header{};
        std::memcpy(header.data(), name, 4);
        put32(&header[4], static_cast<uint32_t>(size));
        if (kind)
            std::memcpy(&header[8], kind, 4);
        write(header.data(), kind ? 12 : 8);
    }

    // The cut, its RIFF header's size made its own.
    SoundfontSubset done()
    {
        put32(&cut_.written[4], static_cast<uint32_t>(cut_.size() - 8));
        return std::move(cut_);
    }

private:
    void add(uint64_t from, uint64_t size, bool written)
    {
        if (size == 0)
            return;
        if (!cut_.runs.empty() && cut_.runs.back().written == written &&
            cut_.runs.back().from + cut_.runs.back().size == from)
            cut_.runs.back().size += size;
        else
            cut_.runs.push_back({cut_.size(), size, from, written});
    }

    SoundfontSubset cut_;
};

// A new sample-data list of the `stretches` of `data`.
void laySampleData(Layout& layout, const SampleData& data, const std::vector<SampleStretch>& stretches)
{
    uint64_t points = 0;
    for (const SampleStretch& stretch : stretches)
        points += stretch.points;
    const uint64_t lowBytes = points + points % 2;
    layout.writeHeader("LIST", 4 + 8 + 2 * points + (data.lowBytesAt ? 8 + lowBytes : 0), "sdta");
    layout.writeHeader("smpl", 2 * points);
    for (const SampleStretch& stretch : stretches)
        layout.fromFile(data.pointsAt + 2 * stretch.from, 2 * stretch.points);
    if (!data.lowBytesAt)
        return;
    layout.writeHeader("sm24", lowBytes);
    for (const SampleStretch& stretch : stretches)
        layout.fromFile(*data.lowBytesAt + stretch.from, stretch.points);
    if (points % 2) {
        const uint8_t pad = 0;
        layout.write(&pad, 1);
    }
}

// The cut of `file`, whose sample-data list begins at `sampleListAt`, its
// body `sampleListSize` bytes, and whose preset-data list `presetList`
// begins at `presetListAt`, after it.
std::optional<SoundfontSubset> cutOf(const std::string& path, const File& file, uint64_t sampleListAt,
                                     uint64_t sampleListSize, uint64_t presetListAt,
                                     const std::vector<uint8_t>& presetList, const TuneChoices& choices)
{
    const std::optional<Chunks> whole = chunksOf(presetList);
    if (!whole)
        return std::nullopt;
    for (const PresetDataChunk& chunk : presetDataChunks)
        if (!whole->contains(chunk.name))
            return std::nullopt;
    TuneChoices wanted = choices;
    wanted.programs.insert(0);
    std::optional<Chunks> kept = keepChoices(*whole, wanted);
    if (!kept)
        return std::nullopt;
    const std::optional<SampleData> data = sampleDataOf(file, sampleListAt + 8, sampleListSize);
    const std::optional<std::vector<SampleStretch>> stretches =
        data ? cutSampleData(whole->at("shdr"), kept->at("shdr"), data->points) : std::nullopt;
    Layout layout(path);
    layout.writeHeader("RIFF", 0, "sfbk");
    layout.fromFile(12, sampleListAt - 12);
    if (stretches) {
        laySampleData(layout, *data, *stretches);
        const uint64_t afterSamples = sampleListAt + 8 + sampleListSize;
        layout.fromFile(afterSamples, presetListAt - afterSamples);
    } else {
        layout.fromFile(sampleListAt, presetListAt - sampleListAt);
    }
    std::vector<uint8_t> presetData{'L', 'I', 'S', 'T', 0, 0, 0, 0, 'p', 'd', 't', 'a'};
    for (const PresetDataChunk& chunk : presetDataChunks)
        appendChunk(presetData, chunk.name, kept->at(chunk.name));
    put32(&presetData[4], static_cast<uint32_t>(presetData.size() - 8));
    layout.write(presetData.data(), presetData.size());
    return layout.done();
}

}  // namespace

std::optional<SoundfontSubset> subsetSoundfont(const std::string& path, const TuneChoices& choices)
{
    const File file{posix::Descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))};
    std::array<uint8_t, 12> header{};
    if (!file.fd || !file.read(0, header.data(), header.size()))
        return std::nullopt;
    const uint64_t end = 8 + uint64_t{get32(&header[4])};
    std::optional<std::pair<uint64_t, uint64_t>> sampleList;  // where it begins, its body's size
    // Checked, but the file may have changed since: the walk is bounded as
    // the check's is.
    for (uint64_t at = 12, count = 0; at + 12 <= end; ++count) {
        if (count == maxChunksInList || !file.read(at, header.data(), header.size()))
            return std::nullopt;
        const uint64_t size = get32(&header[4]);
        const bool list = std::memcmp(&header[0], "LIST", 4) == 0;
        if (list && std::memcmp(&header[8], "sdta", 4) == 0 && !sampleList)
            sampleList.emplace(at, size);
        if (!list || std::memcmp(&header[8], "pdta", 4) != 0) {
            at += 8 + size + (size & 1);
            continue;
        }
        if (!sampleList || size < 4 || size > maxPresetDataSize)
            return std::nullopt;
        std::vector<uint8_t> presetList(static_cast<size_t>(size));
        if (!file.read(at + 8, presetList.data(), presetList.size()))
            return std::nullopt;
        return cutOf(path, file, sampleList->first, sampleList->second, at, presetList, choices);
    }
    return std::nullopt;
}

bool readSubset(const SoundfontSubset& subset, int fd, uint64_t at, uint8_t* into, size_t count)
{
    if (at > subset.size() || count > subset.size() - at)
        return false;
    auto run = std::upper_bound(subset.runs.begin(), subset.runs.end(), at,
                                [](uint64_t byte, const SubsetRun& later) { return byte < later.at; });
    for (; count > 0; ++run) {
        const SubsetRun& from = *std::prev(run);
        const uint64_t offset = at - from.at;
        const size_t taken = static_cast<size_t>(std::min<uint64_t>(count, from.size - offset));
        if (from.written)
            std::memcpy(into, subset.written.data() + from.from + offset, taken);
        else if (::pread(fd, into, taken, static_cast<off_t>(from.from + offset)) != static_cast<ssize_t>(taken))
            return false;
        into += taken;
        at += taken;
        count -= taken;
    }
    return true;
}

}  // namespace winmm
