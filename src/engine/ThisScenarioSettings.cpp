// The scenario's dealings with the settings panel.
#include <limits>

#include "engine/Conversions.h"
#include "engine/Log.h"
#include "engine/ThisScenario.h"
#include "platform/Exceptions.h"
#include "settings/PanelCont.h"

namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();
constexpr int kLongestLimit = 24 * 60 - 1;  // limits are handled as times of day

int Usable(int value, int lowest, int highest) {
    if (value < lowest || value > highest) throw EConvertError("Wartość poza zakresem."_pl);
    return value;
}

// An edit is checked only when it loses the focus, so it can still hold a number that would break
// the run. In a row that is switched off, the number is about to be replaced.
int ReadRow(const TCheckBox& rowOn, const TEdit& edit, int lowest, int highest) {
    const int value = StrToInt(edit.Text());
    return rowOn.Checked() ? Usable(value, lowest, highest) : value;
}

TEdit& LevelEdit(const TVerboTilePanelForm& form) {
    return form.CkPoziom->Checked() ? *form.EPoziom : *form.EPoziomMaterial;
}

// Raises at the first text that will not do; the fields from there on keep their values.
void ReadNumbers(const TVerboTilePanelForm& form, CThisProperties& to) {
    const int level = StrToInt(FloatToStr(TextMinusOne(LevelEdit(form).Text())));
    to.Poziom = Usable(level, -kLargestInt, kLargestInt - 1);  // it is shown one higher
    to.CzasTreningu = ReadRow(*form.CkCzasTreningu, *form.ECzasTreningu, 1, kLongestLimit);
    to.CzasReakcji = ReadRow(*form.CkCzasReakcji, *form.ECzasReakcji, 1, kLongestLimit);
    to.LiczbaPoprawek = ReadRow(*form.CkLiczbaPoprawek, *form.ELiczbaPoprawek, 0, kLargestInt);
    if (form.EMinLiczbaZadan) to.MinLiczbaZadan = StrToInt(form.EMinLiczbaZadan->Text());
    to.PoziomNizszy = StrToInt(form.EPoziomNizszy->Text());
    to.PoziomWyzszy = StrToInt(form.EPoziomWyzszy->Text());
}

int SelectedItem(const TComboBox& box, int whenNone) {
    return box.ItemIndex() < 0 ? whenNone : box.ItemIndex();
}

void ReadChoices(const TVerboTilePanelForm& form, CThisProperties& to) {
    if (!form.CkCzasReakcji->Checked()) to.CzasReakcji = CBaseProperties::kNoTimeLimit;
    if (!form.CkCzasTreningu->Checked()) to.CzasTreningu = CBaseProperties::kNoTimeLimit;
    if (!form.CkLiczbaPoprawek->Checked()) to.LiczbaPoprawek = 0;

    to.GeneralLevel = form.CkPoziom->Checked();
    if (to.GeneralLevel) {
        to.Kategoria = CThisScenario::IsPictureLevel(to.Poziom) ? kWordsAndPictures : kWordsOnly;
    } else if (form.RBRozsypankaWyrazowa->Checked()) {
        to.Kategoria = kWordsOnly;
    } else if (form.RBRozsypankaWyrazowoObrazkowa->Checked()) {
        to.Kategoria = kWordsAndPictures;
    }
    to.PierwszyElem = form.CkPierwszyElement->Checked();
    to.Porzadkuj = form.CkPorzadkujSekcje->Checked();

    // The button panel counts as a keyboard and as a mouse, the touch screen as a mouse.
    to.Ekran = form.CkEkran->Checked();
    to.Panel = form.CkPanel->Checked();
    to.Mysz = form.CkMysz->Checked() || to.Panel || to.Ekran;
    to.Klawiatura = form.CkKlawiatura->Checked() + to.Panel;

    to.InformacjaWzrokowa = form.CkInformacjaWzrokowa->Checked();
    to.InformacjaSluchowa = form.CkInformacjaSluchowa->Checked();
    to.InformacjaZmianyPoziomu = form.CkInformacjaZmianyPoziomu->Checked();
    to.InfoMode = SelectedItem(*form.CBInfoPanel, CBasePanelCont::kDefaultInfoItem);
    to.Szybkosc = SelectedItem(*form.CBSzybkosc, CBasePanelCont::kDefaultTempoItem) + 1;
    to.Analiza = form.RBAnaliza->Checked();
    to.Detekcja = form.RBDetekcja->Checked();
}

AnsiString Describe(const CThisProperties& settings) {
    const AnsiString fields = LogFields({
        {"Poziom", IntToAnsi(settings.LevelNumber())},
        {"CzasTreningu", IntToAnsi(settings.CzasTreningu)},
        {"Analiza", BoolToAnsi(settings.Analiza)},
        {"MaterialCw", BoolToAnsi(!settings.GeneralLevel)},
        {"Kategoria", IntToAnsi(settings.Kategoria)},
        {"PierwszyElem", BoolToAnsi(settings.PierwszyElem)},
        {"Porzadkuj", BoolToAnsi(settings.Porzadkuj)},
    });
    return "Właściwości: "_pl + fields;
}

}  // namespace

void CThisScenario::propertiesFromForm() {
    try {
        ReadNumbers(*_VerboTilePanelForm, Properties);
    } catch (const std::exception&) {
        MessageDlg("Błąd odczytu parametrów\nw funkcji <CThisScenario::propertiesFromForm>!"_pl,
                   mtError, mbCancel);
    }
    ReadChoices(*_VerboTilePanelForm, Properties);
    WriteLog(kModuleTag, Describe(Properties));
}

// So that the next training goes on from the level and the tempo that this one reached.
void CThisScenario::WriteBackToPanel() const {
    if (!_VerboTilePanelForm) return;
    TEdit& level = LevelEdit(*_VerboTilePanelForm);
    level.SetText(IntToAnsi(Properties.LevelNumber()));
    level.UpDown()->SetPosition(Properties.LevelNumber());
    _VerboTilePanelForm->CBSzybkosc->SetItemIndex(Properties.Szybkosc - 1);
}
