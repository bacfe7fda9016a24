// Keys, clicks and the bar's buttons, and the states in which they act.
#include "bar/TempoDialog.h"
#include "window/MainForm.h"

// The order of the tests decides which keys count. KeysBlocked swallows even Escape; during a
// demonstration any other key at least asks for its end; Escape then acts in every state, before
// the tests that depend on it.
void TVerboTileMainForm::FormKeyDown(TComponent* sender, TKey key, TShiftState shift) {
    if (KeysBlocked) return;
    const bool demonstrating = TimerTics->Enabled();
    if (demonstrating) DemoStep = DemoAction::Stop;
    if (key == VK_ESCAPE) return EscapeKey();

    // These two keys end the demonstration at once instead of at the next tick, and put the cursor
    // on the board for the trainee.
    if (InState(esDemo) && (key == VK_RETURN || key == VK_SPACE)) {
        StopDemo();
        return CursorFirst();
    }
    if (InState(esWaitConfirm) && (key == VK_RETURN || key == 'G')) return PTakClick(sender);
    // `demonstrating` was read before the demonstration could be stopped, so the key that ends it
    // does not also move a tile.
    if (demonstrating || !(InState(esWorking) || InState(esPaused))) return;

    // Comes before KeyboardActs is asked, so the pause key works whatever that answers.
    if (key == VK_PAUSE) {
        try {
            TogglePause();
        } catch (const std::exception&) {
            // A summary that cannot be shown is no reason to disturb the trainee.
        }
    }
    if (!KeyboardActs()) return;

    // The whole shift state is compared, so Ctrl together with another modifier does not count.
    const bool ctrlAlone = shift == TShiftState{.Ctrl = true};
    if (key == VK_MULTIPLY) {
        ChangeTempo();
    } else if (key == VK_F12 && ctrlAlone) {
        // Like the tempo, the boxes can also be called up during a pause; only the keys of
        // WorkingKey need esWorking.
        ShowDiagnostics();
    } else if (InState(esWorking)) {
        WorkingKey(key, ctrlAlone);
    }
}

void TVerboTileMainForm::WorkingKey(TKey key, bool ctrlAlone) {
    switch (key) {
        case VK_UP:
        case VK_DOWN:
        case VK_LEFT:
        case VK_RIGHT: return ArrowKey(key);
        case VK_RETURN:
        case 'G': return FinishArrangement();
        case VK_INSERT:
        case VK_NUMPAD0:
        case 'T': return InsertWord();
        case VK_BACK:
        case VK_DELETE:
        case 'N': return ReturnWord();
        case VK_HOME:
        case VK_END: return CursorHomeEnd(key == VK_END);
        case VK_SPACE: return CursorNextKey();
        case VK_ADD: StartTask(); return;
        case VK_F11:
            if (ctrlAlone) StartDemo();
            return;
        default: return;
    }
}

void TVerboTileMainForm::FormKeyUp(TComponent* /*sender*/, TKey key, TShiftState /*shift*/) {
    // Tab acts when it is released, behind the same two gates as the other keys; SwitchRow looks
    // at the state by itself.
    if (key == VK_TAB && !KeysBlocked && KeyboardActs()) SwitchRow();
}

// The second one closes the window at once.
void TVerboTileMainForm::EscapeKey() {
    // The first Escape stores a settled result and shows the closing line through
    // BeginTrainingEnd. The summary is hidden because the key may come during a pause.
    UsrBreak = true;
    SummaryPanel->Hide();
    if (InState(esTrainingEnd)) return Close();
    BeginTrainingEnd();
}

void TVerboTileMainForm::ChangeTempo() {
    const int tempo = ChooseTempo(ControlBar, Speed);
    // Any other answer leaves the tempo alone. Speed divides delays and countdowns, so a 0 would
    // be a division by zero.
    if (tempo >= 1 && tempo <= 3) Speed = Scenario.Properties.Szybkosc = tempo;
}

// A held key moves the cursor no faster than the eye can follow.
bool TVerboTileMainForm::TakeCursorLock() {
    // The running timer is the lock. Outside esTaskTimeUp its first tick switches it off, so one
    // cursor move is let through per interval.
    if (!InState(esWorking) || TimerOpoznienie->Enabled()) return false;
    TimerOpoznienie->SetEnabled(true);
    return true;
}

void TVerboTileMainForm::ArrowKey(TKey key) {
    if (!TakeCursorLock()) return;
    const bool inSentence = Selected().InRow == Row::Sentence;
    // In the sentence the arrow first tries to carry the word to the next empty slot that way;
    // only when that fails does the cursor move alone. In the pool it only moves the cursor.
    if (key == VK_RIGHT && !(inSentence && ShiftRight())) CursorNext();
    if (key == VK_LEFT && !(inSentence && ShiftLeft())) CursorPrevious();
    if (key == VK_DOWN) CursorDown();
    if (key == VK_UP) CursorUp();
}

void TVerboTileMainForm::CursorNextKey() {
    if (TakeCursorLock()) CursorNext();
}

void TVerboTileMainForm::CursorHomeEnd(bool end) {
    if (InState(esWorking)) end ? CursorLast() : CursorFirst();
}

void TVerboTileMainForm::SwitchRow() {
    // From an empty slot there is no switch, and without a selectable tile in the other row the
    // cursor stays where it is.
    if (!InState(esWorking) || IsEmpty(Kind(Selected()))) return;
    const auto first = FindInRow(OtherRow(Selected().InRow), Toward::Right, Holds(IsSelectable));
    if (first) Select(first);
}

void TVerboTileMainForm::LabelClick(TComponent* sender) {
    if (!InState(esWorking) || !MouseActs()) return;
    // Compares addresses, so the sender must be the very label of a slot in the task's columns;
    // labels beyond the tile count are not found.
    const auto isSender = [&](SlotPos pos) { return &Slot(pos).Label == sender; };
    if (const auto pool = FindInRow(Row::Pool, Toward::Right, isSender)) {
        // A filled slot is selected. A click on an empty one sends the word selected in the
        // sentence back to the first empty pool slot.
        return PoolSlotClicked(Row::Pool, pool->Col);
    }
    const auto clicked = FindInRow(Row::Sentence, Toward::Right, isSender);
    if (!clicked) return;
    if (Selected().InRow == Row::Sentence) {
        MoveInSentence(Row::Sentence, clicked->Col);
    } else {
        PlaceWordAt(Row::Sentence, clicked->Col);
    }
}

void TVerboTileMainForm::PictureClick(TComponent* sender) {
    if (!InState(esWorking) || !MouseActs()) return;
    // Every sender but Image_0 counts as picture 1.
    const int index = sender == Image_0 ? 0 : 1;
    // The picture's index travels in the label's Tag when CarryTo moves a tile, so the search
    // finds the slot where the picture stands now.
    const auto showsIt = [&](SlotPos pos) {
        return Kind(pos) == SlotContent::Picture && Slot(pos).Label.Tag == index;
    };
    for (const Row row : {Row::Pool, Row::Sentence}) {
        if (const auto slot = FindInRow(row, Toward::Right, showsIt)) {
            // The slot found holds a picture and is not empty, so this can select it but never
            // moves another tile onto it.
            return MoveInSentence(row, slot->Col);
        }
    }
}

// Anywhere in the pool's half, a click takes the selected word back.
void TVerboTileMainForm::PCenterClick(TComponent* /*sender*/) {
    if (!InState(esWorking) || !MouseActs()) return;
    // Only the height of the pointer counts: above the divider is the pool's half.
    if (PCenter->PointerPosition().Y < Divider().Top()) ReturnWord();
}

// The button TAK.
void TVerboTileMainForm::PWstawClick(TComponent* /*sender*/) {
    if (MouseActs()) InsertWord();
}

// The button NIE.
void TVerboTileMainForm::PCofnijClick(TComponent* /*sender*/) {
    if (MouseActs()) ReturnWord();
}

// The button GOTOWE.
void TVerboTileMainForm::PTakClick(TComponent* sender) { PGotoweClick(sender); }

void TVerboTileMainForm::PGotoweClick(TComponent* /*sender*/) {
    // The keys that confirm in esWaitConfirm also arrive here through PTakClick, so they too
    // depend on MouseActs.
    if (MouseActs()) FinishArrangement();
}
