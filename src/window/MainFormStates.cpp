// The state machine that leads through a training, one tick a second.
#include <algorithm>

#include "engine/Conversions.h"
#include "engine/Mytime.h"
#include "window/MainForm.h"
#include "window/Sounds.h"

namespace {

// TickPleaseCorrect compares the count with this value to know its first tick, so the state must
// be entered with exactly this number.
constexpr int kPleaseCorrectCountdown = 2;
// Divided by Speed to 30, 15 or 10, which makes 31, 16 or 11 ticks of waiting.
constexpr int kConfirmCountdown = 30;

// When a task's time is up, the clock runs down once more, quickly.
constexpr int kTimeUpSteps = 50;
// Fifty steps of 15 ms take about 750 ms, so the clock is down well before TickTaskTimeUp has had
// its five seconds.
constexpr int kTimeUpInterval = 15;

TDateTime Minutes(int minutes) { return SecondsToTime(minutes * 60); }

const char* LevelMessage(LevelDecision decision) {
    switch (decision) {
        case LevelDecision::Up: return "Następne zadania będą trudniejsze."_pl;
        case LevelDecision::Down: return "Następne zadania będą łatwiejsze."_pl;
        default: return "Proszę poćwiczyć podobne zadania."_pl;
    }
}

}  // namespace

// State and count are set together, so a new state does not run on what the last one left of its
// count.
void TVerboTileMainForm::EnterState(ExerciseState state, int countdown) {
    Exercise().State = state;
    Exercise().Countdown = countdown;
}

// A count of n lasts n + 1 ticks.
bool TVerboTileMainForm::CountdownExpired() { return --Exercise().Countdown < 0; }

// Each tick serves the one state that holds when it comes; a state entered during a tick gets its
// first turn a second later.
void TVerboTileMainForm::TimerSecTimer(TComponent* /*sender*/) {
    switch (Exercise().State) {
        case esIntro: return TickIntro();
        case esWorking: return TickWorking();
        // Pauses are measured by counting ticks, one second each, and the net times later leave
        // them out.
        case esPaused: return Scenario.AddPauseTime(SecondsToTime(1), Exercise());
        case esChecking: return CheckArrangement();
        case esSentenceFrame: return TickSentenceFrame();
        case esErrorMarks: return TickErrorMarks();
        case esPleaseCorrect: return TickPleaseCorrect();
        case esTaskTimeUp: return TickTaskTimeUp();
        case esAnswerShown: return TickAnswerShown();
        case esWaitConfirm: return TickWaitConfirm();
        case esMessage: return TickMessage();
        case esLevelMessage: return TickLevelMessage();
        case esTrainingEnd: return TickTrainingEnd();
        case esTrainingTimeUp: return TickTrainingTimeUp();
        // TimerTics leads the demonstration, so a second's tick has nothing to do here.
        case esDemo: return;
    }
}

void TVerboTileMainForm::TimerOpoznienieTimer(TComponent* /*sender*/) {
    // One timer has two uses. In esTaskTimeUp it runs the clock down step by step; in any other
    // state its first tick only releases the cursor lock.
    if (InState(esTaskTimeUp)) Exercise().AddTicks(1);
    if (!InState(esTaskTimeUp) || Exercise().GetTicks() > kTimeUpSteps) {
        return TimerOpoznienie->SetEnabled(false);
    }
    TimeUpFraction = static_cast<float>(TimeUpFraction - 1.0 / kTimeUpSteps);
    ControlBar->SetClockFraction(TimeUpFraction);
}

void TVerboTileMainForm::TickIntro() {
    if (!CountdownExpired()) return;
    Line1().SetCaption("");
    Line2().SetCaption("");
    PCenter->Show();
    StartTask();
}

void TVerboTileMainForm::TickWorking() {
    // Once the training's time is up, the trainee may finish the task at leisure.
    if (!TrainingTimeExceeded()) {
        const int minutes = Settings().CzasReakcji;
        const TDateTime used = TaskTime();
        // With 2 minutes allowed and 30 seconds used, the clock stands at 1 - 30 / 120 = 0.75.
        ControlBar->SetClockFraction(
            static_cast<float>(1 - TimeToSeconds(used) / (minutes * 60.0)));
        // The state may change here, yet the rest of the tick still brings the figures on the bar
        // up to date.
        if (Exceeds(used, Minutes(minutes))) BeginTaskTimeUp();
    }

    int correct = 0;
    int incorrect = 0;
    Scenario.CountAnswers(correct, incorrect);
    ShowWorkingTimes();
    ControlBar->SetInfoValue(InfoRow::Level, IntToAnsi(Settings().LevelNumber()));
    ControlBar->SetInfoValue(InfoRow::Correct, IntToAnsi(correct));
    ControlBar->SetInfoValue(InfoRow::Failed, IntToAnsi(incorrect));
    ControlBar->SetInfoValue(InfoRow::LevelNumber, IntToAnsi(Settings().LevelNumber()));
}

void TVerboTileMainForm::TickSentenceFrame() {
    const bool over = CountdownExpired();
    SentenceFrame().SetVisible(!over);
    if (over) EndVerdict(/*returnWrongWords=*/false);
}

void TVerboTileMainForm::TickErrorMarks() {
    if (CountdownExpired()) EndVerdict(/*returnWrongWords=*/true);
}

// Three ways lead on: a correct sentence goes to an empty message that passes at the next tick,
// used-up corrections lead to the answer, and otherwise the trainee may correct.
void TVerboTileMainForm::EndVerdict(bool returnWrongWords) {
    if (Exercise().AllCorrect) return ShowBigMessage("", 0);
    // The failure is counted before the comparison. With 2 corrections allowed, the first two
    // failures let the trainee try again, and the third makes 3 > 2 and shows the answer.
    if (Exercise().AddCorrection().GetCorrections() > Settings().LiczbaPoprawek) {
        return ShowCorrectAnswer(kAnswerCountdown);
    }

    ControlBar->ShowFeedback(Feedback::PleaseCorrect);
    EnterState(esPleaseCorrect, kPleaseCorrectCountdown);
    for (int col = 0; returnWrongWords && col < TileCount(); ++col) {
        if (Exercise().SlotStatus[col] != Verdict::Wrong) continue;
        // ReturnWord takes back whatever is selected, so each wrong word is selected first,
        // without showing the cursor there.
        SetSelected({Row::Sentence, col});
        ReturnWord();
    }
    // Done after the loop, because each ReturnWord shows the cursor's frame on the pool slot it
    // has filled.
    ForEachSlot([](const BoardSlot& slot, SlotPos) { slot.Mark(kCursorColor, false); });
}

// Ends by moving the start time back by the pauses already taken, since TaskTime subtracts them.
// With 20 seconds of pause the start lies 20 seconds ago, and the net time begins at 0.
void TVerboTileMainForm::TickPleaseCorrect() {
    // Tested before CountdownExpired lowers the count, so the sound is heard once, at the first
    // tick.
    if (Exercise().Countdown == kPleaseCorrectCountdown) Sound(kPleaseCorrectSound);
    if (!CountdownExpired()) return;

    // The correction gets the whole task time again.
    Exercise().SetStartTime(Time() - Exercise().GetPauseTime());
    ControlBar->SetClockFraction(1);
    Line1().SetCaption("");
    Line2().SetCaption("");
    Exercise().State = esWorking;
    ControlBar->RestoreControls(true);
    CursorFirst();
}

void TVerboTileMainForm::BeginTaskTimeUp() {
    Exercise().TimedOut = 1;
    SettleTask();
    HideCursorFrame();
    // The count starts at 1 because TickTaskTimeUp counts upwards and takes 0 for the end.
    EnterState(esTaskTimeUp, 1);
    Line1().SetCaption("");
    TimeUpFraction = 1;
    // Borrows the timer of the cursor lock at a much quicker pace; TickTaskTimeUp puts the usual
    // interval back before it leaves the state.
    TimerOpoznienie->SetInterval(kTimeUpInterval);
    TimerOpoznienie->SetEnabled(true);
}

// Five ticks at any tempo, with the count at 1, 2, 3, 4 and 0.
void TVerboTileMainForm::TickTaskTimeUp() {
    // A reference, so the steps below change the exercise's own count; CountdownExpired is not
    // used in this state.
    int& count = Exercise().Countdown;
    if (count == 0) {
        TimerOpoznienie->SetEnabled(false);
        TimerOpoznienie->SetInterval(kCursorLockInterval);
        return ShowCorrectAnswer(kAnswerCountdown);
    }
    if (count == 1) Sound(kTimeUpSound);
    ControlBar->ShowFeedback(Feedback::TimeUp);
    count = (count + 1) % 5;
}

void TVerboTileMainForm::TickAnswerShown() {
    if (!CountdownExpired()) return;
    ControlBar->ShowFeedback(Feedback::Nothing);
    ControlBar->SetButtonVisible(true, "PGotowe");
    EnterState(esWaitConfirm, kConfirmCountdown / Speed);
}

void TVerboTileMainForm::TickWaitConfirm() {
    // Without a confirmation the training goes on by itself when the count runs out.
    if (CountdownExpired()) ShowBigMessage("", 0);
}

void TVerboTileMainForm::TickMessage() {
    if (!CountdownExpired()) return;
    // Comes before the news of a level, so a training that is over shows only its closing line.
    // NextTask is not reached on this way, hence the result is stored here.
    if (TrainingTimeExceeded()) {
        StoreTaskResult();
        ShowLine("MINĄŁ CZAS TRENINGU"_pl);
        EnterState(esTrainingTimeUp, kMessageCountdown / Speed);
        // From here on even Escape is ignored, until TickTrainingTimeUp closes the window.
        KeysBlocked = true;
    } else if (Settings().InformacjaZmianyPoziomu && Scenario.Decision != LevelDecision::None) {
        // Taking the decision out resets it to None, so the same change is not announced again
        // after the next task.
        ShowLine(LevelMessage(std::exchange(Scenario.Decision, LevelDecision::None)));
        EnterState(esLevelMessage, kMessageCountdown / Speed);
    } else {
        NextTask();
    }
}

void TVerboTileMainForm::TickLevelMessage() {
    Exercise().AddPauseTime(SecondsToTime(1));  // reading the message is no part of the answer
    if (CountdownExpired()) NextTask();
}

void TVerboTileMainForm::BeginTrainingEnd() {
    StoreTaskResult();
    // Escape may come during a demonstration, which has the second timer switched off. Without
    // switching it on again the closing countdown would never run.
    TimerTics->SetEnabled(false);
    TimerSec->SetEnabled(true);
    ShowLine("KONIEC TRENINGU");
    Line2().SetCaption("");
    EnterState(esTrainingEnd, kMessageCountdown / Speed);
}

void TVerboTileMainForm::TickTrainingEnd() {
    if (!CountdownExpired()) return;
    Exercise().State = esWorking;
    Close();
}

void TVerboTileMainForm::TickTrainingTimeUp() {
    if (CountdownExpired()) Close();
}

// Acts only in esPaused and esWorking. State, count and first line are kept in the exercise on the
// way in and put back on the way out.
void TVerboTileMainForm::TogglePause() {
    CThisCwiczenie& exercise = Exercise();
    if (InState(esPaused)) {
        SummaryPanel->Hide();
        EnterState(exercise.SavedState, exercise.SavedCountdown);
        Line1().SetCaption(exercise.GetText());
        PCenter->Show();
        ControlBar->RestoreControls(false);
    } else if (InState(esWorking)) {
        TRN_RESULTS summary = Scenario.SeriesSummary();
        summary.LevelStart = StartLevel;
        summary.LevelStop = Settings().LevelNumber();  // the series knows it only after an answer
        summary.CzasPracy = WorkingTime();             // of the whole training, as on the bar
        SummaryPanel->ShowResults(summary, TrainingLimit());
        SummaryPanel->BringToFront();

        // The state changes only after the summary has been shown. Should that throw, FormKeyDown
        // catches it and the trainee simply goes on working, with no pause counted.
        ++exercise.Pauses;
        exercise.SavedState = std::exchange(exercise.State, esPaused);
        exercise.SavedCountdown = exercise.Countdown;
        // Must come before ShowLine, which overwrites the caption that is to return after the
        // pause.
        exercise.SetText(Line1().Caption());
        ShowLine("PAUZA");
    }
}

int TVerboTileMainForm::MessageFontSize() const {
    // The tighter side decides: 1920 x 1080 gives the smaller of 45 and 60, so 45.
    return std::min(ClientHeight() / 24, ClientWidth() / 32);
}

// Leaves nothing on the screen but this line.
void TVerboTileMainForm::ShowLine(const AnsiString& text) {
    PCenter->Hide();
    ControlBar->ShowFeedback(Feedback::Nothing);
    // Font and text are set before the line is moved, because centring uses its width.
    Line1().SetFontSize(MessageFontSize());
    Line1().SetCaption(text);
    Line1().MoveTo(ClientWidth() / 2 - Line1().Width() / 2, ClientHeight() / 3);
}

void TVerboTileMainForm::ShowBigMessage(const AnsiString& text, int baseCountdown) {
    ShowLine(text);
    ControlBar->SetClockFraction(1);
    EnterState(esMessage, baseCountdown / Speed);
}

void TVerboTileMainForm::ShowWorkingTimes() {
    const TDateTime worked = WorkingTime();
    ControlBar->SetInfoValue(InfoRow::TimeWorked, TimeToStr(worked));
    ControlBar->SetInfoValue(InfoRow::TimeLeft, TimeLeftText(TrainingLimit(), worked));
}

// As the trainee is told it: without a limit, an hour.
TDateTime TVerboTileMainForm::TrainingLimit() const {
    // Only what is shown is capped: a training of 90 minutes is told as 60, but
    // TrainingTimeExceeded still compares with 90.
    return Minutes(std::min(Settings().CzasTreningu, 60));
}

TDateTime TVerboTileMainForm::WorkingTime() const {
    return NetTimeSince(RunStart, Scenario.GetPauseTime());
}

TDateTime TVerboTileMainForm::TaskTime() const {
    return NetTimeSince(Exercise().GetStartTime(), Exercise().GetPauseTime());
}

bool TVerboTileMainForm::TrainingTimeExceeded() const {
    // Counts from the scenario's start, not from RunStart as WorkingTime does. After 35 minutes
    // with 4 of pause, 31 exceeds a limit of 30.
    return Exceeds(Now() - Scenario.GetStartTime() - Scenario.GetPauseTime(),
                   Minutes(Settings().CzasTreningu));
}

// Every way out of a task comes by here, so a settled task is stored once and no other ever is.
void TVerboTileMainForm::StoreTaskResult() {
    // Reads and clears the flag in one step, so a second call for the same task returns here.
    if (!std::exchange(resultDue_, false)) return;
    const CThisCwiczenie& exercise = Exercise();
    // EndVerdict counts one failure beyond the limit before it shows the answer, so a count of 3
    // with 2 allowed is stored as 2. An answer time below one second is stored as one second.
    Scenario.AddResult({
        .Pauses = exercise.Pauses,
        .Corrections = std::min(exercise.GetCorrections(), Settings().LiczbaPoprawek),
        .PauseTime = exercise.GetPauseTime(),
        .AnswerTime = std::max(TaskTime(), SecondsToTime(1)),
        .IsCorrect = exercise.AllCorrect,
        .TimedOut = exercise.TimedOut,
        .LevelNo = Settings().LevelNumber(),
    });
}

void TVerboTileMainForm::NextTask() {
    // The result is read from the exercise on the board, so it has to be stored before StartTask
    // begins another.
    StoreTaskResult();
    PCenter->Show();
    StartTask();
}
