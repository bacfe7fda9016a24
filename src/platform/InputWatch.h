// Runs a handler on the user-interface thread while a file descriptor has something to read.
#pragma once

#include <functional>
#include <memory>

// Waiting costs no processor time. The descriptor stays the caller's, and outlives the watch.
class TInputWatch {
public:
    TInputWatch(int descriptor, std::function<void()> onReadable);
    ~TInputWatch();

private:
    struct Notifier;
    std::unique_ptr<Notifier> notifier_;
};
