/*
 * Drives timers by Qt's timer events, or by the replaceable clock if one is set. A timer remembers
 * the queue that started it, and that pointer also marks it as enabled.
 */
#include "platform/Timer.h"

#include <QObject>
#include <QTimerEvent>
#include <map>

#include "platform/Seams.h"
#include "platform/toolkit/Events.h"

namespace {

class SystemTimers : public TTimerQueue, private QObject {
public:
    void Start(TTimer& timer) override {
        running_[startTimer(timer.Interval(), Qt::PreciseTimer)] = &timer;
    }

    void Stop(TTimer& timer) override {
        std::erase_if(running_, [&](const auto& entry) {
            if (entry.second == &timer) killTimer(entry.first);
            return entry.second == &timer;
        });
    }

private:
    void timerEvent(QTimerEvent* event) override {
        const auto entry = running_.find(event->timerId());
        // The entry must not be used after Fire, because the handler may stop the timer and so
        // erase it.
        if (entry != running_.end()) entry->second->Fire();
    }

    std::map<int, TTimer*> running_;
};

TTimerQueue& CurrentQueue() {
    if (Seams().Clock) return *Seams().Clock;
    static SystemTimers timers;
    return timers;
}

}  // namespace

void TTimer::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    if (enabled) {
        queue_ = &CurrentQueue();
        queue_->Start(*this);
    } else {
        // Stops the timer on the queue that started it, even if the clock has been replaced since.
        std::exchange(queue_, nullptr)->Stop(*this);
    }
}

void TTimer::SetInterval(int interval) {
    // The interval is stored for a disabled timer too. A running one must restart, as SystemTimers
    // reads the interval only in Start.
    if (std::exchange(interval_, interval) == interval || !Enabled()) return;
    SetEnabled(false);
    SetEnabled(true);
}

void TTimer::Fire() { RunHandler(OnTimer, this); }
