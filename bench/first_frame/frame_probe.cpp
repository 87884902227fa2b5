// SPDX-License-Identifier: MIT
// Starts a program on the X display in DISPLAY and times it from exec to
// its first painted frame: the first Damage the X server reports on one of
// the program's top-level windows after that window was mapped. Then, after
// SETTLE seconds, reads the program's peak and resident memory and ends it.
//
//   frame_probe SETTLE PROGRAM [ARGS...]
//
// Prints one line: milliseconds to the first mapping, milliseconds to the
// first frame, processor milliseconds the program had used by its first
// frame (all threads), VmHWM and VmRSS in KiB after SETTLE.
//
// Run it on a display of its own with no window manager, so that the
// program's top-level windows are children of the root window.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of every thread of the process, from the scheduler's
// nanosecond counts.
double processorMilliseconds(pid_t pid)
{
    double total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        unsigned long long onCpu = 0;
        if (stat >> onCpu)
            total += double(onCpu) / 1e6;
    }
    return total;
}

long statusKib(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return 0;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "frame_probe: %s\n", what);
    std::exit(2);
}

struct Frame {
    double mapped = -1;
    double painted = -1;
    double processor = 0;
};

// Follows the root's children from before the program starts: a Damage
// object on each new window, so that no drawing after its mapping is missed.
// A frame that does not come within 20 s leaves `painted` negative.
Frame watch(xcb_connection_t* x, xcb_window_t root, uint8_t damageEvent, pid_t pid, Clock::time_point start)
{
    Frame frame;
    std::set<xcb_window_t> mapped;
    const int fd = xcb_get_file_descriptor(x);
    const auto deadline = start + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            if (xcb_connection_has_error(x))
                fail("the X connection broke");
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, 50);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent == root)
                xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            mapped.insert(map->window);
            if (frame.mapped < 0)
                frame.mapped = millisecondsSince(start);
        } else if (type == damageEvent + XCB_DAMAGE_NOTIFY) {
            auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            if (mapped.count(damage->drawable)) {
                frame.painted = millisecondsSince(start);
                frame.processor = processorMilliseconds(pid);
                return frame;
            }
            // Drawing before the mapping shows nothing: wait for the next.
            xcb_damage_subtract(x, damage->damage, XCB_NONE, XCB_NONE);
            xcb_flush(x);
        }
    }
    return frame;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: frame_probe SETTLE-SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double settle = std::atof(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        fail("cannot open the display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the X server has no Damage extension");
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // the mask is in place

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, argv[2], &actions, nullptr, argv + 2, environ) != 0)
        fail("cannot start the program");

    const Frame frame = watch(x, root, damage->first_event, pid, start);
    if (frame.painted >= 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const long peak = statusKib(pid, "VmHWM");
    const long resident = statusKib(pid, "VmRSS");
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    if (frame.painted < 0)
        fail("no frame within 20 s");
    std::printf("%.2f %.2f %.2f %ld %ld\n", frame.mapped, frame.painted, frame.processor, peak, resident);
    xcb_disconnect(x);
    return 0;
}
