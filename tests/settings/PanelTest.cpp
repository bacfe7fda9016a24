/*
 * Drives a real settings panel with simulated mouse and keyboard input, then compares its texts,
 * enabled states, bounds and error boxes. The fixture is also a Sandbox, so an error box normally
 * lands in the Boxes list instead of opening, and the tests compare or empty that list. Each
 * fixture test starts from a new, visible form with its defaults, and later steps in a test build
 * on the values that earlier ones left. The last two tests need no fixture: they build a base
 * panel and a small tree by hand.
 */
#include <QApplication>

#include "platform/Application.h"
#include "platform/RadioGroup.h"
#include "settings/ControlValues.h"
#include "settings/PanelCont.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "support/User.h"

namespace {

// The box expected for an entry that is no positive number: empty text, "-7" and "1:5" all end
// here.
TMessageBox Invalid(const AnsiString& text) {
    return {"Nieprawidłowa wartość: "_pl + text +
                ".\nMusi być wprowadzona wartość numeryczna dodatnia."_pl,
            mtError, mbCancel};
}

// The box expected for a number outside its range. "99999999999" belongs here and not in Invalid,
// so digits too long for 32 bits must still count as a number.
TMessageBox OutOfRange(const AnsiString& text, const AnsiString& range) {
    return {"Wartość poza zakresem: "_pl + text + ".\nDopuszczalny zakres to: " + range + ".",
            mtError, mbCancel};
}

// The form is a member and Sandbox a base, so the form is built after the test's seams are in
// place and destroyed before they are reset.
class Panel : public testing::Test, public Sandbox {
protected:
    Panel() { form.Show(); }

    // Selects all and deletes first, so the text replaces the old entry. The focus stays in the
    // edit, which leaves the entry unchecked.
    static void TypeInto(const TEdit* edit, const AnsiString& text) {
        Click(*edit);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Backspace);
        Type(text);
    }
    // The Tab takes the focus away, and leaving the edit is what triggers the check.
    static void Enter(const TEdit* edit, const AnsiString& text) {
        TypeInto(edit, text);
        Press(Qt::Key_Tab);
    }
    // An up-down is 24 pixels high, so y = 5 hits its upper half and y = 18 its lower half.
    static void ClickUp(const TUpDown* upDown) { Click(*upDown, {8, 5}); }
    static void ClickDown(const TUpDown* upDown) { Click(*upDown, {8, 18}); }

    // Lower threshold, upper threshold and the span between them, as in "60 80 61-79".
    AnsiString Thresholds() const {
        return form.EPoziomNizszy->Text() + " " + form.EPoziomWyzszy->Text() + " " +
               form.EPoziomAktualny->Text();
    }

    TVerboTilePanelForm form{Application};
};

TEST_F(Panel, ExportsItsThirtyFiveDefaults) {
    // The stale pair must be gone afterwards; if the export only appended, the name check below
    // would fail on it.
    ParList pairs{{"stale", "pair"}};
    GetControlValues(*form.Panel_VerboTile, pairs);
    // Sorting makes the expected text independent of the order in which the controls are visited.
    pairs.sort();
    AnsiString text;
    for (const auto& [name, value] : pairs) {
        EXPECT_THAT(name, StartsWith("VerboTile"));
        // Cuts the nine characters of "VerboTile" off the name.
        text += name.substr(9) + "=" + value + " ";
    }
    EXPECT_EQ(
        text,
        "CBInfoPanel=poziom CBSzybkosc=normalne CkCzasReakcji=0 CkCzasTreningu=1 CkEkran=0 "
        "CkInformacjaSluchowa=0 CkInformacjaWzrokowa=1 CkInformacjaZmianyPoziomu=0 "
        "CkKlawiatura=1 CkLiczbaPoprawek=1 CkMysz=1 CkPanel=0 CkPierwszyElement=0 "
        "CkPorzadkujSekcje=0 CkPoziom=0 CkPoziomMaterial=1 ECzasReakcji=3 ECzasTreningu=30 "
        "ELiczbaPoprawek=2 EPoziom=1 EPoziomAktualny=60-80 EPoziomMaterial=1 EPoziomNizszy=60 "
        "EPoziomWyzszy=80 RBAnaliza=0 RBDetekcja=1 RBRozsypankaWyrazowa=1 "
        "RBRozsypankaWyrazowoObrazkowa=0 UDCzasReakcji=5 UDCzasTreningu=30 UDLiczbaPoprawek=2 "
        "UDPoziom=1 UDPoziomMaterial=1 UDPoziomNizszy=60 UDPoziomWyzszy=80 ");
}

TEST_F(Panel, PlacesItsGroupsAndShowsEveryCaptionInFull) {
    std::vector<TBounds> groups;
    for (TControl* group : form.Panel_VerboTile->Controls()) {
        groups.push_back(group->Bounds());
        // The cast is unchecked: it relies on every direct child of the main panel being a panel
        // itself.
        for (TControl* control : static_cast<TPanel*>(group)->Controls()) {
            EXPECT_THAT(control->Name(), StartsWith("VerboTile"));
            EXPECT_EQ(control->Owner(), Application);
            if (control == form.RBRozsypankaWyrazowoObrazkowa) continue;
            // A windowed control has to fit 17 pixels besides its caption; a plain label needs
            // room for the text alone.
            const int indicator = dynamic_cast<TWinControl*>(control) ? 17 : 0;
            EXPECT_LE(indicator + TextExtent(control->Font(), control->Caption()).Width,
                      control->Width())
                << control->Name();
        }
    }
    // Listed in child order, not by position. Columns are 10 pixels apart: 15 + 200 + 10 = 225 and
    // 225 + 185 + 10 = 420. The last one ends at 595, and a margin of 15 gives the client width of
    // 610.
    EXPECT_THAT(groups, ElementsAre(TBounds{15, 15, 200, 177}, TBounds{225, 197, 185, 120},
                                    TBounds{420, 197, 175, 120}, TBounds{420, 15, 175, 86},
                                    TBounds{420, 108, 175, 62}, TBounds{225, 15, 185, 137},
                                    TBounds{15, 197, 200, 56}, TBounds{15, 261, 200, 56}));
    EXPECT_EQ(form.CkLiczbaPoprawek->Top(), 101);
    EXPECT_EQ(form.CBSzybkosc->Bounds(), (TBounds{116, 148, 80, 24}));
    EXPECT_EQ(form.UDPoziomMaterial->Bounds(), (TBounds{159, 103, 17, 24}));
    EXPECT_EQ(form.CancelButton->Bounds(), (TBounds{442, 340, 80, 25}));
    EXPECT_EQ(form.ClientSize(), (TSize{610, 365}));
    // A label stands in for the hidden check box, which is still exported as 1.
    EXPECT_TRUE(form.LCzasTreningu->Visible() && !form.CkCzasTreningu->Visible());
    EXPECT_EQ(form.EMinLiczbaZadan, nullptr);
}

TEST_F(Panel, ChecksAnEntryWhenItsEditIsLeft) {
    // The cases share one form and depend on their order: the first leaves "45", which each
    // rejected entry must bring back.
    const struct {
        const char* Typed;
        const char* Kept;
        std::vector<TMessageBox> Shown;
    } cases[] = {
        {" 45 ", "45", {}},
        {"", "45", {Invalid("")}},
        {"-7", "45", {Invalid("-7")}},
        {"1:5", "45", {Invalid("1:5")}},
        {"70", "45", {OutOfRange("70", "5 - 60")}},
        {"4", "45", {OutOfRange("4", "5 - 60")}},
        {"99999999999", "45", {OutOfRange("99999999999", "5 - 60")}},
        {"007", "007", {}},
    };
    for (const auto& entry : cases) {
        Enter(form.ECzasTreningu, entry.Typed);
        EXPECT_EQ(form.ECzasTreningu->Text(), entry.Kept);
        // Takes the boxes out of the list, so the next case sees only its own.
        EXPECT_EQ(std::exchange(Boxes, {}), entry.Shown);
        // The focus moves on even when the entry was rejected.
        EXPECT_TRUE(form.CkCzasReakcji->Focused());
    }
    // The edit keeps "007" as typed, while the up-down holds the number 7.
    EXPECT_EQ(form.UDCzasTreningu->Position(), 7);
}

TEST_F(Panel, ARealErrorBoxShowsOnceAndLetsTheFocusGoOn) {
    // Without the dialog seam a real modal box opens.
    Seams().Dialog = nullptr;
    for (const AnsiString typed : {"abc", "70"}) {
        TypeInto(form.ECzasTreningu, typed);
        // The box blocks inside the key press, so the script that closes it has to be queued
        // beforehand.
        PressAnd(Qt::Key_Tab, {}, [&] {
            Screenshot(*QApplication::activeModalWidget(), "settings-error-" + typed);
            Press(Qt::Key_Return);
        });
        EXPECT_EQ(form.ECzasTreningu->Text(), "30");
        // Space toggles the check box that now has the focus: on after "abc", off again after
        // "70". A focus that had stayed in the edit would break this alternation.
        Press(Qt::Key_Space);
        EXPECT_EQ(form.ECzasReakcji->Enabled(), typed == "abc");
    }
}

TEST_F(Panel, ThresholdsStayFifteenApart) {
    // Entering the same 80 again refreshes the span, which starts as "60-80" and becomes "61-79".
    Enter(form.EPoziomWyzszy, "80");
    EXPECT_EQ(Thresholds(), "60 80 61-79");
    // The threshold just entered wins and pushes the other: 70 + 15 = 85. Below, an upper value of
    // 70 pulls the lower one to 55.
    Enter(form.EPoziomNizszy, "70");
    EXPECT_EQ(Thresholds(), "70 85 71-84");
    Enter(form.EPoziomWyzszy, "70");
    EXPECT_EQ(Thresholds(), "55 70 56-69");
    ClickDown(form.UDPoziomWyzszy);
    EXPECT_EQ(Thresholds(), "54 69 55-68");
    ClickUp(form.UDPoziomNizszy);
    EXPECT_EQ(Thresholds(), "55 70 56-69");

    // Clicks while the other edit holds what has not been checked.
    TypeInto(form.EPoziomNizszy, "x");
    // The click steps the upper value from 70 to 69, and the lower one follows to 54, replacing
    // the unchecked "x" without a box.
    ClickDown(form.UDPoziomWyzszy);
    EXPECT_EQ(Thresholds(), "54 69 55-68");
    TypeInto(form.EPoziomWyzszy, "500");
    ClickUp(form.UDPoziomNizszy);
    // The pending 500 is cut to 100 rather than refused. The gap is then 45, so 15 is a minimum
    // and not a fixed distance.
    EXPECT_EQ(Thresholds(), "55 100 56-99");
    EXPECT_TRUE(Boxes.empty());

    // Undoing an entry goes back to the last settled value, not to the 69 from before the click.
    Enter(form.EPoziomWyzszy, "");
    EXPECT_EQ(Thresholds(), "55 100 56-99");
}

// Keyboard and mouse both start checked. Clearing the keyboard is allowed, but clearing the mouse
// would leave no device, so it is checked again.
TEST_F(Panel, TheLastDeviceComesBack) {
    Click(*form.CkKlawiatura);
    Click(*form.CkMysz);
    EXPECT_TRUE(form.CkMysz->Checked());
    EXPECT_FALSE(form.CkKlawiatura->Checked() || form.CkPanel->Checked() ||
                 form.CkEkran->Checked());
}

TEST_F(Panel, TheTaskTimeIsSwitchedOnAndStepsFromItsEdit) {
    // The up-down is still disabled, so this click must change nothing.
    ClickUp(form.UDCzasReakcji);
    EXPECT_EQ(form.ECzasReakcji->Text(), "3");
    Click(*form.CkCzasReakcji);
    // The up-down starts at 5 and the edit at 3. The result 4 shows that the step counts from the
    // edit.
    ClickUp(form.UDCzasReakcji);
    EXPECT_EQ(form.ECzasReakcji->Text(), "4");
    Enter(form.ECzasReakcji, "11");
    EXPECT_THAT(Boxes, ElementsAre(OutOfRange("11", "1 - 10")));
}

TEST_F(Panel, ExactlyOneLevelModeIsActive) {
    // The first and third clicks hit the mode that is already active, which must not switch it
    // off.
    for (const TCheckBox* clicked :
         {form.CkPoziomMaterial, form.CkPoziom, form.CkPoziom, form.CkPoziomMaterial}) {
        Click(*clicked);
        const bool adaptive = clicked == form.CkPoziom;
        EXPECT_EQ(form.CkPoziom->Checked(), adaptive);
        EXPECT_EQ(form.CkPoziomMaterial->Checked(), !adaptive);
        EXPECT_EQ(form.EPoziom->Enabled() && form.UDPoziom->Enabled(), adaptive);
        // In adaptive mode the line above demands that both its controls are enabled, and this one
        // that all four material controls are disabled.
        EXPECT_EQ(form.EPoziomMaterial->Enabled() || form.UDPoziomMaterial->Enabled() ||
                      form.RBRozsypankaWyrazowa->Enabled() || form.LObrazkowa->Enabled(),
                  !adaptive);
        Screenshot(form, adaptive ? "settings-adaptive" : "settings-material");
    }
    // The last click of the loop left the material mode on, so this edit can be typed into; the
    // other needs its mode switched on first.
    Enter(form.EPoziomMaterial, "11");
    Click(*form.CkPoziom);
    Enter(form.EPoziom, "21");
    EXPECT_THAT(Boxes, ElementsAre(OutOfRange("11", "1 - 10"), OutOfRange("21", "1 - 20")));
}

TEST_F(Panel, EachMaterialRemembersItsLevel) {
    Enter(form.EPoziomMaterial, "7");
    Click(*form.RBRozsypankaWyrazowoObrazkowa);
    EXPECT_EQ(form.EPoziomMaterial->Text(), "1");
    ClickUp(form.UDPoziomMaterial);
    // SetText bypasses the focus check. The out-of-range 25 stays until the change of material
    // settles it at 20.
    form.EPoziom->SetText("25");
    Press(Qt::Key_Up);  // from one radio button to the other
    EXPECT_EQ(form.EPoziomMaterial->Text() + " " + form.EPoziom->Text(), "7 20");

    // Text that is no number settles at 1, again without a box. The level 2 is the one set by the
    // click on the up-down.
    form.EPoziom->SetText("x");
    Click(*form.RBRozsypankaWyrazowoObrazkowa);
    EXPECT_EQ(form.EPoziomMaterial->Text() + " " + form.EPoziom->Text(), "2 1");
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(Panel, TheButtonsOnlyEndAModalShowing) {
    // The fixture has already shown the form, and ShowModal is to start from a hidden one.
    form.Hide();
    // Queued first, because ShowModal does not return until a button ends it.
    Meanwhile([] { Press(Qt::Key_Return); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    Meanwhile([] { Press(Qt::Key_A, Qt::AltModifier); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(BasePanel, BuildsTheRowsThatThisModuleLeavesOut) {
    CBasePanelCont form(nullptr, true, true, false, true, false, true, true);
    auto* panel = CreateControl<TPanel>(form);
    form.CreateBasicGroup(*panel, form, clWhite, -1, -1);
    EXPECT_EQ(panel->Controls()[0]->Height(), 227);
    // Rows are 24 pixels high: row 6 puts this check box at 149, and row 8 puts the combo box at
    // 196.
    EXPECT_EQ(form.CkLiczbaPowtPrez->Top(), 6 * 24 + 5);
    EXPECT_EQ(form.CBSzybkosc->Top(), 8 * 24 + 4);
    EXPECT_EQ(form.UDMinLiczbaZadan->Max(), 100);
    EXPECT_TRUE(form.ELiczbaPowtPrez->ReadOnly() && form.LPoziom->Visible());
    form.CkLiczbaPowtPrez->SetChecked(false);
    EXPECT_FALSE(form.UDLiczbaPowtPrez->Enabled());

    form.CreateButtons(panel, &form);
    // The repeated call must leave no extra controls: the form still has three, the panel
    // included.
    form.CreateButtons(panel, &form);
    EXPECT_EQ(form.Controls().size(), 3U);

    CreateControl<TRadioGroup>(*panel)->SetName("Group");
    ParList pairs;
    GetControlValues(*panel, pairs);
    // A radio group with nothing chosen is exported as "-1".
    EXPECT_THAT(pairs, Contains(Param{"Group", "-1"}));
}

TEST(Wezel, AMissingChildIsTheNodeItself) {
    CWezel<int> root(5);
    root.AddChild(CWezel<int>(6));
    root.AddChild(root);
    EXPECT_EQ(root.Child(1).Child(0).Value(), 6);
    // Addresses are compared, because the fallback must be the very node and not an equal copy.
    // With two children, index 2 is the first one past the end.
    EXPECT_EQ(&root.Child(2), &root);
    EXPECT_EQ(&root.Child(-1), &root);
    // Clear resets the node's own value to 0 as well as dropping its children.
    root.Clear();
    EXPECT_TRUE(root.IsEmpty() && root.Value() == 0);
}

}  // namespace
