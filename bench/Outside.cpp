/*
 * Starts programs as child processes and observes them through the system alone: /proc and the
 * processor clock for memory and time, the X server's frame-buffer file for the screen. XServer
 * runs Xvfb as a Process and puts its display into this process's environment, which children
 * started later inherit. It must therefore exist before the programs meant for it.
 */
#include "Outside.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"

namespace {

using namespace std::chrono_literals;

void Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(200us);
    }
}

}  // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
}

Process::~Process() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

// VmHWM is given in kB, so 51200 there yields 50; stod skips the blanks after the colon and stops
// at the unit.
double Process::PeakMegabytes() const {
    const std::string status = ReadFile("/proc/" + std::to_string(id_) + "/status").value();
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

double Process::ProcessorSeconds() const {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(id_, &clock);
    clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
}

// exec keeps the shell's process id, so that ~Process stops Xvfb itself.
XServer::XServer(const std::filesystem::path& folder)
    : server_({"sh", "-c",
               "cd \"$0\" && exec Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -fbdir . "
               "3>display 2>/dev/null",
               folder}) {
    // The file exists before the number is in it; the newline marks the number as complete.
    Await([&] { return ReadFile(folder / "display").value_or("").ends_with('\n'); });
    setenv("DISPLAY", (":" + Trim(*ReadFile(folder / "display"))).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    frameBuffer_ = open((folder / "Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
}

XServer::~XServer() { close(frameBuffer_); }

// Counting back from the end skips a header of any length: at 4 bytes a pixel, the place is column
// 1000 of row 580, both from 0.
void XServer::AwaitWindow(bool shown) const {
    // Beside the very middle, where the pointer rests; the pixels end the file.
    const off_t place = lseek(frameBuffer_, 0, SEEK_END) - 4 * (1920 * 500 - 1000);
    Await([&] {
        std::uint32_t pixel = 0;
        return pread(frameBuffer_, &pixel, 4, place) == 4 && ((pixel & 0xFFFFFF) != 0) == shown;
    });
}
