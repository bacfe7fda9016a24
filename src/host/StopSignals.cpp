#include "host/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <cstdint>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Counts the signals. Nobody reads it, so it stays readable for every window that is yet to open.
int received = -1;

void NoteSignal(int /*number*/) {
    const int interrupted = errno;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(received, &one, sizeof one);
    errno = interrupted;
}

void Catch(int number) {
    struct sigaction action {};
    sigaction(number, nullptr, &action);
    if (action.sa_handler == SIG_IGN) return;
    action.sa_handler = NoteSignal;
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

}  // namespace

TInputWatch CloseWindowsOnSignals(TApplication& application) {
    received = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (received >= 0) {
        for (const int number : {SIGTERM, SIGHUP, SIGINT}) Catch(number);
    }
    return {received, [&application] { application.CloseModalWindows(); }};
}
