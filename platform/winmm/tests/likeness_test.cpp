// SPDX-License-Identifier: MIT
// The service sounds as FluidSynth's own program renders a tune with its
// defaults and the whole soundfont: the same tune through both, compared
// window by window.
#include "service_fixture.h"
#include "tests/support/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using winmm_test::send;

constexpr size_t rate = 44100;
constexpr size_t window = rate / 100;  // 10 ms
// 1 ms: about the length of the spike a sample overrun leaves.
constexpr size_t clickWindow = rate / 1000;
// Below this both renderings are silence: dither and the reverb's last
// whisper differ, and no one hears them.
constexpr double silentDb = -70;
// The two renderings are the same synthesizer with the same settings; they
// part only where an event's time is rounded to the synthesizer's 64-frame
// block, the service's from its exact frame, FluidSynth's player from its
// millisecond, which moves an onset by a block at most (under 1 dB in a
// window, measured), and in the last bit of the 16-bit conversion. A voice
// stolen or a sample overrun costs 20 dB and more.
constexpr double levelTolerance = 3;
// A click: a millisecond of the service at least this much louder than
// FluidSynth anywhere within clickReach milliseconds of it (an onset moved
// by a block is no click), where FluidSynth is quieter than quietDb.
constexpr double clickRise = 12;
constexpr size_t clickReach = 2;
constexpr double quietDb = -40;
constexpr double onsetLevel = 64.0 / 32768;  // -54 dBFS, the first sound

std::string soundfont()
{
    const char* chosen = std::getenv("MADO_SOUNDFONT");
    return chosen && *chosen ? chosen : "/usr/share/sounds/sf2/default-GM.sf2";
}

// The samples of a 16-bit stereo WAV file, left and right interleaved, as
// fractions of full scale.
std::vector<float> samplesOf(const std::filesystem::path& wav)
{
    const std::optional<test_support::WavData> data = test_support::wavData(wav);
    if (!data)
        return {};
    std::ifstream in(wav, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(data->offset));
    std::vector<int16_t> raw(data->declaredBytes / 2);
    in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size() * 2));
    raw.resize(static_cast<size_t>(in.gcount()) / 2);
    std::vector<float> samples(raw.size());
    std::transform(raw.begin(), raw.end(), samples.begin(), [](int16_t s) { return s / 32768.0f; });
    return samples;
}

// The samples from the first frame that sounds on.
std::vector<float> fromFirstSound(const std::vector<float>& samples)
{
    const auto first = std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) >= onsetLevel; });
    return {samples.begin() + (first - samples.begin()) / 2 * 2, samples.end()};
}

// The RMS level of each run of `frames` frames, in dB of full scale.
std::vector<double> levels(const std::vector<float>& samples, size_t frames)
{
    std::vector<double> out;
    for (size_t at = 0; at + 2 * frames <= samples.size(); at += 2 * frames) {
        double sum = 0;
        for (size_t i = at; i < at + 2 * frames; ++i)
            sum += double(samples[i]) * samples[i];
        out.push_back(10 * std::log10(std::max(sum / (2 * frames), 1e-12)));
    }
    return out;
}

// The level of window `w`, silence past the end and below silentDb.
double levelAt(const std::vector<double>& levels, size_t w)
{
    return w < levels.size() ? std::max(levels[w], silentDb) : silentDb;
}

std::string describe(size_t ms, double heard, double expected)
{
    char text[96];
    std::snprintf(text, sizeof text, "%zu ms: the service %.1f dB, FluidSynth %.1f dB", ms, heard, expected);
    return text;
}

struct Tune {
    const char* name;
    const char* file;
};

void PrintTo(const Tune& row, std::ostream* out) { *out << row.name; }

class Likeness : public winmm_test::ServiceTest, public ::testing::WithParamInterface<Tune> {
protected:
    std::vector<float> byService(const std::filesystem::path& tune)
    {
        EXPECT_EQ(send("open " + tune.string() + " alias tune").code, 0);
        EXPECT_EQ(send("play tune wait").code, 0);
        winmm_test::settledWavSeconds(wavFile());
        send("close tune");
        return samplesOf(wavFile());
    }

    std::vector<float> byFluidSynth(const std::filesystem::path& tune)
    {
        const std::filesystem::path wav = folder() / "fluidsynth.wav";
        // An empty command file in place of the user's, which could change
        // its settings.
        const std::string command = std::string("'") + MADO_TEST_FLUIDSYNTH + "' -ni -f /dev/null -F '" + wav.string() +
            "' -r 44100 '" + soundfont() + "' '" + tune.string() + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return samplesOf(wav);
    }
};

TEST_P(Likeness, SoundsAsFluidSynthRendersIt)
{
    const std::filesystem::path tune = winmm_test::midiFile(std::string("likeness/") + GetParam().file);
    const std::vector<float> service = fromFirstSound(byService(tune));
    const std::vector<float> fluidsynth = fromFirstSound(byFluidSynth(tune));
    ASSERT_GT(fluidsynth.size(), rate) << "FluidSynth rendered no sound";
    ASSERT_GT(service.size(), rate) << "the service played no sound";

    const std::vector<double> heard = levels(service, window), expected = levels(fluidsynth, window);
    std::vector<std::string> unlike;
    for (size_t w = 0; w < std::max(heard.size(), expected.size()); ++w) {
        const double level = levelAt(heard, w), wanted = levelAt(expected, w);
        if (std::fabs(level - wanted) > levelTolerance)
            unlike.push_back(describe(w * window * 1000 / rate, level, wanted));
    }
    EXPECT_TRUE(unlike.empty()) << unlike.size() << " windows of 10 ms differ, the first at "
                                << (unlike.empty() ? "" : unlike.front());

    const std::vector<double> heardClicks = levels(service, clickWindow),
                              expectedClicks = levels(fluidsynth, clickWindow);
    std::vector<std::string> clicks;
    for (size_t w = 0; w < heardClicks.size(); ++w) {
        double around = silentDb;
        for (size_t n = w >= clickReach ? w - clickReach : 0; n <= w + clickReach; ++n)
            around = std::max(around, levelAt(expectedClicks, n));
        if (around < quietDb && heardClicks[w] > around + clickRise)
            clicks.push_back(describe(w * clickWindow * 1000 / rate, heardClicks[w], around));
    }
    EXPECT_TRUE(clicks.empty()) << clicks.size() << " clicks, the first at " << (clicks.empty() ? "" : clicks.front());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, Likeness,
                         ::testing::Values(
                             // A sample that ends unlooped into silence, and every other drum's.
                             Tune{"LoneHiHat", "lone_hihat.mid"}, Tune{"EveryDrumKey", "every_drum_key.mid"},
                             // More voices at once than a small voice limit holds.
                             Tune{"ChordUnderCrashes", "chord_under_crashes.mid"},
                             // Presets the cut soundfont must fall back on as the whole one does.
                             Tune{"MissingBanks", "missing_banks.mid"}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
