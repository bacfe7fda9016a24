// The results of a training, as the host receives them. Hosts store this record, so its layout is
// fixed, and the same on 32 and 64 bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/DateTime.h"
#include "platform/TextHandle.h"

// A series is the run of tasks between two level decisions. After a training in which no task was
// finished, LevelStart is 100, LevelStop 0 and MinTime 60.
struct alignas(8) TRN_RESULTS {
    TDateTime StartStamp = 0;       // when the training began
    TDateTime CzasPracy = 0;        // how long it took, pauses included
    TDateTime PauseTime = 0;        // how long it was paused
    std::int32_t HostValue1 = 0;    // the first argument of ShowExerForm
    std::int32_t HostValue2 = 0;    // the second
    std::int32_t LevelStart = 0;    // the lowest level at which a series began, from 1
    std::int32_t LevelStop = 0;     // the level of the last finished task
    std::int32_t Correct = 0;       // tasks solved
    std::int32_t Incorrect = 0;     // tasks not solved, those that timed out included
    std::int32_t Total = 0;         // Correct + Incorrect
    std::int32_t TimeExp = 0;       // tasks that timed out
    std::int32_t Pauses = 0;        // pauses in finished tasks
    std::int32_t Repetitions = 0;   // repeated sound presentations; this module has none
    std::int32_t Corrections = 0;   // corrections in finished tasks
    float Score = 0;                // from -100 to 100, the mean over the series
    float MinTime = 0;              // the shortest answer in seconds, at most 60
    float MaxTime = 0;              // the longest
    float MeanTime = 0;             // seconds of right answers per answer, the mean over the series
    TTextHandle Script;             // always empty
    TTextHandle Props;              // the settings: "Name=value; " for each, sorted by name
    alignas(8) double Percent = 0;  // 99 when the minimum number of tasks was finished, else 0
    bool UsrBreak = false;          // the trainee ended the training with Esc
};

static_assert(sizeof(TRN_RESULTS) == 112 && alignof(TRN_RESULTS) == 8);
static_assert(offsetof(TRN_RESULTS, StartStamp) == 0);
static_assert(offsetof(TRN_RESULTS, CzasPracy) == 8);
static_assert(offsetof(TRN_RESULTS, PauseTime) == 16);
static_assert(offsetof(TRN_RESULTS, HostValue1) == 24);
static_assert(offsetof(TRN_RESULTS, HostValue2) == 28);
static_assert(offsetof(TRN_RESULTS, LevelStart) == 32);
static_assert(offsetof(TRN_RESULTS, LevelStop) == 36);
static_assert(offsetof(TRN_RESULTS, Correct) == 40);
static_assert(offsetof(TRN_RESULTS, Incorrect) == 44);
static_assert(offsetof(TRN_RESULTS, Total) == 48);
static_assert(offsetof(TRN_RESULTS, TimeExp) == 52);
static_assert(offsetof(TRN_RESULTS, Pauses) == 56);
static_assert(offsetof(TRN_RESULTS, Repetitions) == 60);
static_assert(offsetof(TRN_RESULTS, Corrections) == 64);
static_assert(offsetof(TRN_RESULTS, Score) == 68);
static_assert(offsetof(TRN_RESULTS, MinTime) == 72);
static_assert(offsetof(TRN_RESULTS, MaxTime) == 76);
static_assert(offsetof(TRN_RESULTS, MeanTime) == 80);
static_assert(offsetof(TRN_RESULTS, Script) == 84);
static_assert(offsetof(TRN_RESULTS, Props) == 88);
static_assert(offsetof(TRN_RESULTS, Percent) == 96);
static_assert(offsetof(TRN_RESULTS, UsrBreak) == 104);

// Runs inside ShowExerForm, exactly once for each training, while the window closes. The record is
// reset as soon as it returns: copy what you keep.
using ResultsCallback = void (*)(TRN_RESULTS& results);
