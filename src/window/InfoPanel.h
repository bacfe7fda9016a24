// The summary of the training that is shown while the trainee pauses.
#pragma once

#include "platform/Label.h"
#include "platform/Panel.h"
#include "verbotile/TrnResults.h"

class InfoPanel : public TPanel {
public:
    // It places itself on the screen, just above the control bar.
    explicit InfoPanel(TComponent* owner);

    void ShowResults(const TRN_RESULTS& results, TDateTime plannedTime);

    struct AnswerLine {
        TLabel* Count = nullptr;
        TLabel* Percent = nullptr;
    };

    TLabel* DateValue = nullptr;
    TLabel* WorkingTimeValue = nullptr;
    TLabel* TimeLeftValue = nullptr;
    TLabel* StartLevelValue = nullptr;
    TLabel* CurrentLevelValue = nullptr;
    AnswerLine RightAnswers;
    AnswerLine WrongAnswers;
    AnswerLine TimedOutAnswers;
    TLabel* CorrectionsValue = nullptr;
    TLabel* RepetitionsValue = nullptr;
};
