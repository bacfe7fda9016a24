// What the scenarios of all modules share: a training's times, its results series by series, and
// the decision that moves the level after each series.
#pragma once

#include <vector>

#include "engine/BaseAktualneCw.h"
#include "engine/BaseProperties.h"
#include "engine/Wyniki.h"
#include "platform/Panel.h"
#include "verbotile/TrnResults.h"

enum class LevelDecision : char { None = 0, Up = 'N', Down = 'P', Stay = 'C' };

class CBaseScenario {
public:
    // Takes the settings from the settings panel.
    virtual void propertiesFromForm() {}
    virtual int ReturnZero() { return 0; }
    // Draws the next task. False ends the training.
    virtual bool NextItem() { return false; }

    void Reset();
    // At the start of a training.
    void ResetSession();

    TDateTime GetStartTime() const { return StartTime; }
    TDateTime GetPauseTime() const { return PauseTime; }
    // Counts for the training and for the task.
    void AddPauseTime(TDateTime span, CBaseAktualneCw& exercise);

    void AddResult(const CWyniki& result) { SeriesResults.push_back(result); }
    // Of the current series.
    void CountAnswers(int& correct, int& incorrect) const;
    TRN_RESULTS SeriesSummary() const;

    // Scores the current series, if it has tasks, and begins the next.
    void CloseSeries();
    // Closes the series and moves the level. False when it would leave the first or the last.
    bool EndOfSeries(int levelCount, CBaseProperties& properties);
    // Folds the closed series into RunResults, and refreshes its times and its settings text.
    void ComputeTotals();

    CBaseProperties BaseProperties;
    CBaseAktualneCw BaseExercise;
    TRN_RESULTS RunResults;
    TPanel* SettingsPanel = nullptr;
    LevelDecision Decision = LevelDecision::None;  // the last one, until it has been announced

private:
    void RestartRun();

    std::vector<CWyniki> SeriesResults;
    std::vector<TRN_RESULTS> SeriesSummaries;
    TDateTime StartTime = Now();
    TDateTime PauseTime = 0;
};
