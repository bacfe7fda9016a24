// Judging the sentence, showing the verdict, and showing the right order.
#include <algorithm>

#include "window/MainForm.h"
#include "window/Sounds.h"

// While a confirmation is awaited, the same action ends the wait through an empty message with no
// countdown. In other states except esWorking it does nothing, so a second press during the check
// has no effect.
void TVerboTileMainForm::FinishArrangement() {
    if (InState(esWaitConfirm)) return ShowBigMessage("", 0);
    if (!InState(esWorking)) return;
    HideCursorFrame();
    // A whole-number division: 1 at tempo 1, and 0 at tempos 2 and 3.
    EnterState(esChecking, 1 / Speed);
    ControlBar->ShowFeedback(Feedback::Nothing);
}

// The first order that matches wins. When none does, the words keep their verdicts against the
// last one.
void TVerboTileMainForm::CheckArrangement() {
    if (!CountdownExpired()) return;
    CThisCwiczenie& exercise = Exercise();
    exercise.AllCorrect = false;
    int candidate = 0;
    for (int order = 0; order < CCwVerboTile::kMaxVariants && !exercise.AllCorrect; ++order) {
        exercise.SetVariant(order);
        exercise.AllCorrect = JudgeAgainstCurrentOrder();
        // Remembers the last order that has a first word, as later ones may be empty. A full match
        // has one too, so after the loop the matching order becomes the current one again.
        if (TileCount() > 0 && !exercise.GetWord(0).empty()) candidate = order;
    }
    exercise.SetVariant(candidate);
    // The outcome is final once the sentence is right or the corrections are used up. With 0
    // corrections allowed, the first wrong verdict already settles the task.
    if (exercise.AllCorrect || exercise.GetCorrections() >= Settings().LiczbaPoprawek) SettleTask();

    // With both settings on, the error marks are put up first and the sentence frame's state is
    // entered after them, so the later call decides the state.
    if (Settings().Analiza) BeginErrorMarks();
    if (Settings().Detekcja) BeginSentenceFrame();
}

// By the current order; a place where that has no word is never right.
bool TVerboTileMainForm::IsWordRight(int col) const {
    // Just the caption is trimmed, so the words of an order must come without outer blanks to
    // match.
    const AnsiString& expected = Exercise().GetWord(col);
    return !expected.empty() && expected == Trim(Slot(Row::Sentence, col).Label.Caption());
}

bool TVerboTileMainForm::JudgeAgainstCurrentOrder() {
    bool allRight = true;
    for (int col = 0; col < TileCount(); ++col) {
        const bool right = IsWordRight(col);
        // This counts the real match, not the excuse below: a given word that differs from the
        // order is marked right, yet the order as a whole does not match.
        allRight = allRight && right;
        // Skipping keeps the status from an earlier order, so an empty order does not wipe the
        // verdicts.
        if (Exercise().GetWord(col).empty()) continue;
        // An order may begin with another word, but the trainee is not to blame for the given one.
        const bool excused = IsGiven(Kind({Row::Sentence, col}));
        Exercise().SlotStatus[col] = right || excused ? Verdict::Right : Verdict::Wrong;
    }
    return allRight;
}

void TVerboTileMainForm::BeginSentenceFrame() {
    EnterState(esSentenceFrame, kVerdictCountdown / Speed);
    PlayVerdict();
    FrameSentence(Exercise().AllCorrect);
}

void TVerboTileMainForm::BeginErrorMarks() {
    EnterState(esErrorMarks, kVerdictCountdown / Speed);
    PlayVerdict();
    for (int col = 0; col < TileCount(); ++col) {
        if (Exercise().SlotStatus[col] != Verdict::Wrong) continue;
        Slot(Row::Sentence, col).Mark(clRed, true);
    }
}

// Sound checks the setting for hearing by itself, so the ping and the visible feedback can be
// switched off separately.
void TVerboTileMainForm::PlayVerdict() {
    const bool right = Exercise().AllCorrect;
    right ? PlayRightPing() : PlayWrongPing();
    if (Settings().InformacjaWzrokowa) right ? ShowRightFeedback() : ShowWrongFeedback();
}

void TVerboTileMainForm::PlayRightPing() { Sound(kRightPingSound); }

void TVerboTileMainForm::PlayWrongPing() { Sound(kWrongPingSound); }

// Fits the sentence frame around the row, without showing it.
void TVerboTileMainForm::FrameSentence(bool right) {
    // Starting from the opposite extremes lets the first slot replace both. Taking the furthest
    // edges over the row also covers a sentence that wraps over several lines.
    int top = ClientHeight();
    int bottom = 0;
    int width = 0;
    for (int col = 0; col < TileCount(); ++col) {
        const TBounds slot = Slot(Row::Sentence, col).Bounds();
        top = std::min(top, slot.Top);
        bottom = std::max(bottom, slot.Bottom());
        width = std::max(width, slot.Right());
    }
    // The left side is fixed at 5, so the furthest right edge used as the width ends the frame 5
    // beyond it: slots from 10 to 600 get a frame from 5 to 605.
    SentenceFrame().SetBounds({5, top - 5, width, bottom - top + 10});
    SentenceFrame().SetPenColor(right ? kRightColor : clRed);
    SentenceFrame().SendToBack();
}

// The first order, alone in the middle of the board.
void TVerboTileMainForm::ShowCorrectAnswer(int baseCountdown) {
    CThisCwiczenie& exercise = Exercise();
    EnterState(esAnswerShown, baseCountdown / Speed);
    Sound(kRightOrderSound);
    ControlBar->ShowFeedback(Feedback::RightOrder);
    for (int col = 0; col < kColumns; ++col) {
        const BoardSlot pool = Slot(Row::Pool, col);
        pool.Label.SetCaption("");
        pool.Box.Hide();
        pool.Frame.Hide();
    }
    Divider().Hide();
    HidePictureMarks();  // those that the order places come back

    // The verdicts in SlotStatus stay from the last check, which may have used another order; they
    // decide below which words get a green frame.
    exercise.SetVariant(0);
    const int pictures = exercise.GetMarkerCount();
    RowFlow flow(Metrics(), ClientHeight() / 3, kSentenceGap, pictures != 0);
    int nextPicture = 0;
    for (int col = 0; col < TileCount(); ++col) {
        const BoardSlot slot = Slot(Row::Sentence, col);
        const bool given = col == 0 && Settings().PierwszyElem;
        const bool missed = exercise.SlotStatus[col] != Verdict::Right && !given;
        slot.Mark(kRightColor, Settings().Analiza && missed);
        slot.Label.SetCaption(exercise.GetWord(col));
        slot.Box.Show();

        // The picture index moves on just after a match, so the marker positions must come in
        // rising order of columns.
        if (nextPicture < pictures && exercise.GetMarkerPos(nextPicture) == col) {
            PlacePicture(slot, nextPicture++, flow.Picture());
            SetKind({Row::Sentence, col}, SlotContent::Picture);
        } else {
            slot.Place(flow.Word(exercise.TileWidth[col]));
            slot.Label.Show();
            SetKind({Row::Sentence, col}, SlotContent::Word);
        }
    }

    if (Settings().Detekcja) {
        FrameSentence(true);
        SentenceFrame().Show();
    }
}
