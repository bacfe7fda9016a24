/*
 * Reduces the tasks of a series to one record and adds such records to a running total.
 * ResetResults sets LevelStart and MinTime high, so that later minimums can lower them.
 * SummarizeSeries leaves the score out, so it has to be filled in from SeriesScore before
 * AccumulateResults adds it up.
 */
#include "engine/Results.h"

#include <algorithm>

#include "engine/Mytime.h"

void ResetResults(TRN_RESULTS& record) {
    TRN_RESULTS fresh;
    fresh.StartStamp = Now();
    fresh.LevelStart = 100;
    fresh.MinTime = 60;
    fresh.HostValue1 = record.HostValue1;
    fresh.HostValue2 = record.HostValue2;
    fresh.Percent = record.Percent;
    fresh.UsrBreak = record.UsrBreak;
    record = fresh;
}

TRN_RESULTS SummarizeSeries(std::span<const CWyniki> tasks) {
    TRN_RESULTS series;
    ResetResults(series);
    if (tasks.empty()) return series;

    series.LevelStart = tasks.front().LevelNo;
    series.LevelStop = tasks.back().LevelNo;
    for (const CWyniki& task : tasks) {
        series.CzasPracy += task.AnswerTime;
        series.PauseTime += task.PauseTime;
        ++(task.IsCorrect ? series.Correct : series.Incorrect);
        ++series.Total;
        series.TimeExp += task.TimedOut;
        series.Pauses += task.Pauses;
        series.Repetitions += task.Repetitions;
        series.Corrections += task.Corrections;
        // A timed-out task counts in the totals above but not in the mean, shortest or longest
        // time.
        if (task.TimedOut != 0) continue;

        const auto seconds = static_cast<float>(TimeToSeconds(task.AnswerTime));
        if (task.IsCorrect) series.MeanTime += seconds;
        series.MinTime = std::min(series.MinTime, seconds);
        series.MaxTime = std::max(series.MaxTime, seconds);
    }
    // The sum holds correct answers only, the divisor all tasks answered in time: 10 s right, 20 s
    // wrong and one time-out give 10 / 2 = 5. The test avoids dividing by zero.
    if (series.Total != series.TimeExp) series.MeanTime /= series.Total - series.TimeExp;
    return series;
}

float SeriesScore(const TRN_RESULTS& series) {
    const auto share = [&](int count, double weight) -> double {
        return static_cast<float>(static_cast<double>(count) / series.Total * weight);
    };
    const double penalty = share(series.Corrections, 0.2) + share(series.TimeExp, 0.8);
    // With 10 tasks, 8 correct, 2 corrections and 1 time-out, the penalty is 0.04 + 0.08 and the
    // score 0.3 / 1.12 * 200, about 53.6.
    return static_cast<float>((share(series.Correct, 1) - 0.5) / (1 + penalty) * 200);
}

void AccumulateResults(TRN_RESULTS& total, const TRN_RESULTS& series) {
    total.CzasPracy += series.CzasPracy;
    total.PauseTime += series.PauseTime;
    total.LevelStart = std::min(total.LevelStart, series.LevelStart);
    // Takes the latest value, so series must be added in the order they were done.
    total.LevelStop = series.LevelStop;
    total.Correct += series.Correct;
    total.Incorrect += series.Incorrect;
    total.Total += series.Total;
    total.TimeExp += series.TimeExp;
    total.Pauses += series.Pauses;
    total.Repetitions += series.Repetitions;
    total.Corrections += series.Corrections;
    total.Score += series.Score;
    total.MeanTime += series.MeanTime;
    total.MinTime = std::min(total.MinTime, series.MinTime);
    total.MaxTime = std::max(total.MaxTime, series.MaxTime);
    if (total.MinTime > total.MaxTime) total.MinTime = 1;
}
