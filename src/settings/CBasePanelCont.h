// The settings that all exercise modules of the family share: it builds their groups and keeps
// them consistent while the trainer edits them. The controls are the only store of the settings.
#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "settings/SettingsGroup.h"

class CBasePanelCont : public TForm {
public:
    // The item that each list starts with: "poziom" and "normalne".
    static constexpr int kDefaultInfoItem = 1;
    static constexpr int kDefaultTempoItem = 1;

    // A row whose switch flag is set shows a check box that turns it off, otherwise a label.
    CBasePanelCont(TComponent* owner, bool showRepetitionsRow, bool showMinTasksRow,
                   bool switchPoziom, bool switchCzasTreningu, bool switchCzasReakcji,
                   bool switchLiczbaPoprawek, bool switchLiczbaPowtPrez);

    // Each is null until its group is built, and stays so in a row that is left out.
    TCheckBox* CkPoziom = nullptr;
    TLabel* LPoziom = nullptr;
    TEdit* EPoziom = nullptr;
    TUpDown* UDPoziom = nullptr;

    TCheckBox* CkCzasTreningu = nullptr;
    TLabel* LCzasTreningu = nullptr;
    TEdit* ECzasTreningu = nullptr;
    TUpDown* UDCzasTreningu = nullptr;

    TCheckBox* CkCzasReakcji = nullptr;
    TLabel* LCzasReakcji = nullptr;
    TEdit* ECzasReakcji = nullptr;
    TUpDown* UDCzasReakcji = nullptr;

    TCheckBox* CkLiczbaPoprawek = nullptr;
    TLabel* LLiczbaPoprawek = nullptr;
    TEdit* ELiczbaPoprawek = nullptr;
    TUpDown* UDLiczbaPoprawek = nullptr;

    TCheckBox* CkLiczbaPowtPrez = nullptr;
    TLabel* LLiczbaPowtPrez = nullptr;
    TEdit* ELiczbaPowtPrez = nullptr;
    TUpDown* UDLiczbaPowtPrez = nullptr;

    TEdit* EMinLiczbaZadan = nullptr;
    TUpDown* UDMinLiczbaZadan = nullptr;
    TComboBox* CBInfoPanel = nullptr;
    TLabel* LSzybkosc = nullptr;
    TComboBox* CBSzybkosc = nullptr;

    TPanel* PRegulacjaPoziomuTrudnosci = nullptr;
    TUpDown* UDPoziomWyzszy = nullptr;
    TUpDown* UDPoziomNizszy = nullptr;
    TEdit* EPoziomWyzszy = nullptr;
    TEdit* EPoziomNizszy = nullptr;
    TEdit* EPoziomAktualny = nullptr;

    TCheckBox* CkKlawiatura = nullptr;
    TCheckBox* CkPanel = nullptr;
    TCheckBox* CkMysz = nullptr;
    TCheckBox* CkEkran = nullptr;

    TCheckBox* CkInformacjaWzrokowa = nullptr;
    TCheckBox* CkInformacjaSluchowa = nullptr;
    TCheckBox* CkInformacjaZmianyPoziomu = nullptr;

    TRadioButton* RBDetekcja = nullptr;
    TRadioButton* RBAnaliza = nullptr;

    TButton* ApplyButton = nullptr;
    TButton* CancelButton = nullptr;

    // The container must have its final height. A negative height or pitch is computed.
    void CreateBasicGroup(TPanel& container, TComponent& owner, TColor color, int height,
                          int pitch);
    void CreateThresholdsGroup(TPanel& container, TComponent& owner, TColor color);
    void CreateDevicesGroup(TPanel& container, TComponent& owner, TColor color);
    void CreateFeedbackGroup(TPanel& container, TComponent& owner, TColor color);
    void CreateErrorInfoGroup(TPanel& container, TComponent& owner, TColor color);
    void CreateButtons(TPanel* container, TForm* form);

    // Puts the prefix before every name, and a running number where there is none, so that the
    // panels of several modules can share one owner.
    void PrefixControlNames(TWinControl& container, const AnsiString& prefix);

protected:
    // Trims the edit's text. Unless that is a number in the range of the edit's up-down, it shows
    // why, puts `previous` back and answers false.
    static bool CheckEntry(TEdit& edit, const AnsiString& previous);
    static void ShowInvalidValue(const AnsiString& text);
    static void ShowOutOfRange(const AnsiString& text, int minimum, int maximum);

private:
    using Method = void (CBasePanelCont::*)(TComponent*);

    void CreateNumberRows(SettingsGroup& group, int pitch);
    void CreateMinTasksRow(SettingsGroup& group, int top);
    void CreateListRows(SettingsGroup& group, int firstRow, int pitch);
    void WatchEdit(TEdit& edit, Method enter, Method exit);

    static void SwitchRow(const TCheckBox& box, TEdit& edit);
    void CkPoziomClick(TComponent*) { SwitchRow(*CkPoziom, *EPoziom); }
    void CkCzasTreninguClick(TComponent*) { SwitchRow(*CkCzasTreningu, *ECzasTreningu); }
    void CkCzasReakcjiClick(TComponent*) { SwitchRow(*CkCzasReakcji, *ECzasReakcji); }
    void CkLiczbaPoprawekClick(TComponent*) { SwitchRow(*CkLiczbaPoprawek, *ELiczbaPoprawek); }
    void CkLiczbaPowtPrezClick(TComponent*) { SwitchRow(*CkLiczbaPowtPrez, *ELiczbaPowtPrez); }
    void CkUrzadzeniaClick(TComponent* sender);

    void SaveText(const TEdit& edit) { SavedText = Trim(edit.Text()); }
    void EPoziomEnter(TComponent*) { SaveText(*EPoziom); }
    void ECzasTreninguEnter(TComponent*) { SaveText(*ECzasTreningu); }
    void ECzasReakcjiEnter(TComponent*) { SaveText(*ECzasReakcji); }
    void ELiczbaPoprawekEnter(TComponent*) { SaveText(*ELiczbaPoprawek); }
    void EMinLiczbaZadanEnter(TComponent*) { SaveText(*EMinLiczbaZadan); }
    void EPoziomWyzszyEnter(TComponent*) { SaveText(*EPoziomWyzszy); }
    void EPoziomNizszyEnter(TComponent*) { SaveText(*EPoziomNizszy); }

    void EPoziomExit(TComponent*) { CheckEntry(*EPoziom, SavedText); }
    void ECzasTreninguExit(TComponent*) { CheckEntry(*ECzasTreningu, SavedText); }
    void ECzasReakcjiExit(TComponent*) { CheckEntry(*ECzasReakcji, SavedText); }
    void ELiczbaPoprawekExit(TComponent*) { CheckEntry(*ELiczbaPoprawek, SavedText); }
    void EMinLiczbaZadanExit(TComponent*) { CheckEntry(*EMinLiczbaZadan, SavedText); }
    void EPoziomWyzszyExit(TComponent* sender);
    void EPoziomNizszyExit(TComponent* sender);

    void UDPoziomWyzszyClick(TComponent*) { SyncThresholdsFromUpper(); }
    void UDPoziomNizszyClick(TComponent*) { SyncThresholdsFromLower(); }
    void SyncThresholdsFromUpper();
    void SyncThresholdsFromLower();
    void ShowThresholds(int lower, int upper);

    AnsiString SavedText;  // what comes back when the focused edit is left with a wrong entry
    bool ShowRepetitionsRow;
    bool ShowMinTasksRow;
    bool ShowInfoRow = true;
    bool SwitchPoziom;
    bool SwitchCzasTreningu;
    bool SwitchCzasReakcji;
    bool SwitchLiczbaPoprawek;
    bool SwitchLiczbaPowtPrez;
    int NameCounter = 0;
};
