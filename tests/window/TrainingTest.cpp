// Whole trainings: the states, the verdicts, the limits and the results.
#include <QApplication>

#include "engine/Mytime.h"
#include "platform/Screen.h"
#include "support/Printers.h"
#include "support/Training.h"

namespace {

const Words kRight{"aaa", "bbb", "ccc"};
const Words kWrong{"ccc", "bbb", "aaa"};
// The first word is in place and the other two are swapped, which matches neither of the two
// orders that the archive accepts.
const Words kHalfRight{"aaa", "ccc", "bbb"};
constexpr TColor kGreen = 0x13C617;

class Trainings : public testing::Test, public Training {
protected:
    // Two tasks on each level, which differ only in their shuffle.
    Trainings() {
        // The part after # is a second accepted order, so "bbb aaa ccc" is right as well. Joining
        // the line to itself gives each level its two tasks, and with them a series of two.
        const AnsiString line = "1. aaa bbb ccc # bbb aaa ccc\n";
        Load(TrainingArchive(LevelsOf(line + line), LevelsOf("1. aaa bbb ccc [kot] 3R")));
    }

    // Goes on until the trainee can work again: on the next task after a right answer, on the same
    // one while a correction is left. At the default tempo a right answer takes 5 ticks (1
    // checking, 3 verdict, 1 message), a wrong one with a correction 7 (1 + 3 + 3). It must not be
    // used for the answer that ends a training, since no working state follows.
    void Solve(const Words& words = kRight) {
        Answer(words);
        TickUntil(esWorking);
    }

    void LimitTasksToAMinute() {
        Panel().CkCzasReakcji->SetChecked(true);
        Panel().ECzasReakcji->SetText("1");
    }

    // Of the one record delivered since the last call: right, wrong, timed out.
    static std::array<int, 3> Counts() {
        // The exchange empties the list, so each call sees just the runs since the one before.
        // Anything a test wants to read from Delivered itself must therefore be read first. No
        // record, or more than one, gives -1 three times, which matches no expected count.
        const std::vector<TRN_RESULTS> records = std::exchange(Delivered, {});
        if (records.size() != 1) return {-1, -1, -1};
        return {records[0].Correct, records[0].Incorrect, records[0].TimeExp};
    }

    // Both tell the time worked and the time left.
    static AnsiString BarTimes() {
        return Bar().LabelTimeExpired->Caption() + " " + Bar().LabelTimeLeft->Caption();
    }
    static AnsiString SummaryTimes() {
        const InfoPanel& summary = *Window().SummaryPanel;
        return summary.WorkingTimeValue->Caption() + " " + summary.TimeLeftValue->Caption();
    }

    // One entry for each column, with 0 where the frame is hidden, so a single comparison checks
    // both which words are marked and in what colour.
    static std::vector<TColor> Marks() {
        std::vector<TColor> marks;
        for (int col = 0; col < Tiles(); ++col) {
            marks.push_back(Sentence(col).Frame.Visible() ? Sentence(col).Frame.Pen().Color : 0);
        }
        return marks;
    }
};

TEST_F(Trainings, RunsToTheLastLevelAndDeliversItsResults) {
    Panel().EPoziomMaterial->SetText("9");
    Panel().CkInformacjaSluchowa->SetChecked(true);
    const int result = Play([&] {
        EXPECT_EQ(Message() + "|" + Window().Line2().Caption(),
                  "Proszę ustawić wyrazy|w odpowiednim porządku."_pl);
        TickUntil(esWorking);
        Tick(10);
        Solve();  // 10 s, and 5 s for the verdict
        // The archive's second order, which must count as right just like the first.
        Solve({"bbb", "aaa", "ccc"});
        // Confirms an empty sentence. That is wrong and costs the one correction which the record
        // shows below.
        Solve({});
        Solve();  // its time starts anew with the correction
        // This is the second task of level 10, the last level, so the training ends after it.
        // Solve would wait for a working state that does not come.
        Answer(kRight);
        EXPECT_EQ(FeedbackWord(), "DOBRZE");
        TickUntil(esTrainingEnd);
        EXPECT_EQ(Message() + Window().Line2().Caption(), "KONIEC TRENINGU");
        TickUntilClosing();
    });
    EXPECT_EQ(result, 0);
    EXPECT_THAT(Sounds.Played, ElementsAre("Proszę ustawić wyrazy w odpowiednim porządku"_pl,
                                           "_ping_dobrze", "_ping_dobrze", "_ping_zle",
                                           "proszę poprawić"_pl, "_ping_dobrze", "_ping_dobrze"));
    EXPECT_FALSE(Sounds.WaitedFor);

    ASSERT_EQ(Delivered.size(), 1U);
    const TRN_RESULTS& record = Delivered[0];
    EXPECT_THAT((std::array{record.HostValue1, record.HostValue2, record.Corrections}),
                ElementsAre(7, -8, 1));
    // The four tasks took 15, 5, 5 and 5 seconds: 30 / 4 = 7.5. The failed attempt at the third is
    // left out, because its time starts anew.
    EXPECT_THAT((std::array{record.MinTime, record.MaxTime, record.MeanTime}),
                ElementsAre(5, 15, 7.5));
    // The mean of 100 and 100 / 1.1, about 90.91, which makes 95.45. The corrected task is what
    // keeps it below 100.
    EXPECT_NEAR(record.Score, (100 + 100 / 1.1) / 2, 0.001);
    EXPECT_EQ(record.Percent, 99);
    EXPECT_EQ(TimeToStr(record.StartStamp), "10:00:00");
    EXPECT_THAT(record.Props.Text(), HasSubstr("; VerboTileEPoziomMaterial=10; "));
    EXPECT_EQ(Window().Scenario.RunResults.Props.Text(), "");

    const std::vector<AnsiString> log = Log();
    // The 47 seconds are 6 of introduction, 15 and 5 for the first two tasks, 7 for the failed
    // attempt, 5 for its correction, 5 for the last task and 4 for the end message.
    EXPECT_THAT(
        log[log.size() - 2],
        StartsWith(
            "Zamknięcie: Ekranow=4;CzasPracy=00:00:47;Percent=99;UsrBreak=0;Props=CBInfoPanel=poziom;CB"_pl));
    EXPECT_THAT(log[log.size() - 2], testing::EndsWith(";UDPoziomWyzszy=80;Script=;"));
    // A task put right by a correction counts as correct, so Incorrect stays at 0 although one
    // answer was wrong.
    EXPECT_EQ(log.back(),
              "Ustawienia: LevelStart=9;LevelStop=10;Correct=4;Incorrect=0;Total=4;TimeExp=0;");
}

TEST_F(Trainings, WithPicturesRunsThroughTheLastGeneralLevels) {
    Panel().CkPoziom->SetChecked(true);
    Panel().EPoziom->SetText("19");
    Panel().CkInformacjaSluchowa->SetChecked(true);
    Play([&] {
        EXPECT_EQ(Message(), "Proszę ustawić wyrazy i obrazki"_pl);
        EXPECT_THAT(Sounds.Played,
                    ElementsAre("Proszę ustawić wyrazy i obrazki w odpowiednim porządku"_pl));
        TickUntil(esWorking);
        for (const char* level : {"19", "20"}) {
            Tick();
            EXPECT_EQ(Bar().LabelLevelNumber->Caption(), level);
            EXPECT_TRUE(Window().Picture(0).Visible());
            Answer(kRight);
            TickUntil(esMessage);
            // One tick past esMessage the next task is already on the board, which is why the loop
            // does not wait for esWorking. After level 20 the same tick brings the end message
            // checked below.
            Tick();
        }
        EXPECT_EQ(Message() + Window().Line2().Caption(), "KONIEC TRENINGU");
    });
    EXPECT_EQ(Log().back(),
              "Ustawienia: LevelStart=19;LevelStop=20;Correct=2;Incorrect=0;Total=2;TimeExp=0;");
}

TEST_F(Trainings, KeysAndClicksMoveNothingUnlessTheTraineeIsWorking) {
    // Everything that a key or a click could change. The countdown is part of it, so input that
    // merely shortened a wait would be noticed too.
    const auto board = [] {
        return std::tuple(Captions(Row::Pool), Captions(Row::Sentence), CursorSlot(), Task().State,
                          Task().Countdown);
    };
    const auto expectDeafIn = [&](ExerciseState state) {
        TickUntil(state);
        if (state == esTaskTimeUp) Tick();  // its first tick takes the buttons away
        ASSERT_EQ(Task().State, state);
        const auto before = board();
        for (const int key : {Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Right, Qt::Key_Space,
                              Qt::Key_Home, Qt::Key_Tab, Qt::Key_Plus, Qt::Key_Return}) {
            // Return can confirm in this state, and would move the exercise on.
            if (key == Qt::Key_Return && state == esWaitConfirm) continue;
            Press(key, Qt::KeypadModifier);
            EXPECT_EQ(board(), before) << "state " << state << ", key " << key;
        }
        // The list's type is spelled out because the pointers are to different classes, from which
        // no common element type can be deduced.
        for (const TControl* control :
             std::initializer_list<TControl*>{&Pool(1).Label, &Sentence(1).Label,
                                              &Window().Picture(0), Bar().PTak, Bar().PNie}) {
            Click(*control);
            EXPECT_EQ(board(), before) << "state " << state << ", " << control->Name();
        }
        Click(*Window().PCenter, {900, 100});
        EXPECT_EQ(board(), before) << "state " << state << ", the upper half";
    };

    LimitTasksToAMinute();
    Panel().RBRozsypankaWyrazowoObrazkowa->Check();
    for (const ExerciseState verdict : {esSentenceFrame, esErrorMarks}) {
        // The first pass runs with detection, whose verdict is a frame round the sentence. From
        // here on analysis marks the single words instead.
        if (verdict == esErrorMarks) Panel().RBAnaliza->Check();
        Panel().EPoziomMaterial->SetText("5");
        Work([&] {
            // One word in the sentence and two in the pool, so that both rows have something a
            // stray key or click could move.
            Build({"aaa"});
            Press(Qt::Key_Pause);
            expectDeafIn(esPaused);
            Press(Qt::Key_Pause);

            Press(Qt::Key_Return);
            EXPECT_THAT(Marks(), ElementsAre(0, 0, 0));
            EXPECT_FALSE(Bar().PTak->Visible() || Bar().PGotowe->Visible());
            // The order matters, as expectDeafIn can just tick forward. The incomplete answer
            // leads to a correction, which nobody then works on, so its minute runs out and the
            // remaining states follow by themselves.
            for (const ExerciseState state : {esChecking, verdict, esPleaseCorrect, esTaskTimeUp,
                                              esAnswerShown, esWaitConfirm, esMessage}) {
                expectDeafIn(state);
            }

            TickUntil(esWorking);
            Press(Qt::Key_Pause);
            Press(Qt::Key_Escape);
            EXPECT_FALSE(Window().SummaryPanel->Visible());
            expectDeafIn(esTrainingEnd);
        });
    }
}

TEST_F(Trainings, StatesLastByTheTempo) {
    // Ticks in each state, one number for each of the three tempos. The entries stand in the order
    // in which a task passes through them. A state that is not the current one when its turn comes
    // lasts 0 ticks, so the path is checked along with the durations.
    const std::pair<ExerciseState, std::array<int, 3>> path[] = {
        {esIntro, {6, 6, 6}},         {esChecking, {2, 1, 1}},       {esSentenceFrame, {5, 3, 2}},
        {esPleaseCorrect, {3, 3, 3}}, {esWorking, {61, 61, 61}},     {esTaskTimeUp, {5, 5, 5}},
        {esAnswerShown, {3, 2, 1}},   {esWaitConfirm, {31, 16, 11}}, {esMessage, {1, 1, 1}},
        {esTrainingEnd, {8, 4, 3}}};
    LimitTasksToAMinute();
    for (int tempo = 0; tempo < 3; ++tempo) {
        Panel().CBSzybkosc->SetItemIndex(tempo);
        Play([&] {
            for (const auto& [state, ticks] : path) {
                // Confirms the empty sentence. The next entry for esWorking is then the
                // correction, left alone until its minute is over: 60 seconds and the tick that
                // ends it.
                if (state == esChecking) Press(Qt::Key_G);
                if (state == esTrainingEnd) Press(Qt::Key_Escape);
                int lasted = 0;
                // The bound of 99 lets a state that never ends fail the comparison instead of
                // hanging the test.
                for (; Task().State == state && lasted < 99; ++lasted) Tick();
                EXPECT_EQ(lasted, ticks[tempo]) << "state " << state << ", tempo " << tempo + 1;
            }
            EXPECT_TRUE(Closing());
        });
        // Both reads come before Counts, which empties the list.
        EXPECT_EQ(Delivered.at(0).Percent, 0);
        EXPECT_TRUE(Delivered.at(0).UsrBreak);
        EXPECT_THAT(Counts(), ElementsAre(0, 1, 1));
    }
    EXPECT_TRUE(Sounds.Played.empty());
}

TEST_F(Trainings, DetectionFramesTheSentenceAndShowsTheOrderAfterTheLastCorrection) {
    Panel().CkInformacjaSluchowa->SetChecked(true);
    Work([&] {
        Answer(kWrong);
        Tick();
        EXPECT_EQ(FeedbackWord(), "ŹLE"_pl);
        EXPECT_EQ(Window().SentenceFrame().Bounds(), (TBounds{5, 379, 333, 86}));
        // The frame starts at x 5 and spans y 379 to 465, so this point lies on its left edge.
        EXPECT_EQ(PixelAt(Window(), {7, 400}), clRed);
        TickUntil(esPleaseCorrect);
        EXPECT_EQ(FeedbackWord(), "PROSZĘ POPRAWIĆ"_pl);
        TickUntil(esWorking);
        // With detection the wrong sentence stays as it was built, so the empty answers below
        // confirm the same words again. After the first answer and two corrections the task is
        // lost.
        EXPECT_EQ(Captions(Row::Sentence), kWrong);
        Solve({});

        Answer({});
        TickUntil(esAnswerShown);
        EXPECT_EQ(FeedbackWord() + "|" + Sounds.Played.back(),
                  "PRAWIDŁOWE WYKONANIE|prawidłowe wykonanie"_pl);
        EXPECT_EQ(Captions(Row::Sentence), kRight);
        EXPECT_EQ(Sentence(2).Bounds(), (TBounds{228, 256, 105, 76}));
        // The row now stands higher, with its tiles from y 256 to 332, so the frame's left edge is
        // probed at 280 instead of 400.
        EXPECT_EQ(PixelAt(Window(), {7, 280}), kGreen);
        EXPECT_FALSE(Window().Divider().Visible());

        TickUntil(esWaitConfirm);
        EXPECT_FALSE(Bar().PTak->Visible());
        Click(*Bar().PGotowe);
        // The click moves the state on at once, and the single tick left is that of esMessage.
        EXPECT_EQ(TickUntil(esWorking), 1);
        EXPECT_EQ(PixelAt(*Bar().PGotowe, {5, 5}), clWhite);
    });
    EXPECT_EQ(Delivered.at(0).Corrections, 2);
    EXPECT_THAT(Counts(), ElementsAre(0, 1, 0));
}

TEST_F(Trainings, AnalysisMarksAndReturnsWhatDiffersFromTheLastOrder) {
    Panel().RBAnaliza->Check();
    Panel().ELiczbaPoprawek->SetText("1");
    // Turns off the written feedback. The marks on the words must appear all the same.
    Panel().CkInformacjaWzrokowa->SetChecked(false);
    Work([&] {
        Answer({"bbb", "ccc"});
        // Compared with "bbb aaa ccc", the first word fits, the second differs and the third is
        // missing. The empty place is marked as well.
        EXPECT_THAT(Marks(), ElementsAre(0, clRed, clRed));
        EXPECT_EQ(FeedbackWord(), "");
        TickUntil(esPleaseCorrect);
        EXPECT_THAT(Marks(), ElementsAre(0, 0, 0));
        TickUntil(esWorking);
        EXPECT_THAT(Captions(Row::Sentence), ElementsAre("bbb", "", ""));
        EXPECT_EQ(CursorSlot().InRow, Row::Pool);

        // "bbb" was left standing, so these two complete the sentence to "bbb ccc aaa". It is
        // wrong again in the last two places, and those are the ones framed in green when the
        // right order is shown.
        Answer({"ccc", "aaa"});
        TickUntil(esAnswerShown);
        EXPECT_THAT(Marks(), ElementsAre(0, kGreen, kGreen));
        EXPECT_FALSE(Window().SentenceFrame().Visible());
    });
}

TEST_F(Trainings, AfterATimeOutTheRightOrderStandsAloneWithEveryWordFramed) {
    const Words words{"a", "bbbbb", "cccccccccc"};
    Load(TrainingArchive(LevelsOf(Repeated("1. a bbbbb cccccccccc\n", 3)), ""));
    LimitTasksToAMinute();
    Panel().RBAnaliza->Check();
    Work([&] {
        Solve(words);
        // A precondition: were the shuffled pool already in the right order, the widths checked
        // below could not tell the sentence's tiles from the pool's.
        ASSERT_NE(Captions(Row::Pool), words);
        Tick();
        // Two captions joined: 1 right and 0 wrong, not ten.
        EXPECT_EQ(Bar().LabelCorrect->Caption() + Bar().LabelFailed->Caption(), "10");

        TickUntil(esAnswerShown);
        EXPECT_THAT(Marks(), ElementsAre(kGreen, kGreen, kGreen));
        EXPECT_THAT(Captions(Row::Pool), ElementsAre("", "", ""));
        // Widths follow the length of the words, but a short one does not go below 105: "a" is as
        // wide here as "ccc" in the detection test.
        const int widths[] = {105, 142, 223};
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(Sentence(col).Bounds().Width, widths[col]);
            EXPECT_FALSE(Pool(col).Box.Visible());
        }
        TickUntil(esWorking);
        EXPECT_TRUE(Window().Divider().Visible());
    });
}

TEST_F(Trainings, ConfirmingByKeyFollowsTheMouseSetting) {
    // Without corrections the first wrong answer leads straight to the right order and the wait
    // for confirmation.
    Panel().CkLiczbaPoprawek->SetChecked(false);
    for (const bool mouse : {true, false}) {
        Panel().CkMysz->SetChecked(mouse);
        Work([&] {
            Answer({});
            TickUntil(esWaitConfirm);
            Press(Qt::Key_Return);
            EXPECT_EQ(Task().State, mouse ? esMessage : esWaitConfirm);
        });
    }
}

TEST_F(Trainings, TheTaskTimeRunsOutAlsoAcrossMidnight) {
    // The introduction takes 6 seconds, so work starts at 23:59:46 and midnight falls 14 ticks
    // into the 30 below. Elapsed time must not be taken as a plain difference of times of day.
    Clock.SetTimeOfDay(23, 59, 40);
    LimitTasksToAMinute();
    Panel().CkInformacjaSluchowa->SetChecked(true);
    Work([&] {
        Tick(30);
        EXPECT_EQ(Bar().Clock->Fraction, 0.5);
        EXPECT_EQ(BarTimes(), "00:00:36 00:29:24");
        EXPECT_EQ(TickUntil(esTaskTimeUp), 31);
        // After 375 ms the clock face is halfway. The 625 ms that follow complete one second, by
        // which the feedback is up and the timer has stopped.
        Clock.Advance(25 * 15);
        EXPECT_NEAR(Bar().Clock->Fraction, 0.5, 0.001);
        Clock.Advance(625);
        EXPECT_EQ(FeedbackWord() + "|" + Sounds.Played.back(), "MINĄŁ CZAS|minął czas"_pl);
        EXPECT_FALSE(Window().TimerOpoznienie->Enabled());
    });
}

TEST_F(Trainings, APauseStopsTheClocksAndShowsTheSummary) {
    LimitTasksToAMinute();
    Panel().EPoziomMaterial->SetText("4");
    Work([&] {
        Solve();
        Solve();
        Tick(20);
        Press(Qt::Key_Pause);
        const InfoPanel& summary = *Window().SummaryPanel;
        EXPECT_EQ(Message(), "PAUZA");
        // Start level 4 and current level 5, joined. The two right answers finished the series and
        // raised the level, which is also why the count of right answers below is back at 0.
        EXPECT_EQ(summary.StartLevelValue->Caption() + summary.CurrentLevelValue->Caption(), "45");
        // The whole training's times, although the new series has no answer yet: 6 + 5 + 5 + 20.
        EXPECT_EQ(SummaryTimes(), "00:00:36 00:29:24");
        EXPECT_EQ(summary.RightAnswers.Count->Caption(), "0");
        Press(Qt::Key_Plus, Qt::KeypadModifier);
        Press(Qt::Key_F11, Qt::ControlModifier);
        // Longer than both the task's minute and the training's half hour, so either clock still
        // running would end the pause.
        Tick(4000);
        EXPECT_EQ(Task().State, esPaused);

        Press(Qt::Key_Pause);
        EXPECT_TRUE(!summary.Visible() && Bar().PTak->Visible() && Window().PCenter->Visible());
        Solve();
        EXPECT_EQ(Task().State, esWorking);  // the half hour is not up
        Press(Qt::Key_Pause);
        EXPECT_EQ(SummaryTimes(), "00:00:41 00:29:19");
    });
    const TRN_RESULTS& record = Delivered.at(0);
    EXPECT_EQ(TimeToSeconds(record.PauseTime), 4000);
    // The 20 seconds before the pause and the 5 of the answer after it. The 4000 in between count
    // as PauseTime alone.
    EXPECT_EQ(record.MaxTime, 25);
    EXPECT_EQ(record.Pauses, 1);
    EXPECT_EQ(record.Percent, 99);
}

TEST_F(Trainings, ACorrectionGetsItsMinuteWhateverThePausesBefore) {
    LimitTasksToAMinute();
    Work([&] {
        Press(Qt::Key_Pause);
        // More than the whole minute, so time wrongly charged to the task would show in the 61
        // ticks below.
        Tick(100);
        Press(Qt::Key_Pause);
        Solve(kWrong);
        EXPECT_EQ(TickUntil(esTaskTimeUp), 61);
    });
}

TEST_F(Trainings, WithoutALimitTheBarCountsDownFromAnHour) {
    Panel().CkCzasTreningu->SetChecked(false);
    Work([&] {
        Tick();
        EXPECT_EQ(BarTimes(), "00:00:07 00:59:53");
    });
}

TEST_F(Trainings, TheLastTaskOfAHalfHourCounts) {
    Panel().CkCzasReakcji->SetChecked(true);
    Work([&] {
        for (int round = 0; round < 10; ++round) {
            // Ten rounds of 170 + 5 seconds and the introduction's 6 make 1756, just short of the
            // 1800 of the half hour. The eleventh task thus starts in time and is finished long
            // after it.
            Tick(170);
            Solve();
        }
        Tick(600);  // past the training's time, the task's no longer runs out
        EXPECT_EQ(Bar().LabelTimeLeft->Caption(), "00:00:00");
        Answer(kRight);
        TickUntil(esTrainingTimeUp);
        EXPECT_EQ(Message(), "MINĄŁ CZAS TRENINGU"_pl);
        // The time had already ended the training, so Escape here does not count as the trainee
        // breaking off.
        Press(Qt::Key_Escape);
        EXPECT_EQ(TickUntilClosing(), 4);
    });
    EXPECT_FALSE(Delivered.at(0).UsrBreak);
    EXPECT_THAT(Counts(), ElementsAre(11, 0, 0));
}

TEST_F(Trainings, ALevelMessageFollowsTheFirstTaskOfTheNewSeries) {
    Panel().CkInformacjaZmianyPoziomu->SetChecked(true);
    Panel().CkLiczbaPoprawek->SetChecked(false);
    Panel().EPoziomNizszy->SetText("50");
    Work([&] {
        std::vector<AnsiString> messages;
        // Series of two, each announced after the first task of the next. Two right answers raise
        // the level, told after the third task. One right and one wrong make 50 percent, not below
        // the lower limit of 50, so the level stays, told after the fifth. Two wrong ones lower
        // it, told after the seventh.
        for (const Words& words : {kRight, kRight, kRight, kWrong, kWrong, kWrong, kRight}) {
            Answer(words);
            TickUntil(esMessage);
            Tick();
            messages.push_back(Message());
            EXPECT_EQ(TickUntil(esWorking), messages.back().empty() ? 0 : 4);
        }
        EXPECT_THAT(messages, ElementsAre("", "", "Następne zadania będą trudniejsze."_pl, "",
                                          "Proszę poćwiczyć podobne zadania."_pl, "",
                                          "Następne zadania będą łatwiejsze."_pl));
    });
    // The longest task is a wrong one: checking, verdict, the answer shown, the wait for
    // confirmation and the message.
    EXPECT_EQ(Delivered.at(0).MaxTime, 1 + 3 + 2 + 16 + 1);  // without the message's four seconds
    EXPECT_THAT(Counts(), ElementsAre(4, 3, 0));
}

TEST_F(Trainings, AFinishedTaskIsStoredOnceHoweverTheTrainingEnds) {
    LimitTasksToAMinute();
    Panel().CkInformacjaZmianyPoziomu->SetChecked(true);
    Panel().ELiczbaPoprawek->SetText("1");
    // Each script takes the training to one moment, and the counts are what must be stored if it
    // ends there. A task counts from its verdict on, which Answer reaches and a bare Return does
    // not. A wrong answer with a correction left counts as nothing yet, and neither does a built
    // sentence left by the plus key.
    const struct {
        Script Reach;
        std::array<int, 3> Counts;
    } moments[] = {
        {[&] { Build(kRight), Press(Qt::Key_Return); }, {0, 0, 0}},
        {[&] { Answer(kRight); }, {1, 0, 0}},
        {[&] { Answer(kRight), TickUntil(esMessage); }, {1, 0, 0}},
        {[&] { Answer(kHalfRight); }, {0, 0, 0}},
        {[&] { Solve(kWrong), Answer({}); }, {0, 1, 0}},
        {[&] { Solve(kWrong), Answer({}), TickUntil(esWaitConfirm); }, {0, 1, 0}},
        {[&] { TickUntil(esTaskTimeUp); }, {0, 1, 1}},
        {[&] { Solve(), Solve(), Answer(kRight), TickUntil(esLevelMessage); }, {3, 0, 0}},
        {[&] { Solve(), Build(kRight), Press(Qt::Key_Plus, Qt::KeypadModifier); }, {1, 0, 0}},
    };
    for (const auto& moment : moments) {
        for (const int escapes : {0, 1, 2}) {
            Work([&] {
                moment.Reach();
                for (int i = 0; i < escapes; ++i) Press(Qt::Key_Escape);
                // The first Escape leads to the end message, the second closes at once.
                EXPECT_EQ(Closing(), escapes == 2);
                if (escapes == 1) TickUntilClosing();
            });
            EXPECT_EQ(Counts(), moment.Counts)
                << "moment " << &moment - moments << ", " << escapes << " Esc";
            // A rise in level stays in the panel after the training, so without this the runs
            // would climb towards the last level and end early.
            Panel().EPoziomMaterial->SetText("1");
        }
    }
}

TEST_F(Trainings, ClosesOnceBeneathADialog) {
    Seams().Dialog = nullptr;
    const std::pair<int, Qt::KeyboardModifier> keys[] = {{Qt::Key_Asterisk, Qt::KeypadModifier},
                                                         {Qt::Key_F12, Qt::ControlModifier}};
    for (const auto& key : keys) {
        Work([&] {
            Solve();
            // The window is closed while the dialog opened by the key is still up. The training
            // must end once, with one record, and leave no dialog behind.
            PressAnd(key.first, key.second, [] { Window().Close(); });
        });
        EXPECT_THAT(Counts(), ElementsAre(1, 0, 0));
        EXPECT_THAT(Log().back(), StartsWith("Ustawienia: "));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(Trainings, TheTempoKeyChangesTheCountdownsAndThePanel) {
    Work([&] {
        PressAnd(Qt::Key_Asterisk, Qt::KeypadModifier, [&] {
            Tick(5);
            Press(Qt::Key_Up);
            Press(Qt::Key_Return);
        });
        // The 6 seconds of introduction and the 5 spent in the dialog, during which the training
        // goes on.
        EXPECT_EQ(Bar().LabelTimeExpired->Caption(), "00:00:11");
        Answer(kRight);
        // At the slow tempo the verdict stays for 5 ticks instead of 3.
        EXPECT_EQ(TickUntil(esMessage), 5);
        Tick();
    });
    EXPECT_EQ(Panel().CBSzybkosc->Text(), "wolne");
}

TEST_F(Trainings, InheritsNothingFromTheOneBefore) {
    LimitTasksToAMinute();
    Panel().CkEkran->SetChecked(true);
    Work([&] { Press(Qt::Key_Pause); });
    EXPECT_EQ(Screen->Cursor(), crNone);
    const std::size_t controls = Window().Controls().size();
    Work([&] {
        EXPECT_FALSE(Window().SummaryPanel->Visible());
        TickUntil(esTaskTimeUp);
        Press(Qt::Key_Escape);
    });
    // The second training was broken off during the time-out, while this timer was in use. The
    // third must find its interval set back.
    Play([&] { EXPECT_EQ(Window().TimerOpoznienie->Interval(), 100); });
    EXPECT_FALSE(Delivered.at(2).UsrBreak);
    EXPECT_EQ(Window().Controls().size(), controls);
}

TEST_F(Trainings, InheritsNoPauseNoDecisionAndNoMaterial) {
    Panel().CkInformacjaZmianyPoziomu->SetChecked(true);
    Panel().RBRozsypankaWyrazowoObrazkowa->Check();
    Work([&] {
        // The picture archive has one task on each level, so a single answer completes the series.
        Solve();  // the level rises, and that is yet to be announced
        Press(Qt::Key_Pause);
        Tick(100);
    });
    Panel().RBRozsypankaWyrazowa->Check();
    Work([&] {
        EXPECT_FALSE(Window().Picture(0).Visible());
        Answer(kRight);
        TickUntil(esMessage);
        // The one tick of esMessage. A level message inherited from the first training would add
        // its own seconds.
        EXPECT_EQ(TickUntil(esWorking), 1);
    });
    EXPECT_EQ(Delivered.at(1).PauseTime, 0);
}

TEST_F(Trainings, AMissingLevelIsNamedUnderTheEnd) {
    Panel().EPoziomMaterial->SetText("11");
    Play([&] {
        TickUntil(esTrainingEnd);
        EXPECT_EQ(Message() + "|" + Window().Line2().Caption(),
                  "KONIEC TRENINGU|Brak zadań na poziomie 11."_pl);
        EXPECT_GE(Window().Line2().Top() - Window().Line1().Top(),
                  TextExtent(Window().Line1().Font(), "").Height);
        Screenshot(Window(), "no-level");
    });
    EXPECT_EQ(Delivered.at(0).LevelStart, 100);
}

TEST_F(Trainings, TheDemonstrationBuildsSentencesAndStoresNone) {
    Panel().EPoziomMaterial->SetText("2");
    Work([&] {
        // With Shift added, the key must not start the demonstration.
        Press(Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Task().State, esWorking);
        Press(Qt::Key_F11, Qt::ControlModifier);
        Clock.Advance(400);
        EXPECT_EQ(Window().TimerTics->Interval(), 233);

        std::vector<AnsiString> built;  // the rows that count the sentences, at each one's end
        for (int step = 0; step < 200 && Task().State == esWorking; ++step) {
            const AnsiString rows = Bar().LabelLevel->Caption() + Bar().LabelCorrect->Caption() +
                                    Bar().LabelFailed->Caption();
            // A finished sentence stands for more than one step, so it is noted just when the rows
            // differ from the last ones noted.
            if (Captions(Row::Sentence) == kRight && (built.empty() || built.back() != rows)) {
                built.push_back(rows);
            }
            if (Window().SentenceFrame().Visible()) {
                EXPECT_EQ(Window().SentenceFrame().Pen().Color, kGreen);
                EXPECT_EQ(Window().TimerTics->Interval(), 2800);
            }
            Click(*Bar().PGotowe);
            // Advancing by the interval in force fires the timer once, whether it is at the
            // building pace of 233 ms or at the 2800 for a finished sentence. The click before it
            // must not disturb the demonstration.
            Clock.Advance(Window().TimerTics->Interval());
        }
        EXPECT_THAT(built, ElementsAre("211", "121", "132"));
        EXPECT_EQ(TickUntilClosing(), 4);
    });
    EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
}

TEST_F(Trainings, TheTraineeTakesOverFromTheDemonstration) {
    Panel().EPoziomMaterial->SetText("5");
    Work([&] {
        const Words pool = Captions(Row::Pool);
        Press(Qt::Key_F11, Qt::ControlModifier);
        Press(Qt::Key_Space);
        // The two timers exclude each other: TimerSec runs the trainee's time, TimerTics the
        // demonstration.
        EXPECT_TRUE(Window().TimerSec->Enabled() && !Window().TimerTics->Enabled());
        EXPECT_EQ(Captions(Row::Pool), pool);

        // Stopped before it has built anything, the task is the trainee's; once built, it is not.
        for (const bool letItBuild : {false, true}) {
            Press(Qt::Key_F11, Qt::ControlModifier);
            Clock.Advance(400);
            for (int i = 0; letItBuild && i < 99 && Captions(Row::Sentence) != kRight; ++i) {
                Clock.Advance(233);
            }
            // During a demonstration this key ends it and does not pause, hence no summary. The
            // further 233 ms show that no more words are being built.
            Press(Qt::Key_Pause);
            Clock.Advance(233);
            EXPECT_TRUE(Window().TimerSec->Enabled() && !Window().SummaryPanel->Visible());
            Solve();
        }
        // Leaves the demonstration running when the training closes, for the check that follows.
        Press(Qt::Key_F11, Qt::ControlModifier);
    });
    Tick(10);  // nothing fires on the closed window
    EXPECT_THAT(Counts(), ElementsAre(1, 0, 0));
}

TEST_F(Trainings, DiagnosticsDescribeTheTask) {
    // A sentence of one word fills one of 21 places. The other 20 show up below as the repeated 0
    // or -1 entries and the fields of no width.
    Load(TrainingArchive("", LevelsOf("1.  aaa [kot] 1R")));
    Panel().RBRozsypankaWyrazowoObrazkowa->Check();
    Work([&] {
        Press(Qt::Key_F12);
        Press(Qt::Key_F12, Qt::ControlModifier);
    });
    const auto box = [](const AnsiString& text) {
        return TMessageBox{text, mtInformation, mbCancel};
    };
    EXPECT_THAT(
        Boxes,
        ElementsAre(
            box("\nPoziom = \t1\nLosowane = \tx\nZdanie = \taaa" + Repeated(" ", 21) +
                "\nObrazek = \tv:\\kot.jpg\nObrazek = \tv:\\.jpg\nCzęści = \taaa \nSłow = \t\t[ 1  ]\nStatus = \t2 "_pl +
                Repeated("0 ", 20) + "\t\t" + Repeated("0 ", 21) + "\t\t0 " + Repeated("-1 ", 20) +
                "\n\t\t" + Repeated("0 ", 21) + "\t\t\t\t\n\t\t"),
            box("\nPoziom = \t1\nSłow = \t\t[ 1  ]\napLabel->Tag = \t\n\n0\t"_pl +
                Repeated("-1\t", 20) + "\n\n" + Repeated("-1\t", 21) + "\n\nRodzaje = \t[R] "),
            box("Położenie i rozmiar pól:\n(20, 17); \t[128 x 128]\n"_pl +
                Repeated("(1024, 0); \t[0 x 56]\n", 20))));
}

}  // namespace
