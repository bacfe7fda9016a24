// The host with the real module file, loaded as the program loads it.
#include <dlfcn.h>
#include <sanitizer/allocator_interface.h>

#include "host/HostForm.h"
#include "host/SettingsText.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Files.h"
#include "platform/Screen.h"
#include "support/Archives.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "support/User.h"

namespace {

// BUILT_FOLDER has to be a string literal, since the compiler joins it to the file name.
constexpr const char* kModuleFile = BUILT_FOLDER "/lvo_VerboTile.so";

class Host : public testing::Test, public Sandbox {
protected:
    Host() {
        Write(kDataFile, TrainingArchive(LevelsOf("1.  jeden"), LevelsOf("1.  kot [kot] 1R")));
    }

    // Drops a library loaded earlier, so a second call in one test starts again from the module's
    // defaults.
    void Load() {
        module.reset();
        module.emplace(kModuleFile);
        ASSERT_EQ(module->InitializeScriptForms(Application, Screen), 0);
    }

    // The names are written without their prefix, and blanks stand for line ends.
    std::vector<std::string> Apply(const std::string& settings) {
        // The blank put in front gives the first setting its prefix too: "EPoziom=15 CkPoziom=1"
        // becomes "\r\nVerboTileEPoziom=15\r\nVerboTileCkPoziom=1". A value therefore cannot hold
        // a blank. The result lists the lines that were refused.
        return ApplySettingsText(*module->GetPanelAddress(),
                                 StringReplace(" " + settings, " ", "\r\nVerboTile"));
    }
    std::string Saved() { return SettingsToText(*module->GetPanelAddress()); }

    // Solves the one-word task and leaves.
    void Train() {
        // The clock moves by hand, 6 s before the answer and 5 s after it. The saved results
        // depend on these numbers: CzasPracy is their sum, 00:00:11, and the measured times are
        // 5,00.
        Clock.Advance(6000);
        Press(Qt::Key_Insert);
        Press(Qt::Key_Return);
        Clock.Advance(5000);
        Press(Qt::Key_Escape);
        Press(Qt::Key_Escape);
    }

    // What a round of `work` leaves behind, in bytes of heap and in open files, once warmed up.
    std::pair<double, double> GrowthPerRound(int rounds, const Script& work) {
        const auto measure = [this] {
            // Pending work and the recorded sounds are cleared first, or they would count as
            // growth.
            Settle();
            Sounds = {};
            // The iterator's own descriptor is in both measurements and cancels out. Doubles keep
            // fractions and let a shrinking heap come out negative.
            return std::pair<double, double>(
                __sanitizer_get_current_allocated_bytes(),
                std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
        };
        // Twenty unmeasured rounds let caches and lazily made objects reach their lasting size.
        // Callers that count rounds must add them.
        for (int round = 0; round < 20; ++round) work();
        const auto before = measure();
        for (int round = 0; round < rounds; ++round) work();
        const auto after = measure();
        return {(after.first - before.first) / rounds, (after.second - before.second) / rounds};
    }

    void LoadWithEverythingOn() {
        Load();
        Apply("RBRozsypankaWyrazowoObrazkowa=1 CkCzasReakcji=1 CkInformacjaSluchowa=1");
        module->SetCallbackFunction([](TRN_RESULTS& results) { solved += results.Correct; });
    }

    void RunTraining() {
        // The script is queued first, because ShowExerForm holds the caller until the training is
        // left.
        Meanwhile([this] { Train(); });
        module->ShowExerForm(0, 0);
    }

    // Static, so the callback can reach it without a capture. It outlives a single test, so the
    // tests that read it set it to 0 first.
    static inline int solved = 0;
    std::optional<ModuleLibrary> module;
};

TEST_F(Host, SettingsComeBackAsTheyWereLeft) {
    for (const std::string changes :
         {"EPoziomMaterial=7 RBRozsypankaWyrazowoObrazkowa=1 EPoziom=15 CkPoziom=1",
          "CkKlawiatura=0 CkMysz=0 CkPanel=1 CBSzybkosc=szybkie RBAnaliza=1",
          "EPoziomNizszy=85 EPoziomWyzszy=100 ECzasReakcji=10 CkCzasReakcji=1",
          "EPoziomNizszy=0 EPoziomWyzszy=15 ECzasTreningu=007"}) {
        Load();
        EXPECT_THAT(Apply(changes), ElementsAre());
        const std::string left = Saved();
        EXPECT_EQ(std::ranges::count(left, '\n'), 35);
        Load();
        // Shows that the changes differ from the defaults and that reloading forgot them;
        // otherwise the comparison after the next step would prove nothing.
        EXPECT_NE(Saved(), left);
        EXPECT_THAT(ApplySettingsText(*module->GetPanelAddress(), left), ElementsAre());
        EXPECT_EQ(Saved(), left);
    }
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(Host, BadSettingsArePassedOver) {
    Load();
    const std::string defaults = Saved();
    // Lines that fail in different ways: an unknown name, no equals sign, words or nothing where a
    // number belongs, numbers out of range, and a byte that is not UTF-8.
    for (const std::string line :
         {"Nieznane=1", "CkMysz", "CkEkran=tak", "ECzasTreningu=4",
          "EPoziom=", "EPoziomMaterial=-1", "CBSzybkosc=żółw", "UDPoziom=21", "RBDetekcja=0",
          "CkPoziomMaterial=0", "EPoziom=\xFF"}) {
        EXPECT_THAT(Apply(line), ElementsAre("VerboTile" + line));
        EXPECT_EQ(Saved(), defaults) << line;
    }
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(Host, EnterChecksTheEditTrainsAndSaves) {
    Write("host.ini", "VerboTileCkEkran=1\n");
    Load();
    HostForm form(*module, Folder / "host.ini");
    form.Show();
    Click(static_cast<TEdit&>(*Application->FindComponent("VerboTileECzasTreningu")));
    // The 9 goes behind the existing 30, giving the 309 that the message box reports; the edit
    // then falls back to 30.
    Press(Qt::Key_End);
    Type("9");

    testing::internal::CaptureStdout();
    // The script runs while Return is still being handled, so it sees the hidden cursor and the
    // file as saved before training.
    PressAnd(Qt::Key_Return, {}, [&] {
        EXPECT_EQ(Screen->Cursor(), crNone);
        EXPECT_THAT(ReadFile(Folder / "host.ini").value_or(""),
                    HasSubstr("\nVerboTileECzasTreningu=30\n"));  // saved beforehand, and checked
        Train();
    });
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "Wyniki: Correct=1;Incorrect=0;Total=1;TimeExp=0;Pauses=0;Repetitions=0;Corrections=0;"
        "LevelStart=1;LevelStop=1;StartStamp=2026-12-26 "
        "10:00:00;CzasPracy=00:00:11;PauseTime=00:00:00;"
        "MinTime=5,00;MaxTime=5,00;MeanTime=5,00;Score=100,00;Percent=0;UsrBreak=1;\n");
    ASSERT_EQ(Boxes.size(), 1U);
    EXPECT_THAT(Boxes[0].Text, HasSubstr("309"));
    EXPECT_EQ(Screen->Cursor(), crDefault);
    // The level reached in training is in the file, so the settings are saved a second time
    // afterwards.
    EXPECT_THAT(ReadFile(Folder / "host.ini").value_or(""),
                HasSubstr("\nVerboTileEPoziomMaterial=2\n"));
    Screenshot(form, "host");
}

TEST_F(Host, AHundredLoadsLeaveNothingBehind) {
    solved = 0;
    const auto [bytes, files] = GrowthPerRound(100, [&] {
        LoadWithEverythingOn();
        RunTraining();
        module.reset();
        // RTLD_NOLOAD loads nothing and yields null unless the library is still in memory, so null
        // proves it was really unloaded.
        ASSERT_EQ(dlopen(kModuleFile, RTLD_NOW | RTLD_NOLOAD), nullptr);
        ASSERT_TRUE(Application->Components().empty());
    });
    // 20 warm-up rounds and 100 measured ones, with one solved task in each.
    EXPECT_EQ(solved, 120);
    EXPECT_LT(bytes, 16);
    EXPECT_EQ(files, 0);
}

TEST_F(Host, AThousandTrainingsLeaveNothingBehind) {
    solved = 0;
    LoadWithEverythingOn();
    RunTraining();
    // Counted after the first training, so that whatever it creates once is part of the baseline.
    const std::size_t components = Application->Components().size();
    const auto [bytes, files] = GrowthPerRound(1000, [&] {
        // A solved training moves the material level on, so it is put back for the next round.
        Apply("EPoziomMaterial=1");
        RunTraining();
    });
    // 1 training before the measurement, 20 for warming up and 1000 measured.
    EXPECT_EQ(solved, 1021);
    EXPECT_LT(bytes, 16);
    EXPECT_EQ(files, 0);
    EXPECT_EQ(Application->Components().size(), components);
}

}  // namespace
