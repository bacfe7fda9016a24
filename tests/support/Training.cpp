/*
 * Loads an archive into the module, opens its exercise window and lets a script play in it. The
 * window blocks its caller, so Play queues the script first and the script runs inside the
 * window's event loop. Waiting is done by ticking the virtual clock, never by real time.
 */
#include "support/Training.h"

#include <cstdlib>

#include "platform/Application.h"
#include "platform/Screen.h"

namespace {

// In virtual seconds; it ends a wait for a state that never comes.
constexpr int kPatience = 3600;

}  // namespace

// The list is static, because the callback captures nothing, so results of the previous test must
// be cleared.
Training::Training() { Delivered.clear(); }

Training::~Training() {
    // Runs before the Sandbox base is destroyed, so the forms go while its clock and folder still
    // exist.
    FinalizeScriptForms();
    Screen->SetCursor(crDefault);
}

int Training::Load(const std::string& archive) {
    Write(kDataFile, archive);
    const int result = InitializeScriptForms(Application, Screen);
    SetCallbackFunction([](TRN_RESULTS& results) { Delivered.push_back(results); });
    // A fixed seed makes what is drawn from std::rand repeat from run to run.
    std::srand(1);
    return result;
}

int Training::Play(const Script& script) {
    Settle();
    Meanwhile([&] {
        script();
        CloseWindow(Window());
    });
    return ShowExerForm(7, -8);
}

int Training::Work(const Script& script) {
    return Play([&] {
        TickUntil(esWorking);
        script();
    });
}

Words Training::Captions(Row row) {
    Words captions;
    for (int col = 0; col < Tiles(); ++col) {
        captions.push_back(Window().Slot(row, col).Label.Caption());
    }
    return captions;
}

SlotPos Training::CursorSlot() {
    return {static_cast<Row>(Task().GetFocusRow()), Task().GetFocusCol()};
}

AnsiString Training::FeedbackWord() {
    const TLabel* word = Bar().LabelFeedback;
    return word && word->Visible() ? word->Caption() : "";
}

AnsiString Training::Message() {
    return Window().PCenter->Visible() ? "" : Window().Line1().Caption();
}

int Training::TickUntil(ExerciseState state) {
    int seconds = 0;
    // Also stops when the window is closing, so a caller that needs the state should check it.
    for (; Task().State != state && !Closing() && seconds < kPatience; ++seconds) Tick();
    return seconds;
}

int Training::TickUntilClosing() {
    int seconds = 0;
    for (; !Closing() && seconds < kPatience; ++seconds) Tick();
    return seconds;
}

void Training::Arrow(int key) {
    Clock.Advance(100);
    Press(key);
}

void Training::Build(const Words& words) {
    // Carries over between words, so they fill the empty slots from left to right. A word that the
    // pool lacks is skipped.
    int target = 0;
    for (const AnsiString& word : words) {
        for (int col = 0; col < Tiles(); ++col) {
            if (Pool(col).Label.Caption() != word) continue;
            while (target + 1 < Tiles() && !IsEmpty(Task().SlotKind[1][target])) ++target;
            Click(Pool(col).Label);  // a picture lies on its label
            Click(Sentence(target).Label);
            break;
        }
    }
}

Words Training::RightOrder() {
    Words words;
    for (int col = 0; col < Tiles(); ++col) words.push_back(Task().GetWord(col));
    return words;
}

void Training::Answer(const Words& words) {
    Build(words);
    // Return declares the sentence done, and the verdict needs virtual time to pass.
    Press(Qt::Key_Return);
    while (Task().State == esChecking) Tick();
}
