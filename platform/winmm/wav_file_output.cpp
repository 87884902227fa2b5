// SPDX-License-Identifier: MIT
#include "wav_file_output.h"

#include "error_codes.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <system_error>

namespace winmm {

namespace {

constexpr int channels = 2;
constexpr int bytesPerSample = 2;
constexpr size_t headerSize = 44;

void put16(uint8_t* at, uint16_t value)
{
    at[0] = value & 0xFF;
    at[1] = value >> 8;
}

void put32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = (value >> (8 * i)) & 0xFF;
}

// While it lives, writing past the process's file size limit fails as on a
// full disk instead of ending the process: the signal the system sends for
// it (SIGXFSZ, whose default is to end the process) is blocked in this
// thread, so that the write fails with EFBIG, and taken off again after.
class FileSizeSignalHeld {
public:
    FileSizeSignalHeld()
    {
        ::sigemptyset(&signal_);
        ::sigaddset(&signal_, SIGXFSZ);
        ::pthread_sigmask(SIG_BLOCK, &signal_, &before_);
    }
    ~FileSizeSignalHeld()
    {
        const timespec now{};
        while (::sigtimedwait(&signal_, nullptr, &now) == SIGXFSZ) {}
        ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
    FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

private:
    sigset_t signal_{}, before_{};
};

bool writeAll(int fd, const void* data, size_t size, off_t at)
{
    const FileSizeSignalHeld held;
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, bytes, size, at);
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<size_t>(written);
        at += written;
    }
    return true;
}

// A failure of the output's file, naming it.
Failure fileFailure(Error error, const std::string& path) { return {error, Subject::audioFile, {path}}; }

// What an open of the output's file that failed with `error` says.
Error openError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Error::audioFolderMissing;
    case ELOOP:
    case ENXIO:
    case EISDIR:
        return Error::audioFileRefused;
    default:
        return Error::noAudioOutput;
    }
}

// Opens `path` for writing, as a new or emptied ordinary file. A link is not
// followed (it could point at any file of the user's), and a FIFO or device
// does not block the open (a FIFO without a reader fails it at once): both
// are refused, with Failure{Error::audioFileRefused}, as a folder is. A
// missing folder fails with Failure{Error::audioFolderMissing}.
int openOrdinaryFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        throw fileFailure(openError(errno), path);
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink > 1) {
        ::close(fd);
        throw fileFailure(Error::audioFileRefused, path);
    }
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        throw fileFailure(Error::noAudioOutput, path);
    }
    return fd;
}

// Leaves the file empty: the last resort once its header cannot be kept
// true. Whether the cut itself succeeds, nothing more can be done.
bool cutToNothing(int fd) { return ::ftruncate(fd, 0) == 0; }

}  // namespace

WavFileOutput::WavFileOutput(const std::string& path, Playback& playback, int sampleRate)
    : playback_(playback),
      sampleRate_(sampleRate)
{
    if (path.empty())
        throw Failure{Error::noAudioOutput, Subject::audioFileUnset};
    fd_ = openOrdinaryFile(path);
    // A file that takes not even its header (a full disk) is no output.
    if (!writeHeader(0)) {
        cutToNothing(fd_);
        ::close(fd_);
        throw fileFailure(Error::noAudioOutput, path);
    }
    try {
        writer_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        ::close(fd_);
        throw Failure{Error::outOfMemory};
    }
}

WavFileOutput::~WavFileOutput()
{
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    closing_.notify_all();
    playback_.release();
    writer_.join();
    ::close(fd_);
}

bool WavFileOutput::writeHeader(uint32_t dataBytes)
{
    std::array<uint8_t, headerSize> header{};
    std::memcpy(&header[0], "RIFF", 4);
    put32(&header[4], static_cast<uint32_t>(headerSize - 8 + dataBytes));
    std::memcpy(&header[8], "WAVEfmt ", 8);
    put32(&header[16], 16);
    put16(&header[20], 1);  // PCM
    put16(&header[22], channels);
    put32(&header[24], static_cast<uint32_t>(sampleRate_));
    put32(&header[28], static_cast<uint32_t>(sampleRate_ * channels * bytesPerSample));
    put16(&header[32], channels * bytesPerSample);
    put16(&header[34], 8 * bytesPerSample);
    std::memcpy(&header[36], "data", 4);
    put32(&header[40], dataBytes);
    return writeAll(fd_, header.data(), header.size(), 0);
}

void WavFileOutput::keepHeaderTrue(uint32_t dataBytes)
{
    // The header on disk claims either `dataBytes` or the failed block too;
    // cutting the file where the header last held leaves it claiming only
    // what is there.
    const FileSizeSignalHeld held;
    if (::ftruncate(fd_, static_cast<off_t>(headerSize + dataBytes)) != 0 || !writeHeader(dataBytes))
        cutToNothing(fd_);
}

void WavFileOutput::run()
{
    using Clock = std::chrono::steady_clock;
    const auto timeOf = [this](uint64_t frames) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(frames) / sampleRate_));
    };
    std::array<int16_t, blockFrames * channels> block;
    uint32_t dataBytes = 0;
    bool writing = true;  // until a write fails, as on a full disk
    Clock::time_point origin;
    uint64_t paced = 0;  // frames written since `origin`
    // A WAV file holds at most 4 GiB; past that the sound goes unwritten.
    const auto deliver = [&](size_t frames) {
        const size_t bytes = frames * channels * bytesPerSample;
        if (!writing || dataBytes + bytes > UINT32_MAX - headerSize)
            return;
        writing = writeAll(fd_, block.data(), bytes, static_cast<off_t>(headerSize + dataBytes)) &&
            writeHeader(static_cast<uint32_t>(dataBytes + bytes));
        if (writing)
            dataBytes += static_cast<uint32_t>(bytes);
        else
            keepHeaderTrue(dataBytes);
    };
    while (true) {
        const size_t frames = playback_.awaitAndRender(block.data(), blockFrames, deliver);
        if (frames == 0)
            return;
        // Pacing starts again after a pause, a stop or a late wake-up: the
        // clock then stands further ahead than one block.
        const Clock::time_point now = Clock::now();
        if (paced == 0 || now > origin + timeOf(paced + blockFrames)) {
            origin = now;
            paced = 0;
        }
        paced += frames;
        std::unique_lock lock(mutex_);
        if (closing_.wait_until(lock, origin + timeOf(paced), [this] { return closed_; }))
            return;
    }
}

}  // namespace winmm
