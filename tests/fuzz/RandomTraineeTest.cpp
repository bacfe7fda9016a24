// A trainee who does anything at any time. VERBOTILE_SEED and VERBOTILE_EVENTS choose the run.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "platform/toolkit/Peer.h"
#include "support/Printers.h"
#include "support/Training.h"

namespace {

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? StrToInt(value) : otherwise;
}

std::string HostileArchive() {
    const AnsiString lines =
        "1. / /\n"
        "2.  sam\n"
        "3. a b c d e f g h i j k l m n o p q r s t u # u t s r q p o n m l k j i h g f e d c b a\n"
        "4. raz raz dwa raz # dwa raz raz raz\n"
        "5. a b # c b a d\n"
        "6. a b c d # b a\n"
        "7. # a b\n"
        "8. się " +
        AnsiString(200, 'W') + " się się\n";
    const AnsiString pictures =
        "9. a b c [kot] [pies] 3R,1C # c a b\n"
        "10. a b [zepsuty] [brak] 2x,2R\n"
        "11. a b [kot] [pies] 0R,99C\n"
        "12. a # a b c [kot] 3R\n"
        "13.  sam [] 1R\n";
    const auto material = [](const AnsiString& utf8) {
        const AnsiString level = *Utf8ToAnsi(utf8);
        return LevelsOf(level, 3) + "POZIOM\n" + LevelsOf(level, 3) + LevelsOf("1.  sam", 2);
    };
    return TrainingArchive(material(lines), material(lines + pictures));
}

class RandomTrainee : public testing::TestWithParam<bool>, public Training {
protected:
    bool Hostile() const { return GetParam(); }
    int Below(int bound) { return static_cast<int>(random_() % bound); }
    bool OneIn(int odds) { return Below(odds) == 0; }

    template <class T, std::size_t Size>
    const T& Any(const T (&choices)[Size]) {
        return choices[Below(Size)];
    }

    void Live(int seed, int events) {
        random_.seed(seed);
        Seams().Dialog = [this](const TMessageBox& box) {
            if (box.Type == mtInformation) return UnderDialog();
            EXPECT_THAT(box.Text, StartsWith("Błąd odczytu parametrów"_pl));
        };
        const std::string archive = Hostile() ? HostileArchive() : ShippedArchive();
        int trainings = 0;
        int tasks = 0;
        for (eventsLeft_ = events; eventsLeft_ > 0 && !HasFailure(); ++trainings) {
            if (trainings == 0 || OneIn(20)) ASSERT_EQ(Load(archive), 0);
            std::srand(random_());
            SetUpAnyhow();
            Train();
            tasks += finished_;
        }
        std::cout << events << " events, " << trainings << " trainings, " << tasks
                  << " finished tasks\n";
        EXPECT_GT(tasks, 0);
    }

private:
    void SetUpAnyhow() {
        Seams().ScreenSize = Any<TSize>(
            {{1024, 768}, {1920, 1080}, {800, 600}, {1366, 768}, {1280, 1024}, {320, 200}});
        TVerboTilePanelForm& panel = Panel();
        for (TCheckBox* box :
             {panel.CkPoziom, panel.CkPoziomMaterial, panel.CkCzasTreningu, panel.CkCzasReakcji,
              panel.CkLiczbaPoprawek, panel.CkPanel, panel.CkEkran, panel.CkInformacjaWzrokowa,
              panel.CkInformacjaSluchowa, panel.CkInformacjaZmianyPoziomu, panel.CkPierwszyElement,
              panel.CkPorzadkujSekcje}) {
            box->SetChecked(OneIn(2));
        }
        for (TCheckBox* box : {panel.CkKlawiatura, panel.CkMysz}) box->SetChecked(!OneIn(5));
        Any({panel.RBAnaliza, panel.RBDetekcja})->Check();
        Any({panel.RBRozsypankaWyrazowa, panel.RBRozsypankaWyrazowoObrazkowa})->Check();
        for (TComboBox* list : {panel.CBInfoPanel, panel.CBSzybkosc}) {
            list->SetItemIndex(Below(4) - 1);
        }
        for (const auto& [edit, highest] : {std::pair{panel.EPoziom, 20},
                                            {panel.EPoziomMaterial, 10},
                                            {panel.ECzasTreningu, 8},
                                            {panel.ECzasReakcji, 2},
                                            {panel.ELiczbaPoprawek, 2}}) {
            edit->SetText(OneIn(60) ? Any<AnsiString>({"", "0", "-1", "99", "1440", "2147483647"})
                                    : IntToStr(1 + Below(highest)));
        }
    }

    void Train() {
        finished_ = 0;
        Delivered.clear();
        Sounds = {};
        Play([this] {
            for (; eventsLeft_ > 0 && !Closing() && !HasFailure(); --eventsLeft_) {
                Act();
                if (Task().State == esWorking && !Closing()) CheckBoard();
            }
        });
        ASSERT_EQ(Delivered.size(), 1U);
        EXPECT_EQ(Delivered[0].Total, finished_);
        EXPECT_EQ(Delivered[0].Total, Delivered[0].Correct + Delivered[0].Incorrect);
    }

    void Act() {
        const int dice = Below(1000);
        if (dice < (Task().State == esWorking ? 150 : 750)) {
            return Wait(Any({15, 100, 400, 1000, 1000, 3000}));
        }
        switch (Below(100)) {
            case 0: return Wait(OneIn(3) ? 70'000 : 10'000);
            case 1: return Press(Qt::Key_Plus, Qt::KeypadModifier);
            case 2: return Press(OneIn(2) ? Qt::Key_F11 : Qt::Key_F12, Qt::ControlModifier);
            case 3: return Press(Qt::Key_Pause);
            case 4: return OneIn(4) ? ChangeTempo() : Touch(*Bar().PTak);
            case 5:
                return OneIn(4)    ? Press(Qt::Key_Escape)
                       : OneIn(12) ? CloseWindow(Window())
                                   : Press(Qt::Key_Return);
            case 6:
            case 7: return Build(RightOrder()), Press(Qt::Key_Return);
            default: return OneIn(2) ? PressAnyKey() : ClickAnywhere();
        }
    }

    void PressAnyKey() {
        if (Task().State == esPaused && OneIn(3)) return Press(Qt::Key_Pause);
        Press(Any({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Insert,
                   Qt::Key_Insert, Qt::Key_T, Qt::Key_Delete, Qt::Key_N, Qt::Key_Home, Qt::Key_End,
                   Qt::Key_Space, Qt::Key_Tab, Qt::Key_Shift, Qt::Key_0}),
              Any({Qt::NoModifier, Qt::KeypadModifier, Qt::ShiftModifier}));
    }

    void ClickAnywhere() {
        if (OneIn(4)) return Click(Window(), {Below(Window().Width()), Below(Window().Height())});
        if (OneIn(5)) return Click(OneIn(8) ? *Bar().PGotowe : *Any({Bar().PTak, Bar().PNie}));
        Click(Window().Slot(Any({Row::Pool, Row::Sentence}), Below(std::max(Tiles(), 1))).Label);
    }

    void ChangeTempo() {
        PressAnd(Qt::Key_Asterisk, Qt::KeypadModifier, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog == &WidgetOf(Window())) return;
            Press(Any({Qt::Key_Up, Qt::Key_Down}));
            UnderDialog();
            dialog->close();
        });
    }

    void UnderDialog() {
        Wait(Any({0, 1000, 9000}));
        if (OneIn(30)) Window().Close();
    }

    // Watches every tick, to count the finished tasks without asking the module.
    void Wait(int milliseconds) {
        while (milliseconds > 0 && !Closing()) {
            const int step = std::min(milliseconds, Window().TimerTics->Enabled() ? 150 : 1000);
            const ExerciseState before = Task().State;
            Clock.Advance(step);
            milliseconds -= step;

            // The module never reads this flag, and clears it with every new task.
            bool& builtByDemo = Task().SpareFlag;
            const auto& sentence = Task().SlotKind[1];
            if (Window().TimerTics->Enabled() && Task().State == esWorking) {
                builtByDemo = std::none_of(sentence.begin(), sentence.begin() + Tiles(), IsEmpty);
            }
            if (Task().State == before || builtByDemo) continue;
            const bool lastTry =
                Task().GetCorrections() == Window().Scenario.Properties.LiczbaPoprawek;
            finished_ += Task().State == esTaskTimeUp ||
                         (before == esChecking && (Task().AllCorrect || lastTry));
        }
    }

    void CheckBoard() {
        std::multiset<AnsiString> dealt;
        std::multiset<AnsiString> standing;
        for (int col = 0; col < Tiles(); ++col) {
            dealt.insert(Task().GetTileText(0, col));
            for (const Row row : {Row::Pool, Row::Sentence}) {
                const SlotContent kind = Task().SlotKind[static_cast<int>(row)][col];
                const BoardSlot slot = Window().Slot(row, col);
                EXPECT_TRUE(!slot.Frame.Visible() || CursorSlot() == (SlotPos{row, col}));
                EXPECT_EQ(IsGiven(kind), Window().Scenario.Properties.PierwszyElem &&
                                             row == Row::Sentence && col == 0);
                if (IsSelectable(kind) || IsGiven(kind)) {
                    standing.insert(slot.Label.Caption());
                    CheckTile(slot, IsPicture(kind));
                } else {
                    EXPECT_EQ(slot.Label.Caption(), "");
                }
            }
        }
        EXPECT_EQ(standing, dealt);
        EXPECT_TRUE(Window().PCenter->Visible() && !Window().SummaryPanel->Visible());
    }

    // Nothing lies over a tile, on the screens that the shipped sentences are written for.
    void CheckTile(const BoardSlot& slot, bool picture) {
        const TControl& face =
            picture ? static_cast<TControl&>(Window().Picture(slot.Label.Tag)) : slot.Label;
        EXPECT_TRUE(face.Visible() && slot.Box.Visible());
        EXPECT_EQ(face.Bounds(), slot.Bounds().Inset(picture ? 8 : 10));
        if (Hostile() || Window().Width() < 1024) return;
        const QPoint middle(face.Left() + face.Width() / 2, face.Top() + face.Height() / 2);
        EXPECT_EQ(&ControlAt(*Window().PCenter, middle), &face);
    }

    std::mt19937 random_;
    int eventsLeft_ = 0;
    int finished_ = 0;
};

TEST_P(RandomTrainee, NeverLosesATileOrAResult) {
    const int seed = FromEnvironment("VERBOTILE_SEED", 1);
    std::cout << "VERBOTILE_SEED=" << seed << std::endl;  // up front, in case of a crash
    Live(seed, FromEnvironment("VERBOTILE_EVENTS", 15'000));
}

INSTANTIATE_TEST_SUITE_P(, RandomTrainee, testing::Bool(),
                         [](const auto& info) { return info.param ? "Hostile" : "Shipped"; });

}  // namespace
