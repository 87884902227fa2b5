// Sound that is really produced: the service writes it through the file
// output, in real time, and sox measures it.
#include "service_fixture.h"
#include "tests/support/wav_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using winmm_test::send;
using winmm_test::soxStat;

std::string openCommand(const char* tune) { return "open " + winmm_test::midiFile(tune).string() + " alias tune"; }

std::vector<char> samples(const std::filesystem::path& wav, double seconds)
{
    const std::optional<test_support::WavData> data = test_support::wavData(wav);
    if (!data)
        return {};
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = data->offset + static_cast<size_t>(seconds * 44100) * 4;
    return bytes.size() < end ? std::vector<char>{} : std::vector<char>(bytes.begin() + data->offset, bytes.begin() + end);
}

class Sound : public winmm_test::ServiceTest {};

TEST_F(Sound, TunePlayedToItsEndHasItsLengthAndIsHeard)
{
    ASSERT_EQ(send(openCommand("good/tune_1000ms.mid")).code, 0);
    ASSERT_EQ(send("play tune wait").code, 0);
    ASSERT_EQ(send("close tune").code, 0);

    const auto stat = soxStat(wavFile());
    EXPECT_NEAR(stat.at("Length (seconds)"), 1.0, 0.02);
    EXPECT_GT(stat.at("RMS     amplitude"), 0.003);
    EXPECT_GT(stat.at("Maximum amplitude"), 0.02);
}

TEST_F(Sound, PlayReturnsAtOnceAndTheSoundIsWrittenInRealTime)
{
    ASSERT_EQ(send(openCommand("good/tune_3000ms.mid")).code, 0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(send("play tune").code, 0);
    EXPECT_EQ(send("status tune mode").reply, "playing");
    std::this_thread::sleep_until(start + 600ms);
    const double written = winmm_test::wavSeconds(wavFile());
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // No faster than the clock (one block of 512 frames ahead at most), and
    // not far behind it.
    EXPECT_LE(written, elapsed + 512 / 44100.0);
    EXPECT_GT(written, 0.3);
    EXPECT_EQ(send("status tune mode").reply, "playing");
}

TEST_F(Sound, CloseDuringPlayEndsTheSound)
{
    ASSERT_EQ(send(openCommand("good/tune_3000ms.mid")).code, 0);
    ASSERT_EQ(send("play tune").code, 0);
    std::this_thread::sleep_for(400ms);
    ASSERT_EQ(send("close tune").code, 0);
    const double atClose = winmm_test::wavSeconds(wavFile());
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(winmm_test::wavSeconds(wavFile()), atClose);
    EXPECT_GT(atClose, 0.2);
    EXPECT_LT(atClose, 1.0);
    EXPECT_GT(soxStat(wavFile()).at("RMS     amplitude"), 0.003);
}

TEST_F(Sound, SecondOpenAfterClosePlaysFromTheStart)
{
    ASSERT_EQ(send(openCommand("good/tune_1000ms.mid")).code, 0);
    ASSERT_EQ(send("play tune wait").code, 0);
    ASSERT_EQ(send("close tune").code, 0);
    const std::vector<char> first = samples(wavFile(), 0.3);

    ASSERT_EQ(send(openCommand("good/tune_1000ms.mid")).code, 0);
    ASSERT_EQ(send("play tune").code, 0);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(send("status tune mode").reply, "playing");
    ASSERT_EQ(send("close tune").code, 0);
    const std::vector<char> second = samples(wavFile(), 0.3);

    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "the second playing does not begin as the first";
}

// Standard error of this process, caught in a file while a test runs.
class CapturedStandardError {
public:
    explicit CapturedStandardError(const std::filesystem::path& file)
        : file_(file), saved_(::dup(2))
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CapturedStandardError() { restore(); }

    std::string text()
    {
        restore();
        std::ifstream in(file_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }

    std::filesystem::path file_;
    int saved_;
};

TEST_F(Sound, WithoutAudioOutputOpenFailsSilently)
{
    constexpr int32_t noAudioOutput = 9;
    // The default outputs with no sound server and no sound card to reach.
    const std::filesystem::path noAlsaConfig = folder() / "alsa.conf";
    std::ofstream(noAlsaConfig) << "";
    ::setenv("PULSE_SERVER", ("unix:" + (folder() / "no-server").string()).c_str(), 1);
    ::setenv("ALSA_CONFIG_PATH", noAlsaConfig.c_str(), 1);
    const std::pair<const char*, const char*> outputs[] = {
        {"", ""},
        {"pulseaudio", ""},
        {"alsa", ""},
        {"no-such-driver", ""},
        {"file", ""},
        {"file", "/nonexistent-folder/out.wav"},
    };
    for (const auto& [driver, file] : outputs) {
        ::setenv("MADO_AUDIO_DRIVER", driver, 1);
        ::setenv("MADO_AUDIO_FILE", file, 1);
        CapturedStandardError standardError(folder() / "stderr.txt");
        const winmm_test::Sent sent = send(openCommand("good/tune_1000ms.mid"));
        const std::string printed = standardError.text();
        EXPECT_EQ(sent.code, noAudioOutput) << "driver '" << driver << "' file '" << file << "'";
        EXPECT_EQ(printed, "") << "driver '" << driver << "'";
        send("close tune");
    }
}

TEST_F(Sound, WithoutSoundfontOpenFails)
{
    constexpr int32_t noSoundfont = 8;
    for (const std::string soundfont : {(folder() / "missing.sf2").string(),
                                        winmm_test::midiFile("good/tune_1000ms.mid").string()}) {
        ::setenv("MADO_SOUNDFONT", soundfont.c_str(), 1);
        EXPECT_EQ(send(openCommand("good/tune_1000ms.mid")).code, noSoundfont) << soundfont;
    }
    ::unsetenv("MADO_SOUNDFONT");
    EXPECT_EQ(send(openCommand("good/tune_1000ms.mid")).code, 0);
}

TEST_F(Sound, ProcessExitStopsTheSound)
{
    // The helper opens and plays the 3-second tune, then returns from main
    // 300 ms later without closing it.
    const std::string command = std::string("'") + MADO_TEST_PLAY_AND_EXIT + "' '" +
                                winmm_test::midiFile("good/tune_3000ms.mid").string() + "'";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    const double atExit = winmm_test::wavSeconds(wavFile());
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(winmm_test::wavSeconds(wavFile()), atExit);
    EXPECT_GT(atExit, 0.1);
    EXPECT_LT(atExit, 1.0);
}

}  // namespace
