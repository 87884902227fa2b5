// SPDX-License-Identifier: MIT
// The layout-table builder on any table: rows of any class, names, numbers
// (NaN, infinities, huge, negative), captions, tab indexes, containers,
// colours and event rows naming any handler. A table the host cannot build
// must be refused with its run-time error; one it builds must open, show and
// close without fault.
#include "fuzz_bytes.h"

#include "host/application.h"
#include "host/form.h"
#include "host/testing/seams.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <string>

// Outside the anonymous namespace, so that the pointer stays stored and the
// leak checker sees the application as reachable.
host::Application* fuzzApplication = nullptr;

namespace {

struct FuzzForm : host::Form {
    static inline const host::Layout* table = nullptr;
    FuzzForm() : host::Form(*table) {}
    void Go() {}
    void Mouse(host::Int16, host::Int16, float, float) {}
    void Stay(host::Int16&) {}
    static const host::Handlers<FuzzForm> handlers;
};

// clang-format off
const host::Handlers<FuzzForm> FuzzForm::handlers = {
    {"Go", &FuzzForm::Go},
    {"Mouse", &FuzzForm::Mouse},
    {"Stay", &FuzzForm::Stay},
};
// clang-format on

// Words the host gives a meaning to, so that the fuzzer meets them often.
constexpr std::string_view names[] = {"Form1", "Picture1", "Command1", "Label1", "Shape1", "HScroll1", "VScroll1", ""};
constexpr std::string_view eventNames[] = {"Load",   "Paint",     "Resize",    "Unload",  "Click",
                                           "Change", "MouseDown", "MouseMove", "MouseUp", "DblClick"};
constexpr std::string_view handlerNames[] = {"Go", "Mouse", "Stay", "Nowhere"};

// Owns the text the table's views point into for one input.
class TableReader {
public:
    explicit TableReader(FuzzBytes& in) : in_(in) {}

    host::Layout table()
    {
        host::Layout layout;
        const int rows = in_.byte() % 9;
        for (int i = 0; i < rows; ++i)
            layout.push_back(row());
        return layout;
    }

private:
    host::ControlRow row()
    {
        host::ControlRow r{.kind = static_cast<host::ControlClass>(in_.byte() % 7), .name = {}};
        r.name = word(names);
        r.left = number();
        r.top = number();
        r.width = number();
        r.height = number();
        r.caption = caption();
        r.tabIndex = static_cast<int8_t>(in_.byte());
        for (int n = in_.byte() % 4; n > 0; --n)
            r.events.push_back({word(eventNames), word(handlerNames)});
        r.container = word(names);
        if (in_.byte() & 1)
            r.backColor = in_.raw<host::Color>();
        return r;
    }

    // A tag below 0x80 picks a listed word; above, up to 15 bytes of its own.
    template <size_t N>
    std::string_view word(const std::string_view (&list)[N])
    {
        const uint8_t tag = in_.byte();
        if (tag < 0x80)
            return list[tag % N];
        std::string& text = words_.emplace_back();
        for (int n = tag & 0x0F; n > 0; --n)
            text += static_cast<char>(in_.byte());
        return text;
    }

    std::u16string_view caption()
    {
        std::u16string& text = captions_.emplace_back();
        for (int n = in_.byte() % 16; n > 0; --n)
            text += in_.raw<char16_t>();
        return text;
    }

    // Twips: a whole number of pixels, or any float, or one at the edges.
    float number()
    {
        switch (const uint8_t tag = in_.byte(); tag % 8) {
        case 0:
            return in_.raw<int16_t>() * 15.0f;
        case 1:
            return in_.raw<float>();
        case 2:
            return std::numeric_limits<float>::quiet_NaN();
        case 3:
            return tag & 0x80 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        case 4:
            return tag & 0x80 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
        case 5:
            return tag & 0x80 ? -1e6f : 1e6f;
        case 6:
            return tag & 0x80 ? -0.0f : std::numeric_limits<float>::denorm_min();
        default:
            return in_.raw<uint8_t>() * 15.0f + 7.5f;
        }
    }

    FuzzBytes& in_;
    std::deque<std::string> words_;
    std::deque<std::u16string> captions_;
};

// One application for the whole run, on Qt's offscreen platform. A replay
// destroys it when every input is done (fuzzReplayEnded); libFuzzer never
// does, as at exit Qt's own globals may already be gone.
void startApplication()
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz_host_layout";
    static char* argv[] = {name, nullptr};
    fuzzApplication = new host::Application(argc, argv, u"fuzz");
    // Errors inside the form's own events are the host's to report; here
    // they must not end the process.
    host::testing::setUnhandledErrorHook([](const host::RuntimeError&) {});
}

}  // namespace

extern "C" void fuzzReplayEnded()
{
    delete fuzzApplication;
    fuzzApplication = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (startApplication(), true);
    (void)started;
    FuzzBytes in(data, size);
    TableReader reader(in);
    const host::Layout layout = reader.table();
    FuzzForm::table = &layout;
    try {
        auto form = host::start<FuzzForm>();
        QCoreApplication::processEvents();
    } catch (const host::RuntimeError&) {}
    return 0;
}
