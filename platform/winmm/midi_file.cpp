// SPDX-License-Identifier: MIT
#include "midi_file.h"

#include <algorithm>
#include <cstring>

namespace winmm {

namespace {

// Turns the bytes of a Standard MIDI File into a Tune of timed events with one shared buffer of
// system-exclusive data. The header is checked first, then each track chunk adds its events,
// stamped in ticks, to one common list. That list is sorted by tick and walked once, applying
// tempo changes on the way, to give microseconds. All reading goes through a bounds-checked
// cursor, and the first fault refuses the whole file, so no partial tune comes out.
constexpr uint64_t maxLengthMicros = 24ull * 60 * 60 * 1000 * 1000;
constexpr uint32_t defaultTempo = 500000;  // microseconds per quarter note: 120 beats a minute

// Reads big-endian numbers and variable-length quantities from a byte
// range; every read checks the bounds and reports failure instead of
// reading past the end.
class Cursor {
public:
    // Holds a view, not a copy: the bytes must outlive the cursor and the parts it hands out.
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return offset_ == bytes_.size(); }
    // Cannot wrap below zero, because every read keeps offset_ at or under the size.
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

    // Consumes nothing when too few bytes are left. The bytes 01 E0 read with size 2 give 480.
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
    MidiFault quantity(uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!byte(b))
                return MidiFault::eventBeyondTrack;
            // The high bit only says that another byte follows. 81 48 gives 1 << 7 | 72 = 200, and
            // four bytes reach at most 0x0FFFFFFF.
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80))
                return MidiFault::none;
        }
        return MidiFault::quantityTooLong;
    }

    bool take(size_t size, std::span<const uint8_t>& part)
    {
        // Comparing with what is left, rather than adding size to offset_, keeps a huge declared
        // size from overflowing the sum.
        if (left() < size)
            return false;
        part = bytes_.subspan(offset_, size);
        offset_ += size;
        return true;
    }

    // The array of five is four letters and the terminating NUL, which is not compared. A mismatch
    // still consumes the four bytes.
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

// The bytes of a system-exclusive or meta event: a length, then that many
// bytes.
MidiFault sizedData(Cursor& in, std::span<const uint8_t>& data)
{
    uint32_t size;
    if (const MidiFault fault = in.quantity(size); fault != MidiFault::none)
        return fault;
    return in.take(size, data) ? MidiFault::none : MidiFault::eventBeyondTrack;
}

// Appends to events and tune.sysex, which all tracks share. Ticks count from the start of the
// track, so every track begins again at 0.
MidiFault readTrack(std::span<const uint8_t> chunk, std::vector<TickEvent>& events, Tune& tune)
{
    Cursor in(chunk);
    // One delta can reach 2^28 - 1, so a sum of many needs more than 32 bits.
    uint64_t tick = 0;
    // 0 means no channel status yet; a stored one is 0x80 to 0xEF.
    uint8_t running = 0;
    while (true) {
        if (in.atEnd())
            return MidiFault::noEndOfTrack;
        uint32_t delta;
        uint8_t status;
        if (const MidiFault fault = in.quantity(delta); fault != MidiFault::none)
            return fault;
        // Only peeks, because under running status this byte is already the first data byte and
        // must stay for the loop below. After 90 3C 40, the bytes 00 3E 40 are a delta of 0 and
        // another 0x90 message with data 3E 40.
        if (!in.peek(status))
            return MidiFault::eventBeyondTrack;
        tick += delta;
        if (status & 0x80)
            in.byte(status);
        else if (running)
            status = running;
        else
            return MidiFault::runningStatusWithoutStatus;

        if (status < 0xF0) {
            running = status;
            MidiEvent message{.status = status};
            // Messages with one data byte leave the second at 0.
            uint8_t data[2] = {0, 0};
            for (int i = 0; i < dataBytes(status); ++i) {
                if (!in.byte(data[i]))
                    return MidiFault::eventBeyondTrack;
                if (data[i] & 0x80)
                    return MidiFault::statusInsideMessage;
            }
            message.data1 = data[0];
            message.data2 = data[1];
            events.push_back({tick, TickEvent::Kind::message, message, 0});
            continue;
        }

        // System-exclusive and meta events leave the running status as it
        // is: a data byte after them repeats the last channel status, as
        // files in the wild expect.
        std::span<const uint8_t> data;
        if (status == 0xF0 || status == 0xF7) {
            if (const MidiFault fault = sizedData(in, data); fault != MidiFault::none)
                return fault;
            // Only a whole message in one event is played; continued
            // messages and escapes (0xF7) are passed over.
            if (status == 0xF0 && !data.empty() && data.back() == 0xF7) {
                // The place is kept as an offset because the shared buffer may move as it grows,
                // and it must be taken before the insert. For F0 05 7E 7F 09 01 F7 the size is 4:
                // neither F0 nor the closing F7 is stored.
                MidiEvent message{.status = 0xF0,
                                  .sysexBegin = static_cast<uint32_t>(tune.sysex.size()),
                                  .sysexSize = static_cast<uint32_t>(data.size() - 1)};
                tune.sysex.insert(tune.sysex.end(), data.begin(), data.end() - 1);
                events.push_back({tick, TickEvent::Kind::message, message, 0});
            }
            continue;
        }
        // Leaves only meta events; 0xF1 to 0xF6 and 0xF8 to 0xFE are refused.
        if (status != 0xFF)
            return MidiFault::statusNotInFile;
        uint8_t type;
        if (!in.byte(type))
            return MidiFault::eventBeyondTrack;
        if (type & 0x80)
            return MidiFault::statusInsideMessage;
        if (const MidiFault fault = sizedData(in, data); fault != MidiFault::none)
            return fault;
        if (type == 0x2F) {
            if (!data.empty())
                return MidiFault::wrongMetaLength;
            // Kept as an event because its tick, including any rest after the last note, sets the
            // length of the tune.
            events.push_back({tick, TickEvent::Kind::endOfTrack, {}, 0});
            return MidiFault::none;  // bytes after the end of track are ignored
        }
        // Other meta types fall through here with their data already consumed.
        if (type == 0x51) {
            if (data.size() != 3)
                return MidiFault::wrongMetaLength;
            // Big-endian microseconds per quarter note: 07 A1 20 gives 500000.
            events.push_back({tick, TickEvent::Kind::tempo, {}, uint32_t(data[0]) << 16 | data[1] << 8 | data[2]});
        }
    }
}

MidiReading refused(MidiFault fault) { return {std::nullopt, fault}; }

}  // namespace

MidiReading readMidiFile(std::span<const uint8_t> file)
{
    if (file.size() > maxMidiFileSize)
        return refused(MidiFault::tooLarge);
    Cursor in(file);
    uint32_t headerSize = 0, format = 0, trackCount = 0, division = 0;
    std::span<const uint8_t> header;
    if (!in.tag("MThd"))
        return refused(MidiFault::notAMidiFile);
    if (!in.number(4, headerSize))
        return refused(MidiFault::chunkBeyondFile);
    if (headerSize < 6)
        return refused(MidiFault::shortHeader);
    if (!in.take(headerSize, header))
        return refused(MidiFault::chunkBeyondFile);
    // The header holds at least six bytes, so these three reads cannot fail. Any further header
    // bytes are ignored, as the outer cursor has already passed the whole chunk.
    Cursor fields(header);
    fields.number(2, format);
    fields.number(2, trackCount);
    fields.number(2, division);
    if (format > 1)
        return refused(MidiFault::unsupportedFormat);
    if (trackCount == 0 || (format == 0 && trackCount != 1))
        return refused(MidiFault::badTrackCount);
    // The division is the divisor when ticks become time, so 0 must stop here.
    if (division == 0)
        return refused(MidiFault::zeroDivision);
    if (division & 0x8000)
        return refused(MidiFault::smpteDivision);

    Tune tune;
    std::vector<TickEvent> events;
    // Only MTrk chunks advance the count. The loop still ends, since each pass consumes at least
    // eight bytes or returns.
    for (uint32_t track = 0; track < trackCount;) {
        std::span<const uint8_t> type, chunk;
        uint32_t size;
        if (in.atEnd())
            return refused(MidiFault::trackCountMismatch);
        if (!in.take(4, type) || !in.number(4, size) || !in.take(size, chunk))
            return refused(MidiFault::chunkBeyondFile);
        if (std::memcmp(type.data(), "MTrk", 4) != 0)
            continue;  // chunks of other kinds are skipped
        if (const MidiFault fault = readTrack(chunk, events, tune); fault != MidiFault::none)
            return refused(fault);
        ++track;
    }

    // Ticks to time through the tempo map, which every track may change.
    std::stable_sort(events.begin(), events.end(),
                     [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });
    // The latest tempo change starts a segment, and times are reckoned from there. Rounding is
    // thus lost once per tempo change, not once per event.
    uint64_t segmentTick = 0;
    uint64_t segmentMicros = 0;
    uint32_t tempo = defaultTempo;
    tune.events.reserve(events.size());
    // The stable sort keeps events of one tick in file order, track after track.
    for (const TickEvent& event : events) {
        // At division 480 and tempo 500000, an event 960 ticks into the segment lies 960 * 500000
        // / 480 = 1000000 microseconds after its start. The product is taken in 128 bits so that
        // it cannot overflow.
        const unsigned __int128 micros =
            segmentMicros + static_cast<unsigned __int128>(event.tick - segmentTick) * tempo / division;
        // Must precede the casts below, which lose nothing once the value is under the limit.
        if (micros > maxLengthMicros)
            return refused(MidiFault::longerThanADay);
        switch (event.kind) {
        case TickEvent::Kind::message:
            tune.events.push_back(event.event);
            tune.events.back().micros = static_cast<uint64_t>(micros);
            break;
        case TickEvent::Kind::tempo:
            // The time up to here used the old tempo. Events on this same tick get the same time
            // on either side of the change, as their distance is 0.
            segmentTick = event.tick;
            segmentMicros = static_cast<uint64_t>(micros);
            tempo = event.tempo;
            break;
        case TickEvent::Kind::endOfTrack:
            // The track that ends last decides the length, so no event lies beyond it.
            tune.lengthMicros = std::max(tune.lengthMicros, static_cast<uint64_t>(micros));
            break;
        }
    }
    return {std::move(tune), MidiFault::none};
}

}  // namespace winmm
