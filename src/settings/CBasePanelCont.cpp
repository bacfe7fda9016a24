// How the common settings behave; CBasePanelContGroups.cpp builds them.
#include "settings/CBasePanelCont.h"

#include <algorithm>
#include <array>

namespace {

// The upper threshold stays at least this far above the lower one. The lower runs from 0 to 85 and
// the upper from 15 to 100, so making room for one never pushes the other out of its range.
constexpr int kThresholdGap = 15;

// The edit may hold an entry that has not been checked yet. Its up-down then still has the last
// number that was typed, brought into range.
int ThresholdOf(const TEdit& edit) {
    const TUpDown& upDown = *edit.UpDown();
    const int typed = TryStrToInt(Trim(edit.Text())).value_or(upDown.Position());
    return std::clamp(typed, upDown.Min(), upDown.Max());
}

}  // namespace

CBasePanelCont::CBasePanelCont(TComponent* owner, bool showRepetitionsRow, bool showMinTasksRow,
                               bool switchPoziom, bool switchCzasTreningu, bool switchCzasReakcji,
                               bool switchLiczbaPoprawek, bool switchLiczbaPowtPrez)
    : TForm(owner),
      ShowRepetitionsRow(showRepetitionsRow),
      ShowMinTasksRow(showMinTasksRow),
      SwitchPoziom(switchPoziom),
      SwitchCzasTreningu(switchCzasTreningu),
      SwitchCzasReakcji(switchCzasReakcji),
      SwitchLiczbaPoprawek(switchLiczbaPoprawek),
      SwitchLiczbaPowtPrez(switchLiczbaPowtPrez) {}

// Goes down into group boxes and panels. The counter runs on across containers and calls, so no
// number is given twice. A second call on the same container would prefix its names again.
void CBasePanelCont::PrefixControlNames(TWinControl& container, const AnsiString& prefix) {
    for (TControl* child : container.Controls()) {
        child->SetName(prefix + (child->Name().empty() ? IntToStr(NameCounter++) : child->Name()));
        const AnsiString kind = child->ClassName();
        if (kind == "TGroupBox" || kind == "TPanel") {
            PrefixControlNames(static_cast<TWinControl&>(*child), prefix);
        }
    }
}

void CBasePanelCont::SwitchRow(const TCheckBox& box, TEdit& edit) {
    edit.SetEnabled(box.Checked());
    edit.UpDown()->SetEnabled(box.Checked());
}

// The last device cannot be cleared.
void CBasePanelCont::CkUrzadzeniaClick(TComponent* sender) {
    const std::array devices{CkKlawiatura, CkPanel, CkMysz, CkEkran};
    if (std::ranges::any_of(devices, &TCheckBox::Checked)) return;
    // The sender is the box that was just cleared, so it is the one to check again. The keyboard
    // stands in when the sender is none of the four.
    const auto cleared = std::find(devices.begin(), devices.end(), sender);
    (cleared != devices.end() ? *cleared : CkKlawiatura)->SetChecked(true);
}

bool CBasePanelCont::CheckEntry(TEdit& edit, const AnsiString& previous) {
    const AnsiString text = Trim(edit.Text());
    edit.SetText(text);

    const TUpDown& range = *edit.UpDown();
    const std::optional<int> value = TryStrToInt(text);
    // Only digits pass, so "-5" is reported as invalid rather than as out of range. Digits that
    // make no int, being too many, count as out of range.
    if (text.empty() || text.find_first_not_of("0123456789") != AnsiString::npos) {
        ShowInvalidValue(text);
    } else if (!value || *value < range.Min() || *value > range.Max()) {
        ShowOutOfRange(text, range.Min(), range.Max());
    } else {
        return true;
    }
    // The wrong entry stays visible while the message is open and is replaced only afterwards.
    edit.SetText(previous);
    return false;
}

void CBasePanelCont::ShowInvalidValue(const AnsiString& text) {
    MessageDlg("Nieprawidłowa wartość: "_pl + text +
                   ".\nMusi być wprowadzona wartość numeryczna dodatnia."_pl,
               mtError, mbCancel);
}

void CBasePanelCont::ShowOutOfRange(const AnsiString& text, int minimum, int maximum) {
    MessageDlg("Wartość poza zakresem: "_pl + text + ".\nDopuszczalny zakres to: " +
                   IntToStr(minimum) + " - " + IntToStr(maximum) + ".",
               mtError, mbCancel);
}

void CBasePanelCont::EPoziomWyzszyExit(TComponent* /*sender*/) {
    if (CheckEntry(*EPoziomWyzszy, SavedText)) SyncThresholdsFromUpper();
}

void CBasePanelCont::EPoziomNizszyExit(TComponent* /*sender*/) {
    if (CheckEntry(*EPoziomNizszy, SavedText)) SyncThresholdsFromLower();
}

void CBasePanelCont::SyncThresholdsFromUpper() {
    const int upper = ThresholdOf(*EPoziomWyzszy);
    // The threshold that was edited wins and the other gives way: with 60 and 80, an upper of 70
    // pulls the lower down to 55, while an upper of 90 leaves it at 60.
    ShowThresholds(std::min(ThresholdOf(*EPoziomNizszy), upper - kThresholdGap), upper);
}

void CBasePanelCont::SyncThresholdsFromLower() {
    const int lower = ThresholdOf(*EPoziomNizszy);
    // The same the other way round: a lower of 70 pushes an upper of 80 up to 85.
    ShowThresholds(lower, std::max(ThresholdOf(*EPoziomWyzszy), lower + kThresholdGap));
}

void CBasePanelCont::ShowThresholds(int lower, int upper) {
    EPoziomNizszy->SetText(IntToStr(lower));
    EPoziomWyzszy->SetText(IntToStr(upper));
    // The current level lies strictly between the two: 60 and 80 show as 61-79. The gap keeps this
    // span from being empty.
    EPoziomAktualny->SetText(IntToStr(lower + 1) + "-" + IntToStr(upper - 1));
    // An up-down leaves the focus where it is. Undoing a later entry there must not bring back a
    // threshold from before this click, which might no longer keep the gap.
    for (const TEdit* edit : {EPoziomNizszy, EPoziomWyzszy}) {
        if (edit->Focused()) SaveText(*edit);
    }
}
