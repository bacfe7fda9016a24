// Runs a handler at a steady interval, on the user-interface thread.
#pragma once

#include "platform/Component.h"

class TTimerQueue;

class TTimer : public TComponent {
public:
    // It starts out disabled.
    explicit TTimer(TComponent* owner) : TComponent(owner) {}
    ~TTimer() override { SetEnabled(false); }

    TNotifyEvent OnTimer;

    bool Enabled() const { return queue_ != nullptr; }
    // Enabling a running timer does not restart it.
    void SetEnabled(bool enabled);

    int Interval() const { return interval_; }
    // In milliseconds. A new interval restarts a running timer.
    void SetInterval(int interval);

    // One tick; called by the clock.
    void Fire();

private:
    int interval_ = 1000;
    TTimerQueue* queue_ = nullptr;
};
