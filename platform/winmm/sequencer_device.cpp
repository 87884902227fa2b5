// SPDX-License-Identifier: MIT
#include "sequencer_device.h"

#include "error_codes.h"

#include "posix/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <vector>

namespace winmm {

namespace {

// The program numbers the tune's program changes name, on any channel, and
// whether it can sound a drum kit: by a note on the tenth channel, or by a
// bank select or a system-exclusive message, either of which may give
// another channel a kit.
TuneChoices choicesOf(const Tune& tune)
{
    constexpr uint8_t drumChannel = 9, bankSelect = 0, bankSelectFine = 32;
    TuneChoices choices{.programs = {}, .drumKits = false};
    for (const MidiEvent& event : tune.events) {
        const uint8_t kind = event.status & 0xF0, channel = event.status & 0x0F;
        if (kind == 0xC0)
            choices.programs.insert(event.data1);
        else if ((kind == 0x90 && channel == drumChannel) || event.status == 0xF0 ||
                 (kind == 0xB0 && (event.data1 == bankSelect || event.data1 == bankSelectFine)))
            choices.drumKits = true;
    }
    return choices;
}

}  // namespace

Tune readTuneFile(const std::string& file)
{
    // Not blocking: a FIFO or device under the name must not hold up the
    // caller; it is refused below as no ordinary file.
    const posix::Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info = {};
    if (!in || ::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw Failure{Error::fileNotFound};
    if (static_cast<uint64_t>(info.st_size) > maxMidiFileSize)
        throw Failure{Error::invalidMidiFile};
    // Reads at most one byte more than fstat reported, so that memory stays
    // bounded even when the file grows meanwhile.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size) + 1);
    size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(in.get(), bytes.data() + size, bytes.size() - size);
        if (got < 0)
            throw Failure{Error::fileNotFound};
        if (got == 0)
            break;
        size += static_cast<size_t>(got);
    }
    bytes.resize(size);
    MidiReading reading = readMidiFile(bytes);
    if (!reading.tune)
        throw Failure{Error::invalidMidiFile};
    return std::move(*reading.tune);
}

SequencerDevice::SequencerDevice(const std::string& file, const ServiceSettings& settings)
    : SequencerDevice(readTuneFile(file), settings)
{}

SequencerDevice::SequencerDevice(Tune tune, const ServiceSettings& settings)
    : synthesizer_(settings.soundfonts, choicesOf(tune)),
      playback_(std::move(tune), synthesizer_.synth(), Synthesizer::sampleRate),
      output_(openAudioOutput(settings, synthesizer_, playback_))
{}

Playback& SequencerDevice::playback()
{
    if (output_->lost())
        throw Failure{Error::noAudioOutput};
    return playback_;
}

SequencerDevice::~SequencerDevice()
{
    playback_.stop();
    output_.reset();
}

}  // namespace winmm
