// The task in progress, as every module of the family keeps it: where the window's state machine
// stands, and the task's counts and times.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

enum ExerciseState : std::int32_t {
    esWorking = 0,          // the trainee arranges the tiles
    esPaused = 1,           // the summary is shown
    esSentenceFrame = 2,    // the verdict, as one frame around the sentence
    esErrorMarks = 3,       // the verdict, as frames around the wrong words
    esMessage = 4,          // between two tasks
    esChecking = 5,         // the sentence is declared done
    esAnswerShown = 6,      // the right order has just appeared
    esTaskTimeUp = 7,       // the task's time has run out
    esTrainingEnd = 8,      // the window is about to close
    esWaitConfirm = 9,      // the right order stays until it is confirmed
    esIntro = 10,           // the instruction is shown
    esPleaseCorrect = 11,   // a correction is asked for
    esTrainingTimeUp = 12,  // the training's time has run out
    esLevelMessage = 15,    // a level decision is announced
    esDemo = 20,            // the demonstration is about to begin
};

class CBaseAktualneCw {
public:
    // Also starts the task's clock.
    void Reset() { *this = {}; }

    const AnsiString& GetText() const { return Text; }
    void SetText(const AnsiString& text) { Text = text; }

    TDateTime GetStartTime() const { return StartTime; }
    void SetStartTime(TDateTime time) { StartTime = time; }
    TDateTime GetPauseTime() const { return PauseTime; }
    void AddPauseTime(TDateTime span) { PauseTime += span; }

    int GetCorrections() const { return Corrections; }
    CBaseAktualneCw& AddCorrection() {
        ++Corrections;
        return *this;
    }

    int GetTicks() const { return Ticks; }
    void AddTicks(int count) { Ticks += count; }

    ExerciseState State = esWorking;
    int TimedOut = 0;
    int Countdown = 0;  // ticks left in the state
    int Pauses = 0;
    ExerciseState SavedState = esWorking;  // both kept during a pause
    int SavedCountdown = 0;
    bool AllCorrect = false;  // the verdict of the last check
    bool SpareFlag = false;
    int SpareValue = 0;

private:
    int Corrections = 0;           // wrong answers so far
    int Ticks = 0;                 // steps of the time-up animation
    TDateTime StartTime = Time();  // a time of day
    TDateTime PauseTime = 0;
    AnsiString Text;  // the first message line, kept during a pause
};
