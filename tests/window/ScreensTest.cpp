// Every state on the real data file. With VERBOTILE_SHOTS set, it leaves a picture of each.
#include <set>

#include "support/Printers.h"
#include "support/Training.h"

namespace {

// The flag picks the exercise: true gives words with pictures and analysis, false keeps the
// panel's own choice. The test reads the same flag again to know which verdict state to expect.
class Screens : public testing::TestWithParam<std::tuple<TSize, bool>>, public Training {
protected:
    Screens() {
        Seams().ScreenSize = std::get<TSize>(GetParam());
        Load(ShippedArchive());
        // The pictures go with the analysis, the words alone with detection.
        if (std::get<bool>(GetParam())) {
            Panel().RBRozsypankaWyrazowoObrazkowa->Check();
            Panel().RBAnaliza->Check();
        }
        Panel().EPoziomMaterial->SetText("9");
        Panel().ECzasTreningu->SetText("8");
        Panel().CkCzasReakcji->SetChecked(true);
        Panel().CkInformacjaZmianyPoziomu->SetChecked(true);
        Panel().CBInfoPanel->SetItemIndex(2);
    }

    // Either the board or a message is on the screen, never both, and no message is cut.
    void See(ExerciseState state) {
        TickUntil(state);
        // A failed ASSERT leaves just this function, so the script that called it carries on with
        // its next step.
        ASSERT_EQ(Task().State, state);
        const std::set messages{esIntro,        esPaused,      esMessage,
                                esLevelMessage, esTrainingEnd, esTrainingTimeUp};
        EXPECT_EQ(Window().PCenter->Visible(), !messages.contains(state)) << state;
        EXPECT_LT(TextExtent(Window().Line1().Font(), Message()).Width, Window().Width());
        // Counting from 11 keeps the number at two digits, so the pictures sort in the order they
        // were taken: the first of a run ends in 11, the sixteenth in 26.
        Screenshot(Window(), "state-" + IntToStr(Window().Width()) +
                                 (std::get<bool>(GetParam()) ? "-pictures-" : "-words-") +
                                 IntToStr(++shots + 10));
    }

    int shots = 0;
};

TEST_P(Screens, ShowTheBoardOrAMessage) {
    const ExerciseState verdict = std::get<bool>(GetParam()) ? esErrorMarks : esSentenceFrame;
    Play([&] {
        See(esIntro);
        TickUntil(esWorking);
        Words words = RightOrder();
        // One swap makes the order wrong, which is needed to reach the correction and, after it,
        // the time-out.
        std::swap(words[1], words[3]);
        Build({words.begin(), words.begin() + 5});
        Tick(50);
        See(esWorking);
        Build({words.begin() + 5, words.end()});
        Press(Qt::Key_Return);
        See(esChecking);
        Tick(2);
        See(verdict);
        See(esPleaseCorrect);
        TickUntil(esTaskTimeUp);
        Tick();
        for (const ExerciseState state : {esTaskTimeUp, esAnswerShown, esWaitConfirm, esMessage}) {
            See(state);
        }

        for (int task = 0; task < 12; ++task) {
            TickUntil(esWorking);
            Answer(RightOrder());
            Tick();
            if (task == 0) See(verdict);
            if (task != 5) continue;
            TickUntil(esWorking);
            Press(Qt::Key_Pause);
            See(esPaused);
            Press(Qt::Key_Pause);
        }
        See(esLevelMessage);
        TickUntil(esWorking);
        Press(Qt::Key_F11, Qt::ControlModifier);
        See(esDemo);
        // The demonstration runs on its own timer, so the clock is moved by milliseconds here. It
        // is still building when this picture is taken, and Space then hands the board back to the
        // trainee.
        Clock.Advance(5000);
        See(esWorking);
        Press(Qt::Key_Space);
        Tick(3);
        Press(Qt::Key_Plus, Qt::KeypadModifier);
        // Spent training time does not interrupt a task. The long wait uses the time up, and the
        // answer then lets the time-up message come.
        Tick(170);
        Answer(RightOrder());
        See(esTrainingTimeUp);
    });
    Work([&] {
        Press(Qt::Key_Escape);
        See(esTrainingEnd);
    });
}

INSTANTIATE_TEST_SUITE_P(, Screens,
                         testing::Combine(testing::Values(TSize{1024, 768}, TSize{1920, 1080}),
                                          testing::Bool()));

}  // namespace
