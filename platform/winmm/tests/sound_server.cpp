// SPDX-License-Identifier: MIT
#include "sound_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

// Runs a PulseAudio process for a test and measures what reaches it. The constructor writes a
// start script into the folder, spawns the server on it and tries the socket until a connection
// succeeds. From then on pid_ names the child that the signals go to, and -1 stands for no child.
// recordedPeak and streams read the output of the command-line clients parec and pactl through a
// pipe.
extern char** environ;

namespace winmm_test {

namespace {

using namespace std::chrono_literals;

constexpr const char* sinkName = "mado_test";

bool answers(const std::filesystem::path& socket)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// This process's environment with the server's own home and runtime folder,
// so that it neither finds nor disturbs a server of the user's.
std::vector<std::string> serverEnvironment(const std::filesystem::path& folder)
{
    std::vector<std::string> variables;
    for (char** at = environ; *at; ++at) {
        const std::string variable = *at;
        const std::string name = variable.substr(0, variable.find('='));
        // The first three get new values below, and the old ones left in would put each name there
        // twice. PULSE_SERVER is only dropped.
        if (name != "HOME" && name != "XDG_RUNTIME_DIR" && name != "PULSE_RUNTIME_PATH" && name != "PULSE_SERVER")
            variables.push_back(variable);
    }
    for (const char* name : {"HOME=", "XDG_RUNTIME_DIR=", "PULSE_RUNTIME_PATH="})
        variables.push_back(name + folder.string());
    return variables;
}

}  // namespace

SoundServer::SoundServer(const std::filesystem::path& folder) : folder_(folder), socket_(folder / "native")
{
    std::filesystem::create_directories(folder_);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    const std::filesystem::path script = folder_ / "server.pa";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the server is spawned.
    std::ofstream(script) << "load-module module-null-sink sink_name=" << sinkName << "\n"
                          << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << socket_.string()
                          << "\n";
    const std::string logFile = (folder_ / "server.log").string();
    // Root is warned against but served; the server must not fork away or
    // leave when idle, and shared memory may be missing in a chroot.
    std::vector<std::string> arguments = {
        "pulseaudio",          "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "--use-pid-file=no",
        "--log-target=stderr", "-F", script.string()};
    std::vector<std::string> environment = serverEnvironment(folder_);
    // These hold pointers into the strings of `arguments` and `environment`, so neither vector may
    // change before the spawn. Both lists must end with a null pointer.
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in order: output 1 must be open on the log before error output becomes a
    // copy of it.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int spawned = ::posix_spawnp(&pid_, "pulseaudio", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error(std::string("pulseaudio does not start: ") + std::strerror(spawned));
    // At most 500 tries, 20 ms apart. The destructor does not run when the constructor throws, so
    // each failure below has to leave no child behind.
    for (auto waited = 0ms; waited < 10s; waited += 20ms) {
        if (answers(socket_))
            return;
        int status;
        // With WNOHANG this gives 0 while the child runs. The child's own number means that it has
        // ended and is now reaped.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("pulseaudio ended at start:\n" + log());
        }
        std::this_thread::sleep_for(20ms);
    }
    kill();
    throw std::runtime_error("pulseaudio does not answer on " + socket_.string() + ":\n" + log());
}

SoundServer::~SoundServer() { kill(); }

void SoundServer::pause() { ::kill(pid_, SIGSTOP); }

void SoundServer::resume() { ::kill(pid_, SIGCONT); }

void SoundServer::kill()
{
    // Makes a second call, such as the destructor's after a test's own, do nothing. SIGKILL ends a
    // paused server too, and the wait leaves no zombie.
    if (pid_ < 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

int SoundServer::recordedPeak(double seconds) const
{
    // Raw samples to standard output (the --raw switch would hold them back
    // in a buffer of seconds), as many as `seconds` take; the timeout only
    // guards against a server that sends nothing.
    const long bytes = std::lround(seconds * 44100) * 4;
    std::ostringstream command;
    // One second is 44100 frames of 2 channels of 2 bytes, so 176400 bytes, with a timeout of 6
    // seconds.
    command << "timeout " << seconds + 5 << " parec --server='" << address() << "' --device=" << sinkName
            << ".monitor --format=s16le --channels=2 --rate=44100 --latency-msec=20 2>/dev/null | head -c " << bytes;
    FILE* pipe = ::popen(command.str().c_str(), "r");
    if (!pipe)
        return -1;
    // Stays -1 only when not one sample arrives; recorded silence gives 0.
    int peak = -1;
    int16_t samples[4096];
    while (const size_t got = std::fread(samples, sizeof samples[0], std::size(samples), pipe))
        for (size_t i = 0; i < got; ++i)
            peak = std::max(peak, std::abs(int{samples[i]}));
    ::pclose(pipe);
    return peak;
}

int SoundServer::streams() const
{
    const std::string command = "pactl --server='" + address() + "' list short sink-inputs 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return 0;
    int lines = 0;
    // One line is one stream. A pactl that fails prints nothing here and so counts as 0 streams.
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        lines += c == '\n';
    ::pclose(pipe);
    return lines;
}

std::string SoundServer::log() const
{
    std::ifstream in(folder_ / "server.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace winmm_test
