// Puts a test's own clock, dialogs, loudspeaker, folder and screen in place of the real ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/Seams.h"
#include "platform/Timer.h"

class VirtualClock : public TClock {
public:
    static constexpr int kFirstDay = 46382;  // 2026-12-26

    // Fires the timers that fall due, in order. A handler may call it again.
    void Advance(std::int64_t milliseconds);
    // While no timer runs.
    void SetTimeOfDay(int hour, int minute, int second);

    TDateTime Now() override;
    void Start(TTimer& timer) override { due_[&timer] = {now_ + timer.Interval(), ++starts_}; }
    void Stop(TTimer& timer) override { due_.erase(&timer); }

private:
    std::int64_t now_ = 10 * 3600 * 1000;
    std::int64_t starts_ = 0;  // breaks ties the same way in every run
    std::map<TTimer*, std::pair<std::int64_t, std::int64_t>> due_;
};

// Notes the bytes of every sound. In a test's archive, those are the sound's name.
class SoundRecorder : public TSoundOutput {
public:
    bool Play(std::span<const char> wave, bool wait) override {
        WaitedFor |= wait;
        Played.emplace_back(wave.begin(), wave.end());
        return Playing = !wave.empty();
    }
    void Stop() override { Playing = false; }

    std::vector<std::string> Played;
    bool Playing = false;
    bool WaitedFor = false;  // a sound would have blocked the window
};

class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    void Write(const std::filesystem::path& name, std::string_view bytes) const;
    // The lines of the day's log, without their times.
    std::vector<AnsiString> Log() const;

    std::filesystem::path Folder;
    VirtualClock Clock;
    SoundRecorder Sounds;
    std::vector<TMessageBox> Boxes;
};
