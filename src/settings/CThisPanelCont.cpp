/*
 * Builds the exercise's settings panel and keeps two ways of choosing a difficulty apart: one
 * level over both materials, or a level within the selected one. BuildPanel has the basic group
 * made first, because it then adjusts controls from that group, and applies the limits last, once
 * the material group exists. After that events drive the state: a check box click swaps the active
 * mode, a radio button click brings back that material's level, and a finished entry or an up-down
 * click stores it. The limits come from LevelMaxima.
 */
#include "settings/CThisPanelCont.h"

#include <utility>

#include "platform/Exceptions.h"

namespace {

constexpr TColor kPanelColor = 0xD9A98C;
constexpr int kMargin = SettingsGroup::kMargin;
constexpr TSize kSmallGroup{200, 56};

constexpr int kMaterialLevels = 10;
constexpr int kAdaptiveLevels = 20;
enum LevelMode { lmWords, lmPictures, lmAdaptive };  // the children of LevelMaxima

// Detaches the handler while the state changes, so that SetChecked cannot set off OnClick and
// re-enter the caller; the same handler is put back afterwards.
void CheckSilently(TCheckBox& box, bool checked) {
    TNotifyEvent handler = std::exchange(box.OnClick, nullptr);
    box.SetChecked(checked);
    box.OnClick = std::move(handler);
}

}  // namespace

CThisPanelCont::CThisPanelCont()
    : CBasePanelCont(nullptr, /*showRepetitionsRow=*/false, /*showMinTasksRow=*/false,
                     /*switchPoziom=*/true, /*switchCzasTreningu=*/false,
                     /*switchCzasReakcji=*/true, /*switchLiczbaPoprawek=*/false,
                     /*switchLiczbaPowtPrez=*/true) {
    // Children go in by LevelMode order, giving 10 for lmWords, 10 for lmPictures and 20 for
    // lmAdaptive. Reordering either side alone would pair a mode with the wrong maximum.
    for (const int highest : {kMaterialLevels, kMaterialLevels, kAdaptiveLevels}) {
        LevelMaxima.AddChild(CWezel<int>(highest));
    }
}

void CThisPanelCont::BuildPanel(TPanel& container, TComponent& owner, TForm& form, bool keepColor,
                                TColor groupColor) {
    if (!keepColor) container.SetColor(kPanelColor);
    container.SetBevelOuter(bvNone);
    container.SetFont({.Name = "Arial", .Height = Points(10)});

    CreateBasicGroup(container, owner, groupColor, -1, -1);
    UDCzasReakcji->SetMax(10);
    UDCzasReakcji->SetPosition(5);
    CkPoziom->SetChecked(false);  // the common handler, still attached, disables the row
    // Attached only after the box is cleared: CkPoziomClick leads to SetLevelMode, which uses
    // material controls that stay null until CreateMaterialGroup has run.
    CkPoziom->OnClick = Handler(this, &CThisPanelCont::CkPoziomClick);

    CreateThresholdsGroup(container, owner, groupColor);
    CreateDevicesGroup(container, owner, groupColor);
    CreateFeedbackGroup(container, owner, groupColor);
    CreateErrorInfoGroup(container, owner, groupColor);
    CreateMaterialGroup(container, owner, groupColor);
    CreateAidsGroup(container, owner, groupColor);
    CreateOptionsGroup(container, owner, groupColor);

    PrefixControlNames(container, "VerboTile");
    CreateButtons(&container, &form);
    // Needs the level edits, their up-downs and the radio buttons, so it follows the groups. It
    // also replaces the provisional maximum of 100 on UDPoziomMaterial with 10.
    UpdateLevelLimits();
}

void CThisPanelCont::CreateMaterialGroup(TPanel& container, TComponent& owner, TColor color) {
    using Self = CThisPanelCont;
    constexpr int kWidth = 185;
    constexpr int kHeight = 137;
    constexpr int kUnit = kHeight / 20;
    constexpr int kLeft = kWidth / 17;
    constexpr int kLevelTop = 16 * kUnit + 7;

    SettingsGroup group(container, owner, color, {225, kMargin, kWidth, kHeight});
    group.AddTitle("Materiał ćwiczeniowy"_pl);

    // Rows lie on a grid of kUnit = 137 / 20 = 6, so 5 units give a top of 5 * 6 + 3 = 33 and 9
    // units give 57. The handler is attached after the initial check, since it uses the level edit
    // and up-down created further down.
    const auto addMaterial = [&](const char* name, const char* caption, int units, bool checked) {
        TRadioButton* button = group.AddRadioButton(name, caption, {kLeft, units * kUnit + 3},
                                                    kWidth * 4 / 5, checked);
        button->OnClick = Handler(this, &Self::PMaterialCwiczeniowyClick);
        return button;
    };
    RBRozsypankaWyrazowa = addMaterial("RBRozsypankaWyrazowa", "rozsypanka wyrazowa", 5, true);
    RBRozsypankaWyrazowoObrazkowa =
        addMaterial("RBRozsypankaWyrazowoObrazkowa", "rozsypanka wyrazowo-obrazkowa", 9, false);
    LObrazkowa = group.AddLabel("-obrazkowa", kLeft + 20,
                                RBRozsypankaWyrazowoObrazkowa->Bounds().Bottom() + 3);

    CkPoziomMaterial = group.AddCheckBox("CkPoziomMaterial", "Poziom trudności"_pl,
                                         {kLeft, kLevelTop}, kWidth * 4 / 6, true);
    CkPoziomMaterial->OnClick = Handler(this, &Self::CkPoziomClick);

    EPoziomMaterial = group.AddEdit("EPoziomMaterial", "1");
    // The level row is chained from left to right: the check box ends at 10 + 123 = 133, the edit
    // spans 134 to 159 and the up-down 159 to 176, within the group's width of 185.
    EPoziomMaterial->MoveTo(CkPoziomMaterial->Bounds().Right() + 1, kLevelTop);
    EPoziomMaterial->OnEnter = Handler(this, &Self::EPoziomMaterialEnter);
    EPoziomMaterial->OnExit = Handler(this, &Self::EPoziomMaterialExit);

    UDPoziomMaterial = group.AddUpDown("UDPoziomMaterial", {1, 100, 1});
    UDPoziomMaterial->MoveTo(EPoziomMaterial->Bounds().Right(), kLevelTop);
    UDPoziomMaterial->OnMouseDown = Handler(this, &Self::UDPoziomMaterialMouseDown);
    UDPoziomMaterial->OnClick = Handler(this, &Self::UDPoziomMaterialClick);
    // UpdateLevelLimits finds the up-down through the edit, and EPoziomMaterialExit reads a typed
    // level from the up-down's position, so both rely on this link.
    UDPoziomMaterial->SetAssociate(EPoziomMaterial);
}

void CThisPanelCont::CreateAidsGroup(TPanel& container, TComponent& owner, TColor color) {
    SettingsGroup group(container, owner, color,
                        {kMargin, 197, kSmallGroup.Width, kSmallGroup.Height});
    group.AddTitle("Pomoce");
    CkPierwszyElement = group.AddCheckBox("CkPierwszyElement", "pierwszy element zdania", {15, 25},
                                          kSmallGroup.Width * 4 / 5, false);
    CkPierwszyElement->OnClick = Handler(this, &CThisPanelCont::CkPierwszyElementClick);
}

void CThisPanelCont::CreateOptionsGroup(TPanel& container, TComponent& owner, TColor color) {
    // Measured from the bottom edge, so the container must already have its final height: 332
    // gives 332 - 56 - 15 = 261.
    const int top = container.Height() - kSmallGroup.Height - kMargin;
    SettingsGroup group(container, owner, color,
                        {kMargin, top, kSmallGroup.Width, kSmallGroup.Height});
    group.AddTitle("Opcje");
    CkPorzadkujSekcje = group.AddCheckBox("CkPorzadkujSekcje", "porządkowanie górnej sekcji"_pl,
                                          {15, 25}, kSmallGroup.Width * 46 / 50, false);
}

// The two check boxes act as radio buttons: the one clicked ends up checked, even when the click
// has just cleared it.
void CThisPanelCont::SetLevelMode(bool adaptive) {
    const std::initializer_list<TControl*> material{RBRozsypankaWyrazowa,
                                                    RBRozsypankaWyrazowoObrazkowa, LObrazkowa,
                                                    UDPoziomMaterial, EPoziomMaterial};
    for (TControl* control : material) control->SetEnabled(!adaptive);
    UDPoziom->SetEnabled(adaptive);
    EPoziom->SetEnabled(adaptive);
    // Both boxes share CkPoziomClick. If clearing CkPoziom fired it, the sender would select the
    // adaptive mode again and undo a click on CkPoziomMaterial.
    CheckSilently(*CkPoziom, adaptive);
    CheckSilently(*CkPoziomMaterial, !adaptive);
}

int CThisPanelCont::GetLevelLimit(bool adaptive) {
    const LevelMode material = RBRozsypankaWyrazowoObrazkowa->Checked() ? lmPictures : lmWords;
    // The constructor adds a child for each LevelMode value, so Child finds a real maximum here;
    // for a missing index it would return the root, whose value is 0.
    return LevelMaxima.Child(adaptive ? lmAdaptive : material).Value();
}

// Sets the maxima first, because the loop reads them back through each edit's up-down. An adaptive
// text of "25" becomes "20", while "7" stays as it is.
void CThisPanelCont::UpdateLevelLimits() {
    UDPoziom->SetMax(GetLevelLimit(true));
    UDPoziomMaterial->SetMax(GetLevelLimit(false));
    try {
        for (TEdit* edit : {EPoziom, EPoziomMaterial}) {
            const int limit = edit->UpDown()->Max();
            if (StrToInt(edit->Text()) > limit) edit->SetText(IntToStr(limit));
        }
    } catch (const EConvertError&) {
        // One text that is not a number resets both levels, since the exception leaves the loop
        // without telling which edit caused it.
        EPoziom->SetText("1");
        EPoziomMaterial->SetText("1");
    }
}

// Returns a reference, so storing and restoring share one choice of variable. The radio buttons
// decide it at the moment of the call.
int& CThisPanelCont::MaterialLevel() {
    return RBRozsypankaWyrazowoObrazkowa->Checked() ? MaterialLevelPictures : MaterialLevelWords;
}

// Expects the radio buttons to show the new choice already. The stored level is written last and
// replaces the other material's text: with 4 kept for words and 7 for pictures, going to pictures
// shows 7 and going back shows 4.
void CThisPanelCont::PMaterialCwiczeniowyClick(TComponent* /*sender*/) {
    UpdateLevelLimits();
    RestoreMaterialLevel();
}

void CThisPanelCont::EPoziomMaterialExit(TComponent* /*sender*/) {
    // SavedMaterialText is the trimmed text from when the edit was entered. The stored level
    // changes only if CheckEntry returns true.
    if (CheckEntry(*EPoziomMaterial, SavedMaterialText)) {
        StoreMaterialLevel(UDPoziomMaterial->Position());
    }
}
