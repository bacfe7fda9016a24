// The places where the platform meets the outside world. Each can be replaced, so that a test
// plays a whole training in milliseconds; left empty, it is the real thing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Geometry.h"

class TTimer;

class TTimerQueue {
public:
    virtual ~TTimerQueue() = default;
    // From now on calls TTimer::Fire once in every interval. The timer is not running.
    virtual void Start(TTimer& timer) = 0;
    virtual void Stop(TTimer& timer) = 0;
};

class TClock : public TTimerQueue {
public:
    virtual TDateTime Now() = 0;
};

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // Starts a wave file's sound, and with `wait` returns only at its end. False when refused.
    virtual bool Play(std::span<const char> wave, bool wait) = 0;
    virtual void Stop() = 0;
};

struct TSeams {
    TClock* Clock = nullptr;
    TSoundOutput* Sound = nullptr;
    // Takes the place of every message box.
    std::function<void(const TMessageBox&)> Dialog;
    std::optional<std::filesystem::path> ExecutableFolder;
    std::optional<TSize> ScreenSize;
};

TSeams& Seams();
