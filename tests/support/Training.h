// Plays trainings through the module's exports, on virtual time and with real input.
#pragma once

#include <vector>

#include "settings/PanelCont.h"
#include "support/Archives.h"
#include "support/Sandbox.h"
#include "support/User.h"
#include "verbotile/Module.h"
#include "window/MainForm.h"

using Words = std::vector<AnsiString>;

class Training : public Sandbox {
public:
    Training();
    ~Training();

    // Initialises the module on that data file, and answers what it answered.
    int Load(const std::string& archive);

    // Runs the script while the window is open, then closes it unless the script has.
    int Play(const Script& script);
    // The same, from the first task on.
    int Work(const Script& script);

    static TVerboTilePanelForm& Panel() { return *GetPropFormAddress(); }
    static TVerboTileMainForm& Window() { return *GetExerFormAddress(); }
    static CThisCwiczenie& Task() { return Window().Scenario.Exercise; }
    static ControlPanel& Bar() { return *Window().ControlBar; }
    static BoardSlot Pool(int col) { return Window().Slot(Row::Pool, col); }
    static BoardSlot Sentence(int col) { return Window().Slot(Row::Sentence, col); }
    static int Tiles() { return Task().GetTileCount(0); }
    static bool Closing() { return Window().ModalResult() != mrNone; }

    static Words Captions(Row row);
    static SlotPos CursorSlot();
    // The feedback word on the bar, or "".
    static AnsiString FeedbackWord();
    // Line 1, unless the play area hides it.
    static AnsiString Message();

    // Both answer the number of seconds that it took, at most an hour.
    int TickUntil(ExerciseState state);
    int TickUntilClosing();
    void Tick(int seconds = 1) { Clock.Advance(1000LL * seconds); }
    // Long enough after the previous key for the cursor's lock to have ended.
    void Arrow(int key);

    // With the mouse, into the first empty slots.
    static void Build(const Words& words);
    // The current order of the task's words.
    static Words RightOrder();
    // Builds the words, declares them done and waits for the verdict.
    void Answer(const Words& words);

    static inline std::vector<TRN_RESULTS> Delivered;
};
