// Watches a program from outside, on an X server of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    ~Process();

    double PeakMegabytes() const;
    // Of all its threads.
    double ProcessorSeconds() const;

private:
    pid_t id_ = 0;
};

// 1920 x 1080, without a window manager. Programs started afterwards appear on it.
class XServer {
public:
    explicit XServer(const std::filesystem::path& folder);
    ~XServer();

    // Whether anything covers the middle of the screen.
    void AwaitWindow(bool shown) const;

private:
    Process server_;
    int frameBuffer_ = -1;
};
