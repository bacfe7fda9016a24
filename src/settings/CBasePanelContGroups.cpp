// The controls of the common settings: their places, ranges, defaults and hints.
#include <initializer_list>
#include <tuple>

#include "settings/CBasePanelCont.h"

namespace {

constexpr int kMargin = SettingsGroup::kMargin;
// The thresholds group ends at 225 + 185 = 410, which leaves ten pixels before this column.
constexpr int kRightColumnLeft = 420;
constexpr int kRightColumnWidth = 175;
constexpr int kBottomRowHeight = 120;

constexpr int kBasicWidth = 200;
// The divisions drop the remainder: captions start at 16, a wide caption takes 160 and the lists
// start at 116.
constexpr int kCaptionLeft = kBasicWidth / 12;
constexpr int kWideCaptionWidth = kBasicWidth * 4 / 5;
constexpr int kListLeft = kCaptionLeft + 100;

// What sets one number row apart from the next; AddNumberRow makes the controls from it. On is
// both the first state of the check box and whether the number can be changed. In Range the start
// comes last: {5, 60, 30} allows 5 to 60 and begins with 30.
struct NumberRow {
    const char* Name;  // after the prefix of each of its four controls
    const char* Caption;
    bool On;
    NumberRange Range;
    const char* Hint;
};

constexpr NumberRow kLevelRow{
    "Poziom", "Poziom trudności"_pl, true, {1, 100, 1}, "Początkowy poziom trudności."_pl};
constexpr NumberRow kTrainingTimeRow{"CzasTreningu",
                                     "Czas treningu [min]",
                                     true,
                                     {5, 60, 30},
                                     "Ilość czasu przeznaczonego na trening."_pl};
// The one row that starts switched off, so its edit and up-down begin disabled.
constexpr NumberRow kTaskTimeRow{
    "CzasReakcji",
    "Czas reakcji [min]",
    false,
    {1, 5, 3},
    "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania."_pl};
constexpr NumberRow kCorrectionsRow{
    "LiczbaPoprawek",
    "Liczba poprawień"_pl,
    true,
    {1, 3, 2},
    "Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania."_pl};
constexpr NumberRow kRepetitionsRow{
    "LiczbaPowtPrez",
    "Dod. prez. słuch."_pl,
    true,
    {0, 4, 2},
    "Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla pojedyńczego zadania."_pl};

void SetHints(std::initializer_list<TControl*> controls, const AnsiString& hint) {
    for (TControl* control : controls) control->SetHint(hint);
}

// An edit with its up-down at its right, both level with `anchor`.
std::tuple<TEdit*, TUpDown*> AddNumber(SettingsGroup& group, const AnsiString& name,
                                       const NumberRange& range, TControl& anchor, int left,
                                       const AnsiString& hint) {
    // The edit is centred first because the up-down is then put against its right edge. Both begin
    // with range.Start, and the anchor gets the same hint, so pointing at the caption explains the
    // number too.
    TUpDown* upDown = group.AddUpDown("UD" + name, range);
    TEdit* edit = group.AddEdit("E" + name, IntToStr(range.Start));
    CenterOn(anchor, *edit, left);
    CenterOn(anchor, *upDown, edit->Bounds().Right());
    // CheckEntry, SwitchRow and ThresholdOf reach the up-down through the edit, so the two must be
    // linked before a handler can run.
    upDown->SetAssociate(edit);
    SetHints({&anchor, edit, upDown}, hint);
    return {edit, upDown};
}

// Makes both a check box and a label at the same place and hides one of them, so code that uses a
// finished row finds all four controls whatever its switch flag says. A row named "Poziom" yields
// CkPoziom, LPoziom, EPoziom and UDPoziom.
std::tuple<TCheckBox*, TLabel*, TEdit*, TUpDown*> AddNumberRow(SettingsGroup& group,
                                                               const NumberRow& row, int top,
                                                               bool switchable,
                                                               TNotifyEvent onSwitch) {
    const AnsiString name = row.Name;
    // The box ends at 16 + 133 = 149, just short of the edit, which starts at 200 - 47 = 153.
    TCheckBox* box = group.AddCheckBox("Ck" + name, row.Caption, {kCaptionLeft, top},
                                       kBasicWidth * 4 / 6, row.On);
    TLabel* label = group.AddLabel(row.Caption, kCaptionLeft, top);
    label->SetName("L" + name);
    box->SetVisible(switchable);
    label->SetVisible(!switchable);

    const auto [edit, upDown] = AddNumber(group, name, row.Range, *box, kBasicWidth - 47, row.Hint);
    edit->SetEnabled(row.On);
    upDown->SetEnabled(row.On);
    // The handler reads members that the caller fills from the returned tuple, so it must not run
    // before this function has returned.
    box->OnClick = std::move(onSwitch);
    return {box, label, edit, upDown};
}

TButton* AddButton(TForm& form, const AnsiString& caption, TPoint place, TModalResult result) {
    auto* button = CreateControl<TButton>(form);
    button->SetCaption(caption);
    // CreateButtons counts on the width of 80 when it lines the buttons up. The height stays as
    // the new button has it.
    button->SetBounds({place.X, place.Y, 80, button->Height()});
    button->SetFont({.Name = "MS Sans Serif", .Height = Points(8)});
    button->SetModalResult(result);
    return button;
}

}  // namespace

// Entering saves the text and leaving checks it against that copy. One SavedText serves all edits
// because the peer runs OnExit of the old control before OnEnter of the new one; the other way
// round, a wrong entry would be replaced by the text of the next edit.
void CBasePanelCont::WatchEdit(TEdit& edit, Method enter, Method exit) {
    edit.OnEnter = Handler(this, enter);
    edit.OnExit = Handler(this, exit);
}

void CBasePanelCont::CreateBasicGroup(TPanel& container, TComponent& owner, TColor color,
                                      int height, int pitch) {
    // Five rows are there in any case: four numbers and the tempo list. Each flag adds one.
    const double rows = 5 + ShowRepetitionsRow + ShowMinTasksRow + ShowInfoRow;
    // With all eight rows the height is 9.1 * 25, cut to 227, and the pitch 227 / 9.3, cut to 24.
    // The pitch depends on the height, so the height must be settled first.
    if (height < 0) height = Trunc((rows + 1.1F) * 25);
    if (pitch < 0) pitch = Trunc(height / (rows + 1.3F));

    SettingsGroup group(container, owner, color, {kMargin, kMargin, kBasicWidth, height});
    group.Panel().SetHint("Ustawienia podstawowe.");
    group.AddShape({0, 0, kBasicWidth, 70});
    group.AddShape({0, height - 70, kBasicWidth, 70});
    // Its outline has the panel's colour and so does not show. One pixel narrower at each side, it
    // stays within the side lines of the other two. With a height of 227 it reaches from 45 to
    // 215.
    group.AddShape({1, height / 5, kBasicWidth - 2, height * 3 / 4})->SetPenColor(color);
    group.AddTitle("Ustawienia podstawowe");

    CreateNumberRows(group, pitch);
    // The lists follow the number rows, so this must agree with how many of them CreateNumberRows
    // adds: four, and one for each optional row that is shown.
    CreateListRows(group, 5 + ShowMinTasksRow + ShowRepetitionsRow, pitch);
}

void CBasePanelCont::CreateNumberRows(SettingsGroup& group, int pitch) {
    using Self = CBasePanelCont;
    // Each call moves one row down: a pitch of 24 gives 29, 53, 77 and 101. The order of the calls
    // is therefore the order on the screen, and a row that is left out leaves no gap.
    auto nextTop = [pitch, row = 0]() mutable { return ++row * pitch + 5; };
    const auto add = [&](const NumberRow& row, bool switchable, Method onSwitch) {
        return AddNumberRow(group, row, nextTop(), switchable, Handler(this, onSwitch));
    };

    std::tie(CkPoziom, LPoziom, EPoziom, UDPoziom) =
        add(kLevelRow, SwitchPoziom, &Self::CkPoziomClick);
    std::tie(CkCzasTreningu, LCzasTreningu, ECzasTreningu, UDCzasTreningu) =
        add(kTrainingTimeRow, SwitchCzasTreningu, &Self::CkCzasTreninguClick);
    std::tie(CkCzasReakcji, LCzasReakcji, ECzasReakcji, UDCzasReakcji) =
        add(kTaskTimeRow, SwitchCzasReakcji, &Self::CkCzasReakcjiClick);
    std::tie(CkLiczbaPoprawek, LLiczbaPoprawek, ELiczbaPoprawek, UDLiczbaPoprawek) =
        add(kCorrectionsRow, SwitchLiczbaPoprawek, &Self::CkLiczbaPoprawekClick);

    // WatchEdit takes references, so it has to wait until the edits above exist.
    WatchEdit(*EPoziom, &Self::EPoziomEnter, &Self::EPoziomExit);
    WatchEdit(*ECzasTreningu, &Self::ECzasTreninguEnter, &Self::ECzasTreninguExit);
    WatchEdit(*ECzasReakcji, &Self::ECzasReakcjiEnter, &Self::ECzasReakcjiExit);
    WatchEdit(*ELiczbaPoprawek, &Self::ELiczbaPoprawekEnter, &Self::ELiczbaPoprawekExit);

    if (ShowMinTasksRow) CreateMinTasksRow(group, nextTop());
    if (ShowRepetitionsRow) {
        std::tie(CkLiczbaPowtPrez, LLiczbaPowtPrez, ELiczbaPowtPrez, UDLiczbaPowtPrez) =
            add(kRepetitionsRow, SwitchLiczbaPowtPrez, &Self::CkLiczbaPowtPrezClick);
        // Nothing can be typed here, so the edit needs no check on leaving and is not passed to
        // WatchEdit. The up-down keeps to its own range.
        ELiczbaPowtPrez->SetReadOnly(true);
    }
}

void CBasePanelCont::CreateMinTasksRow(SettingsGroup& group, int top) {
    TLabel* label = group.AddLabel("Min. liczba zadań"_pl, kCaptionLeft, top);
    label->SetWidth(kWideCaptionWidth);
    // This row has no check box and cannot be switched off, so the label serves as the anchor.
    std::tie(EMinLiczbaZadan, UDMinLiczbaZadan) =
        AddNumber(group, "MinLiczbaZadan", {1, 100, 1}, *label, kBasicWidth - 47,
                  "Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu."_pl);
    WatchEdit(*EMinLiczbaZadan, &CBasePanelCont::EMinLiczbaZadanEnter,
              &CBasePanelCont::EMinLiczbaZadanExit);
}

void CBasePanelCont::CreateListRows(SettingsGroup& group, int firstRow, int pitch) {
    if (ShowInfoRow) {
        TLabel* label = group.AddLabel("Informacja", kCaptionLeft, firstRow * pitch + 6);
        label->SetWidth(kWideCaptionWidth);
        CBInfoPanel =
            group.AddComboBox("CBInfoPanel", {"brak", "poziom", "wszystko"}, kDefaultInfoItem);
        CenterOn(*label, *CBInfoPanel, kListLeft);
        SetHints({label, CBInfoPanel}, "Informacja wyswietlana na pasku\nkontrolnym cwiczenia.");
    }

    // With a pitch of 24 and the information in row 7, its label is at 174 and the one for the
    // tempo at 198.
    const int top = (firstRow + 1) * pitch;
    LSzybkosc = group.AddLabel("Tempo zadania", kCaptionLeft, top + 6);
    // PrefixControlNames would give a label without a name just a number.
    LSzybkosc->SetName("LSzybkosc");
    CBSzybkosc =
        group.AddComboBox("CBSzybkosc", {"wolne", "normalne", "szybkie"}, kDefaultTempoItem);
    CBSzybkosc->MoveTo(kListLeft, top + 4);
    SetHints({LSzybkosc, CBSzybkosc}, "Opóźnienia pomiędzy zdarzeniami podczas zadania."_pl);
}

void CBasePanelCont::CreateThresholdsGroup(TPanel& container, TComponent& owner, TColor color) {
    using Self = CBasePanelCont;
    constexpr int kWidth = 185;
    constexpr int kHeight = kBottomRowHeight;
    constexpr int kEditLeft = kWidth * 3 / 5;

    // The top is counted from the container's lower edge, which is why the container's height must
    // be final by now.
    SettingsGroup group(container, owner, color,
                        {225, container.Height() - kHeight - kMargin, kWidth, kHeight});
    PRegulacjaPoziomuTrudnosci = &group.Panel();
    PRegulacjaPoziomuTrudnosci->SetName("PRegulacjaPoziomuTrudnosci");
    PRegulacjaPoziomuTrudnosci->SetHint("Progi poziomu trudności"_pl);
    group.AddTitle("Progi poziomu trudności"_pl);

    const auto addRow = [&group](int row, const AnsiString& caption) {
        // Multiplying before dividing keeps the rows even: (120 - 24 - 20) = 76 is spread over
        // three rows, which start at 35, 60 and 86.
        const int top = row * (kHeight - kHeight / 5 - kHeight / 6) / 3 + kHeight / 12;
        TLabel* label = group.AddLabel(caption, kWidth / 5, top);
        group.AddLabel("%", kWidth * 4 / 5 + 10, top);
        return label;
    };
    TLabel* upper = addRow(1, "wyższy"_pl);
    TLabel* lower = addRow(2, "niższy"_pl);
    TLabel* current = addRow(3, "aktualny");

    // This range and the one of the lower threshold are shifted against each other by
    // kThresholdGap in CBasePanelCont.cpp. Change one of the three and the others must follow, or
    // keeping the gap could push a threshold out of its range.
    std::tie(EPoziomWyzszy, UDPoziomWyzszy) = AddNumber(
        group, "PoziomWyzszy", {15, 100, 80}, *upper, kEditLeft,
        "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy."_pl);
    WatchEdit(*EPoziomWyzszy, &Self::EPoziomWyzszyEnter, &Self::EPoziomWyzszyExit);
    // A click on the up-down changes the number without moving the focus, so OnExit would not
    // notice it and the other threshold has to be adjusted from here.
    UDPoziomWyzszy->OnClick = Handler(this, &Self::UDPoziomWyzszyClick);

    std::tie(EPoziomNizszy, UDPoziomNizszy) = AddNumber(
        group, "PoziomNizszy", {0, 85, 60}, *lower, kEditLeft,
        "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy."_pl);
    WatchEdit(*EPoziomNizszy, &Self::EPoziomNizszyEnter, &Self::EPoziomNizszyExit);
    UDPoziomNizszy->OnClick = Handler(this, &Self::UDPoziomNizszyClick);

    // ShowThresholds writes to this edit whichever threshold changes, so it must exist before the
    // user can reach either of them.
    EPoziomAktualny =
        group.AddEdit("EPoziomAktualny", EPoziomNizszy->Text() + "-" + EPoziomWyzszy->Text(), 42);
    EPoziomAktualny->SetReadOnly(true);
    CenterOn(*current, *EPoziomAktualny, kEditLeft);
}

void CBasePanelCont::CreateDevicesGroup(TPanel& container, TComponent& owner, TColor color) {
    constexpr int kHeight = kBottomRowHeight;
    SettingsGroup group(
        container, owner, color,
        {kRightColumnLeft, container.Height() - kHeight - kMargin, kRightColumnWidth, kHeight});
    group.AddTitle("Urządzenia peryferyjne"_pl);

    const auto add = [&](const char* name, const char* caption, int twelfths, bool checked) {
        // A twelfth of the height is ten pixels, so the boxes start at 30, 50, 70 and 90, all of
        // them 35 from the left.
        const TPoint place{kRightColumnWidth / 5, twelfths * kHeight / 12};
        TCheckBox* box = group.AddCheckBox(name, caption, place, 97, checked);
        // The handler looks at all four boxes, so none may be clicked before the last of them is
        // stored. Setting it after the box has its first state keeps that state from counting as a
        // click.
        box->OnClick = Handler(this, &CBasePanelCont::CkUrzadzeniaClick);
        return box;
    };
    // At least one device has to start checked: the handler only acts on a click and would not
    // notice an empty choice made here.
    CkKlawiatura = add("CkKlawiatura", "klawiatura", 3, true);
    CkPanel = add("CkPanel", "panel", 5, false);
    CkMysz = add("CkMysz", "mysz", 7, true);
    CkEkran = add("CkEkran", "ekran dotykowy", 9, false);
    // The longest caption gets more room; 35 + 110 = 145 still fits into the column of 175.
    CkEkran->SetWidth(110);
}

void CBasePanelCont::CreateFeedbackGroup(TPanel& container, TComponent& owner, TColor color) {
    constexpr int kHeight = 86;
    SettingsGroup group(container, owner, color,
                        {kRightColumnLeft, kMargin, kRightColumnWidth, kHeight});
    group.AddTitle("Inf. zwrotna o wykonaniu");

    const auto add = [&](const char* name, const char* caption, int twentieths, bool checked) {
        // The boxes start at 25, 43 and 60 and reach from 21 to 161 across the column.
        const TPoint place{kRightColumnWidth / 8, twentieths * kHeight / 20};
        return group.AddCheckBox(name, caption, place, kRightColumnWidth * 4 / 5, checked);
    };
    CkInformacjaWzrokowa = add("CkInformacjaWzrokowa", "wzrokowa", 6, true);
    CkInformacjaSluchowa = add("CkInformacjaSluchowa", "słuchowa"_pl, 10, false);
    CkInformacjaZmianyPoziomu = add("CkInformacjaZmianyPoziomu", "zmiana poziomu", 14, false);
}

void CBasePanelCont::CreateErrorInfoGroup(TPanel& container, TComponent& owner, TColor color) {
    constexpr int kHeight = 62;
    constexpr int kLeft = kRightColumnWidth / 8;
    constexpr int kWidth = kRightColumnWidth * 4 / 5;
    // The top is fixed at 108, below the feedback group of 86, and the group ends at 170. Its two
    // buttons start at 21 and 40, and one of them begins checked so that there is a choice from
    // the start.
    SettingsGroup group(container, owner, color,
                        {kRightColumnLeft, 108, kRightColumnWidth, kHeight});
    group.AddTitle("Informacja o błędzie"_pl);
    RBDetekcja =
        group.AddRadioButton("RBDetekcja", "detekcja", {kLeft, 7 * kHeight / 20}, kWidth, true);
    RBAnaliza =
        group.AddRadioButton("RBAnaliza", "analiza", {kLeft, 13 * kHeight / 20}, kWidth, false);
}

void CBasePanelCont::CreateButtons(TPanel* container, TForm* form) {
    if (!container || !form) return;
    // Automatic sizing is off while the buttons are replaced and placed, and comes back at the
    // end, so that the form fits itself to the finished layout.
    form->SetAutoSize(false);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetBorderWidth(8);
    form->SetColor(clBtnFace);

    const TBounds& above = container->Bounds();
    // A repeated call replaces the buttons instead of adding a second pair. On the first call both
    // pointers are still null.
    FreeAndNil(ApplyButton);
    // The right edge lines up with the container's: one that ends at 605 and 400 puts this button
    // at 525, 408 and the other at 437, 408. The container's bounds are used as places on the
    // form, so it must lie directly in it.
    ApplyButton = AddButton(*form, "&Zastosuj", {above.Right() - 80, above.Bottom() + 8}, mrOk);
    ApplyButton->SetDefault(true);
    FreeAndNil(CancelButton);
    CancelButton =
        AddButton(*form, "&Anuluj", {ApplyButton->Left() - 80 - 8, ApplyButton->Top()}, mrCancel);
    CancelButton->SetCancel(true);

    form->SetAutoSize(true);
    container->SetBevelInner(bvLowered);
    container->SetBevelOuter(bvNone);
}
