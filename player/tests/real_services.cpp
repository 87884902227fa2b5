// SPDX-License-Identifier: MIT
#include "real_services.h"

#include "host/application.h"
#include "host/services.h"
#include "host/testing/widgets.h"
#include "tests/support/wav_file.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace player_test {

namespace fs = std::filesystem;

void RealServices::SetUp()
{
    folder_.makeRuntimeFolder();
    fs::create_directories(folder_ / "sound");
    // The code page, read at the channel's first call, is the C locale's.
    ::setenv("LC_ALL", "C", 1);
    ::setenv("MADO_AUDIO_DRIVER", "file", 1);
    ::setenv("MADO_AUDIO_FILE", wavFile().c_str(), 1);
    ::unsetenv("MADO_SOUNDFONT");
    // copy_file without options fails on an existing target, so anything left at the path goes
    // first.
    fs::remove_all(tune());
    fs::copy_file(goodTune(), tune());
    form_ = host::start<Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host::testing::window(*form_)));
}

void RealServices::TearDown()
{
    // Closed before the form is destroyed, so that the form's own closing code can close an open
    // tune.
    host::testing::window(*form_)->close();
    form_.reset();
    std::error_code ignored;
    // Gives back owner rights a test may have taken, which could block the removal of a directory;
    // nofollow keeps a link's target unchanged.
    fs::permissions(tune(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ignored);
    fs::remove_all(tune(), ignored);
}

// One path shared by all tests of the program, hence the removal in both SetUp and TearDown.
fs::path RealServices::tune() { return fs::path(host::programDirectory()) / "pio.mid"; }

fs::path RealServices::goodTune() { return MADO_TEST_TUNE; }

// The click handler runs before click() returns, so callers can check the form at once.
void RealServices::clickPlay() { host::testing::window(*form_)->findChild<QPushButton*>("Command1")->click(); }

void RealServices::clickStop() { host::testing::window(*form_)->findChild<QPushButton*>("Command2")->click(); }

// Polls the growing file and goes on from where the last round stopped, so silence is not read
// twice.
bool RealServices::audible(std::chrono::milliseconds within) const
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::optional<uint64_t> checked;  // the offset up to which the samples are silent
    do {
        // The header may not be written yet; each round asks again until the start of the samples
        // is known.
        if (!checked)
            if (const std::optional<test_support::WavData> data = test_support::wavData(wavFile()))
                checked = data->offset;
        if (checked) {
            std::ifstream in(wavFile(), std::ios::binary);
            in.seekg(static_cast<std::streamoff>(*checked));
            int16_t sample = 0;
            // A half-written sample fails the read and is not counted, so the next round rereads
            // it. From offset 44, 100 silent samples move the mark to 244.
            while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
                if (sample != 0)
                    return true;
                *checked += sizeof sample;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    // The loop tests the time last, so the file is looked at once even when the time allowed is
    // zero.
    return false;
}

// The temporary stream closes at the end of the statement, so the bytes are handed over before the
// caller goes on.
void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

}  // namespace player_test
