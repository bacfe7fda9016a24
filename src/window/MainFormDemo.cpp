// For the operator: a demonstration that builds sentences with the trainee's own moves, and three
// boxes that tell the state of the board.
#include "engine/Conversions.h"
#include "window/MainForm.h"

namespace {

using Window = TVerboTileMainForm;

// In milliseconds; the last two at the slow tempo.
constexpr int kFirstStepDelay = 400;
// Divided by 3 * Speed in whole numbers, so one step lasts 466, 233 or 155 ms at a Speed of 1, 2
// or 3.
constexpr int kThreeSteps = 1400;
// Divided by Speed alone: 5600, 2800 or 1866 ms to read the sentence before the next one is dealt.
constexpr int kFinishedSentenceDelay = 5600;

// The texts of columns 0 to count - 1, each followed by `after`.
AnsiString Listed(int count, const char* after, const std::function<AnsiString(int)>& text) {
    // `after` also follows the last text, so a list ends with its separator; a count of 0 gives an
    // empty string.
    AnsiString list;
    for (int col = 0; col < count; ++col) list += text(col) + after;
    return list;
}

template <class Code>
AnsiString Codes(const std::array<Code, Window::kColumns>& codes) {
    return Listed(Window::kColumns, " ",
                  [&](int col) { return IntToAnsi(static_cast<int>(codes[col])); });
}

AnsiString LevelField(const CThisScenario& scenario) {
    return "\nPoziom = \t" + IntToAnsi(scenario.Properties.LevelNumber());
}

AnsiString WordCountField(const CThisCwiczenie& task) {
    return "\nSłow = \t\t[ "_pl + IntToAnsi(task.GetTileCount(0)) + "  ]";
}

AnsiString DescribeTask(CThisScenario& scenario) {
    const CThisCwiczenie& task = scenario.Exercise;
    const auto word = [&](int col) { return task.GetWord(col); };
    const auto tileWord = [&](int col) { return IntToAnsi(task.GetTileWord(0, col)); };

    AnsiString text = LevelField(scenario);
    text += "\nLosowane = \t" + scenario.DrawnMap();
    text += "\nZdanie = \t" + Listed(Window::kColumns, " ", word);
    text += "\nObrazek = \t" + task.GetPicture1Name();
    text += "\nObrazek = \t" + task.GetPicture2Name();
    // Stops at the tile count, whereas the line Zdanie runs through all kColumns, used or not.
    text += "\nCzęści = \t"_pl + Listed(task.GetTileCount(0), " ", word);
    text += WordCountField(task);
    text += "\nStatus = \t" + Codes(task.SlotKind[0]) + "\t\t" + Codes(task.SlotStatus) + "\t\t" +
            Listed(Window::kColumns, " ", tileWord);
    return text + "\n\t\t" + Codes(task.SlotKind[1]) + "\t\t\t\t\n\t\t";
}

AnsiString DescribePictures(const Window& window) {
    const CThisCwiczenie& task = window.Scenario.Exercise;
    AnsiString text = LevelField(window.Scenario) + WordCountField(task) + "\napLabel->Tag = \t\n";
    for (const Row row : {Row::Pool, Row::Sentence}) {
        const auto tag = [&](int col) { return IntToAnsi(window.Slot(row, col).Label.Tag); };
        text += "\n" + Listed(Window::kColumns, "\t", tag) + "\n";
    }
    // A letter other than R or C adds nothing, so this list can show fewer entries than there are
    // markers.
    const auto kind = [&](int picture) {
        const char letter = task.GetMarkerChar(picture);
        return letter == 'R' ? "[R] " : letter == 'C' ? "[C] " : "";
    };
    return text + "\nRodzaje = \t" + Listed(task.GetMarkerCount(), "", kind);
}

AnsiString DescribePool(const Window& window) {
    const auto place = [&](int col) {
        const TBounds label = window.Slot(Row::Pool, col).Label.Bounds();
        return "(" + IntToAnsi(label.Left) + ", " + IntToAnsi(label.Top) + "); \t[" +
               IntToAnsi(label.Width) + " x " + IntToAnsi(label.Height) + "]";
    };
    return "Położenie i rozmiar pól:\n"_pl + Listed(Window::kColumns, "\n", place);
}

}  // namespace

// Hands the window from the one-second timer to TimerTics, whose first tick, 400 ms later, deals a
// new sentence. StopDemo undoes the same three things: both timers and the state.
void TVerboTileMainForm::StartDemo() {
    TimerTics->SetInterval(kFirstStepDelay);
    TimerTics->SetEnabled(true);
    TimerSec->SetEnabled(false);
    DemoStep = DemoAction::NextSentence;
    Exercise().State = esDemo;
}

// The trainee goes on with the task that is on the board.
void TVerboTileMainForm::StopDemo() {
    TimerTics->SetEnabled(false);
    TimerSec->SetEnabled(true);
    Exercise().State = esWorking;
    SentenceFrame().Hide();
}

void TVerboTileMainForm::TimerTicsTimer(TComponent* /*sender*/) {
    // The clock is drawn before the progress grows, so the first tick after a reset to 0 shows it
    // full. With 4 tiles each tick takes off 1 / (5 * 4) = 0.05.
    ControlBar->SetClockFraction(1 - DemoProgress);
    DemoProgress += 1.0F / static_cast<float>((TileCount() + 1) * 4);
    switch (DemoStep) {
        // FormKeyDown sets this step on a key press, and the demonstration ends here at the next
        // tick. The return also leaves builtByDemo_ as the last real step set it.
        case DemoAction::Stop: return StopDemo();
        case DemoAction::NextSentence: DemoNextSentence(); break;
        case DemoAction::Insert: DemoInsert(); break;
        case DemoAction::Shift: DemoShift(); break;
    }
    // Worked out afresh after each step: true as soon as no empty slot is left in the sentence.
    builtByDemo_ = !FindInRow(Row::Sentence, Toward::Right, Holds(IsEmpty));
}

void TVerboTileMainForm::DemoNextSentence() {
    DemoStep = DemoAction::Insert;
    // The second timer must stay off here, so that TimerTics alone drives the demonstration.
    if (StartTask()) TimerSec->SetEnabled(false);

    const int level = Settings().LevelNumber();
    // The exchange stores the new level and compares the old one with it. On a change the count
    // restarts, and the increment below makes this sentence number 1 of its level.
    if (std::exchange(DemoLevel, level) != level) DemoLevelCount = 0;
    ControlBar->SetInfoValue(InfoRow::Level, IntToAnsi(DemoLevel));
    // In a demonstration this row counts all sentences shown, and the row Failed those shown at
    // the present level.
    ControlBar->SetInfoValue(InfoRow::Correct, IntToAnsi(++DemoTotalCount));
    ControlBar->SetInfoValue(InfoRow::Failed, IntToAnsi(++DemoLevelCount));
    ControlBar->SetInfoValue(InfoRow::LevelNumber, IntToAnsi(DemoLevel));
    TimerTics->SetInterval(kThreeSteps / (3 * Speed));
}

// Placing a word takes two ticks: one brings the cursor to a pool tile, the next inserts it into
// the first empty slot. A word that lands in the wrong column is handed to DemoShift.
void TVerboTileMainForm::DemoInsert() {
    if (Selected().InRow == Row::Pool && TileCount() > 0) {
        InsertWord();
        if (!IsCursorWordRight()) DemoStep = DemoAction::Shift;
        return;
    }
    CursorFirst();
    if (FindInRow(Row::Pool, Toward::Right, Holds(IsSelectable))) return;

    // Nothing selectable is left in the pool, so the sentence stands framed for the long delay.
    // DemoNextSentence then brings the short interval back.
    DemoStep = DemoAction::NextSentence;
    DemoProgress = 0;
    TimerTics->SetInterval(kFinishedSentenceDelay / Speed);
    FrameSentence(true);
    SentenceFrame().Show();
    HideCursorFrame();
}

// All words placed so far are right, so a new word's place is never to its left.
void TVerboTileMainForm::DemoShift() {
    // ShiftRight carries the word over filled slots to the next empty one. It answers false when
    // there is none or the tile may not move, and then the cursor goes on to another tile.
    if (Selected().InRow == Row::Pool || !ShiftRight()) CursorNext();
    if (IsCursorWordRight()) {
        DemoStep = IsSentenceRight() ? DemoAction::NextSentence : DemoAction::Insert;
    }
    ShowWorkingTimes();
}

// Reads the pending column, which CarryTo sets to the target, so straight after a move it names
// the slot where the word has landed.
bool TVerboTileMainForm::IsCursorWordRight() const { return IsWordRight(Exercise().GetNextCol()); }

// Looks for a counterexample: a column for which the task has a word but whose slot is not right.
// Columns without a word do not count against the sentence.
bool TVerboTileMainForm::IsSentenceRight() const {
    return !FindInRow(Row::Sentence, Toward::Right, [this](SlotPos pos) {
        return !Exercise().GetWord(pos.Col).empty() && !IsWordRight(pos.Col);
    });
}

// All three texts are made first: the training goes on beneath the boxes.
void TVerboTileMainForm::ShowDiagnostics() {
    for (const AnsiString& text :
         {DescribeTask(Scenario), DescribePictures(*this), DescribePool(*this)}) {
        MessageDlg(text, mtInformation, mbCancel);
    }
}
