#include "midi_file.h"

#include <algorithm>
#include <cstring>

namespace winmm {

namespace {

constexpr uint64_t maxLengthMicros = 24ull * 60 * 60 * 1000 * 1000;
constexpr uint32_t defaultTempo = 500000;  // microseconds per quarter note: 120 beats a minute

// Reads big-endian numbers and variable-length quantities from a byte
// range; every read checks the bounds and reports failure instead of
// reading past the end.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return offset_ == bytes_.size(); }
    size_t left() const { return bytes_.size() - offset_; }

    bool byte(uint8_t& value)
    {
        if (atEnd())
            return false;
        value = bytes_[offset_++];
        return true;
    }

    bool peek(uint8_t& value) const
    {
        if (atEnd())
            return false;
        value = bytes_[offset_];
        return true;
    }

    bool number(size_t size, uint32_t& value)
    {
        if (left() < size)
            return false;
        value = 0;
        for (size_t i = 0; i < size; ++i)
            value = value << 8 | bytes_[offset_++];
        return true;
    }

    // A variable-length quantity: at most four bytes of seven bits each.
    bool quantity(uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!byte(b))
                return false;
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

    bool take(size_t size, std::span<const uint8_t>& part)
    {
        if (left() < size)
            return false;
        part = bytes_.subspan(offset_, size);
        offset_ += size;
        return true;
    }

    bool tag(const char (&name)[5])
    {
        std::span<const uint8_t> part;
        return take(4, part) && std::memcmp(part.data(), name, 4) == 0;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

// An event in ticks, before the tempo map turns ticks into time.
struct TickEvent {
    enum class Kind : uint8_t { message, tempo, endOfTrack };
    uint64_t tick;
    Kind kind;
    MidiEvent event;  // for a message
    uint32_t tempo;   // for a tempo change
};

// Data bytes that follow each channel status, by its high nibble 0x8..0xE.
int dataBytes(uint8_t status) { return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2; }

bool readTrack(std::span<const uint8_t> chunk, std::vector<TickEvent>& events, Tune& tune)
{
    Cursor in(chunk);
    uint64_t tick = 0;
    uint8_t running = 0;
    while (true) {
        uint32_t delta;
        uint8_t status;
        if (!in.quantity(delta) || !in.peek(status))
            return false;
        tick += delta;
        if (status & 0x80)
            in.byte(status);
        else if (running)
            status = running;
        else
            return false;

        if (status < 0xF0) {
            running = status;
            MidiEvent message{.status = status};
            uint8_t data[2] = {0, 0};
            for (int i = 0; i < dataBytes(status); ++i)
                if (!in.byte(data[i]) || data[i] & 0x80)
                    return false;
            message.data1 = data[0];
            message.data2 = data[1];
            events.push_back({tick, TickEvent::Kind::message, message, 0});
            continue;
        }

        // System-exclusive and meta events cancel the running status.
        running = 0;
        if (status == 0xF0 || status == 0xF7) {
            uint32_t size;
            std::span<const uint8_t> data;
            if (!in.quantity(size) || !in.take(size, data))
                return false;
            // Only a whole message in one event is played; continued
            // messages and escapes (0xF7) are passed over.
            if (status == 0xF0 && !data.empty() && data.back() == 0xF7) {
                MidiEvent message{.status = 0xF0,
                                  .sysexBegin = static_cast<uint32_t>(tune.sysex.size()),
                                  .sysexSize = static_cast<uint32_t>(data.size() - 1)};
                tune.sysex.insert(tune.sysex.end(), data.begin(), data.end() - 1);
                events.push_back({tick, TickEvent::Kind::message, message, 0});
            }
            continue;
        }
        if (status != 0xFF)
            return false;
        uint8_t type;
        uint32_t size;
        std::span<const uint8_t> data;
        if (!in.byte(type) || type & 0x80 || !in.quantity(size) || !in.take(size, data))
            return false;
        if (type == 0x2F) {
            if (size != 0)
                return false;
            events.push_back({tick, TickEvent::Kind::endOfTrack, {}, 0});
            return true;  // bytes after the end of track are ignored
        }
        if (type == 0x51) {
            if (size != 3)
                return false;
            events.push_back({tick, TickEvent::Kind::tempo, {}, uint32_t(data[0]) << 16 | data[1] << 8 | data[2]});
        }
    }
}

}  // namespace

std::optional<Tune> readMidiFile(std::span<const uint8_t> file)
{
    if (file.size() > maxMidiFileSize)
        return std::nullopt;
    Cursor in(file);
    uint32_t headerSize = 0, format = 0, trackCount = 0, division = 0;
    std::span<const uint8_t> header;
    if (!in.tag("MThd") || !in.number(4, headerSize) || headerSize < 6 || !in.take(headerSize, header))
        return std::nullopt;
    Cursor fields(header);
    fields.number(2, format);
    fields.number(2, trackCount);
    fields.number(2, division);
    if (format > 1 || trackCount == 0 || (format == 0 && trackCount != 1))
        return std::nullopt;
    if (division == 0 || division & 0x8000)
        return std::nullopt;

    Tune tune;
    std::vector<TickEvent> events;
    for (uint32_t track = 0; track < trackCount;) {
        std::span<const uint8_t> type, chunk;
        uint32_t size;
        if (!in.take(4, type) || !in.number(4, size) || !in.take(size, chunk))
            return std::nullopt;
        if (std::memcmp(type.data(), "MTrk", 4) != 0)
            continue;  // chunks of other kinds are skipped
        if (!readTrack(chunk, events, tune))
            return std::nullopt;
        ++track;
    }

    // Ticks to time through the tempo map, which every track may change.
    std::stable_sort(events.begin(), events.end(),
                     [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });
    uint64_t segmentTick = 0;
    uint64_t segmentMicros = 0;
    uint32_t tempo = defaultTempo;
    tune.events.reserve(events.size());
    for (const TickEvent& event : events) {
        const unsigned __int128 micros =
            segmentMicros + static_cast<unsigned __int128>(event.tick - segmentTick) * tempo / division;
        if (micros > maxLengthMicros)
            return std::nullopt;
        switch (event.kind) {
        case TickEvent::Kind::message:
            tune.events.push_back(event.event);
            tune.events.back().micros = static_cast<uint64_t>(micros);
            break;
        case TickEvent::Kind::tempo:
            segmentTick = event.tick;
            segmentMicros = static_cast<uint64_t>(micros);
            tempo = event.tempo;
            break;
        case TickEvent::Kind::endOfTrack:
            tune.lengthMicros = std::max(tune.lengthMicros, static_cast<uint64_t>(micros));
            break;
        }
    }
    return tune;
}

}  // namespace winmm
