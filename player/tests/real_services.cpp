#include "real_services.h"

#include "host/application.h"
#include "host/services.h"
#include "host/testing/seams.h"
#include "host/testing/widgets.h"
#include "tests/support/wav_file.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <thread>

namespace player_test {

namespace fs = std::filesystem;

void RealServices::SetUp()
{
    folder_ = fs::temp_directory_path() / ("mado-player-services-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "runtime");
    fs::create_directories(folder_ / "sound");
    fs::permissions(folder_ / "runtime", fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (folder_ / "runtime").c_str(), 1);
    // The code page, read at the channel's first call, is the C locale's.
    ::setenv("LC_ALL", "C", 1);
    ::setenv("MADO_AUDIO_DRIVER", "file", 1);
    ::setenv("MADO_AUDIO_FILE", wavFile().c_str(), 1);
    ::unsetenv("MADO_SOUNDFONT");
    fs::remove_all(tune());
    fs::copy_file(goodTune(), tune());
    host::testing::setBeepHook([this] { shown_.push_back(u"beep"); });
    host::testing::setMessageBoxHook([this](const std::u16string& text, int16_t style, const std::u16string&) {
        shown_.push_back(u"box " + std::u16string(1, char16_t(u'0' + style / 10)) + char16_t(u'0' + style % 10) +
                         u": " + text);
        return int16_t(1);
    });
    form_ = host::start<Form1>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host::testing::window(*form_)));
}

void RealServices::TearDown()
{
    host::testing::window(*form_)->close();
    form_.reset();
    host::testing::setBeepHook({});
    host::testing::setMessageBoxHook({});
    std::error_code ignored;
    fs::permissions(tune(), fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ignored);
    fs::remove_all(tune(), ignored);
    fs::remove_all(folder_, ignored);
}

fs::path RealServices::tune()
{
    return fs::path(host::programDirectory()) / "pio.mid";
}

fs::path RealServices::goodTune()
{
    return MADO_TEST_TUNE;
}

void RealServices::clickPlay()
{
    host::testing::window(*form_)->findChild<QPushButton*>("Command1")->click();
}

void RealServices::clickStop()
{
    host::testing::window(*form_)->findChild<QPushButton*>("Command2")->click();
}

bool RealServices::audible(std::chrono::milliseconds within) const
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::optional<uint64_t> checked;  // the offset up to which the samples are silent
    do {
        if (!checked)
            if (const std::optional<test_support::WavData> data = test_support::wavData(wavFile()))
                checked = data->offset;
        if (checked) {
            std::ifstream in(wavFile(), std::ios::binary);
            in.seekg(static_cast<std::streamoff>(*checked));
            int16_t sample = 0;
            while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
                if (sample != 0)
                    return true;
                *checked += sizeof sample;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

namespace {

int entries(const fs::path& folder)
{
    int count = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

}  // namespace

int threadCount()
{
    return entries("/proc/self/task");
}

std::string threadNames()
{
    std::string names;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

int descriptorCount()
{
    // The iterator's own descriptor is counted too, the same every time.
    return entries("/proc/self/fd");
}

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return -1;
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace player_test
