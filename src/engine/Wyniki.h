// The result of one finished task.
#pragma once

#include "platform/DateTime.h"

struct CWyniki {
    void Clear() { *this = {}; }

    int Pauses = 0;
    int Corrections = 0;
    TDateTime PauseTime = 0;
    TDateTime AnswerTime = 0;  // without the pauses
    bool IsCorrect = false;
    int TimedOut = 0;
    int LevelNo = 0;  // from 1
    int Spare = 0;
    int Repetitions = 0;
};
