/*
 * Condenses a training's results in steps: single answers gather in SeriesResults, closing a
 * series turns them into one scored summary, and ComputeTotals folds the summaries into
 * RunResults. An open series is not in the totals, so it has to be closed first.
 */
#include "engine/BaseScenario.h"

#include <algorithm>

#include "engine/Parlist.h"
#include "engine/Results.h"

namespace {

// The results are worth a second try at the clock.
TDateTime ReadClock() {
    try {
        return Now();
    } catch (const std::exception&) {
        return Date() + Time();
    }
}

}  // namespace

void CBaseScenario::RestartRun() {
    BaseExercise.Reset();
    StartTime = Now();
    PauseTime = 0;
    Decision = LevelDecision::None;
}

void CBaseScenario::Reset() {
    SeriesResults.clear();
    SeriesSummaries.clear();
    RestartRun();
}

// Leaves the collected series alone, just as Reset leaves RunResults; clearing everything takes
// both.
void CBaseScenario::ResetSession() {
    RestartRun();
    ResetResults(RunResults);
}

void CBaseScenario::AddPauseTime(TDateTime span, CBaseAktualneCw& exercise) {
    PauseTime += span;
    exercise.AddPauseTime(span);
}

void CBaseScenario::CountAnswers(int& correct, int& incorrect) const {
    correct = static_cast<int>(std::ranges::count_if(SeriesResults, &CWyniki::IsCorrect));
    incorrect = static_cast<int>(SeriesResults.size()) - correct;
}

TRN_RESULTS CBaseScenario::SeriesSummary() const { return SummarizeSeries(SeriesResults); }

void CBaseScenario::CloseSeries() {
    if (SeriesResults.empty()) return;
    TRN_RESULTS summary = SeriesSummary();
    summary.Score = SeriesScore(summary);
    SeriesSummaries.push_back(summary);
    SeriesResults.clear();
}

bool CBaseScenario::EndOfSeries(int levelCount, CBaseProperties& properties) {
    // Taken before CloseSeries, which empties the answers it is computed from.
    const TRN_RESULTS series = SeriesSummary();
    const double percent = series.Total == 0 ? 0 : series.Correct * 100.0 / series.Total;
    CloseSeries();

    // The margin of one lets a near miss rise: with a threshold of 80, 23 right of 29 (79.3 %) is
    // enough, 15 of 19 (78.9 %) is not.
    if (percent > properties.PoziomWyzszy - 1.0) {
        Decision = LevelDecision::Up;
        return properties.LevelUp(levelCount);
    }
    // An empty series counts as 0 percent and falls too, unless the threshold is 0, which never
    // lowers the level.
    if (percent < properties.PoziomNizszy) {
        Decision = LevelDecision::Down;
        return properties.LevelDown();
    }
    Decision = LevelDecision::Stay;
    return true;
}

void CBaseScenario::ComputeTotals() {
    for (const TRN_RESULTS& series : SeriesSummaries) AccumulateResults(RunResults, series);
    if (!SeriesSummaries.empty()) {
        const auto count = static_cast<float>(SeriesSummaries.size());
        RunResults.MeanTime /= count;
        RunResults.Score /= count;
    }
    // Emptied so that another call with no newly closed series refreshes only the times and the
    // settings.
    SeriesSummaries.clear();

    RunResults.PauseTime = PauseTime;
    RunResults.CzasPracy = ReadClock() - StartTime;

    ParList settings;
    if (SettingsPanel) GetControlValues(*SettingsPanel, settings);
    AnsiString text;
    ParListToText(settings, text);
    RunResults.Props = TTextHandle(std::move(text));
}
