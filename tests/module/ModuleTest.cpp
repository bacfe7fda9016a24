/*
 * Calls the module's entry functions directly, in the orders a host might use, and checks return
 * values, message boxes and the objects left behind. Initialisation builds the forms from the data
 * file, training delivers results to the callback, and finalisation removes the forms. The forms
 * and Screen are globals shared by these calls, so a step sees what the one before it left.
 * Detaching comes last and gives Screen back.
 */
#include <cstring>

#include "module/EntryPoint.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "support/Printers.h"
#include "support/Training.h"

namespace {

class Module : public testing::Test, public Training {
protected:
    const std::string archive = TrainingArchive(LevelsOf("1. a b c"), "");
};

TEST_F(Module, DescribesItselfAndHasNothingBeforeInitialisation) {
    SCRIPT_INIT record;
    // The fill makes a byte that GetScriptInfo leaves unwritten show up, including those behind
    // the end of a text.
    std::memset(&record, 'x', sizeof record);
    GetScriptInfo(nullptr);
    GetScriptInfo(&record);
    // The texts start at offsets 0, 50 and 130 of a 160-byte record, and zeros fill the rest.
    std::string expected(160, '\0');
    expected.replace(0, 7, "Lexidal")
        .replace(50, 19, "VerboTile - Lexidal")
        .replace(130, 9, "VerboTile");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record), sizeof record), expected);

    EXPECT_TRUE(!GetPanelAddress() && !GetPropFormAddress() && !GetExerFormAddress());
    EXPECT_EQ(SetCallbackFunction(nullptr), 0);
    EXPECT_EQ(ShowExerForm(0, 0), -1);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(Module, RefusesToTrainWithoutItsMaterials) {
    const TMessageBox error{
        "Moduł: VerboTile (lvo_VerboTile.dll):\nBłąd ładowania zasobów tekstowych."_pl, mtError,
        mbCancel};
    // One archive is cut off after 50 bytes; the other is whole, but its words entry is empty.
    for (const std::string& bytes : {archive.substr(0, 50), ArchiveOf({{kWordsEntry, ""}})}) {
        EXPECT_EQ(Load(bytes), -1);
        EXPECT_EQ(ShowExerForm(0, 0), -1);
        // Emptying Boxes here lets the second round see its own box alone. A single box also shows
        // that ShowExerForm failed silently.
        EXPECT_THAT(std::exchange(Boxes, {}), ElementsAre(error));
    }
    EXPECT_TRUE(Delivered.empty());

    // A host may show the window itself.
    EXPECT_EQ(Window().ShowModal(), mrCancel);
    EXPECT_EQ(Delivered.size(), 1U);
}

TEST_F(Module, ShowsABadMarkerThroughTheHost) {
    EXPECT_EQ(Load(TrainingArchive("", "POZIOM\n1. a b [kot] xR")), -1);
    ASSERT_EQ(Boxes.size(), 1U);
    EXPECT_THAT(Boxes[0].Text, HasSubstr("„x”"_pl));
    EXPECT_EQ(Log().back(), "Rozpoczęcie ładowania zasobów - cz.2."_pl);
    EXPECT_EQ(GetExerFormAddress(), nullptr);
    FinalizeScriptForms();
    EXPECT_TRUE(Application->Components().empty());
}

TEST_F(Module, ASecondInitialisationReplacesTheFirstAndKeepsItsOwnObjects) {
    Write(kDataFile, archive);
    // Initialisation puts the host's screen in place of this one. Finalising keeps the host's;
    // detaching restores this one.
    TScreen* const own = Screen;
    TScreen hosts;
    ASSERT_EQ(InitializeScriptForms(Application, &hosts), 0);
    const std::size_t components = Application->Components().size();
    ASSERT_EQ(InitializeScriptForms(Application, &hosts), 0);
    // An equal count means the second call freed the first call's forms.
    EXPECT_EQ(Application->Components().size(), components);
    EXPECT_EQ(Play([] {}), 0);  // without a callback

    FinalizeScriptForms();
    EXPECT_TRUE(Application->Components().empty());
    EXPECT_TRUE(!_VerboTileMainForm && !_VerboTilePanelForm);
    EXPECT_EQ(Screen, &hosts);
    DllEntryPoint(nullptr, LoadReason::ProcessDetach, nullptr);
    EXPECT_EQ(Screen, own);
}

TEST_F(Module, NoExceptionLeavesIt) {
    Load(archive);
    SetCallbackFunction([](TRN_RESULTS&) { throw Exception("host"); });
    EXPECT_EQ(Play([] { EXPECT_EQ(ShowExerForm(0, 0), -1); }), 0);
    // The first box comes from the nested ShowExerForm, the second from the exception thrown in
    // the callback.
    ASSERT_EQ(Boxes.size(), 2U);
    EXPECT_EQ(Boxes[1].Text, "host");

    SetCallbackFunction(nullptr);
    Work([] { EXPECT_EQ(Window().Divider().Width(), 1016); });
}

}  // namespace
