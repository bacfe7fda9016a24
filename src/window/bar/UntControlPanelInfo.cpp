// The information panel at the bar's left end: six labelled values, or one big level number.
#include <array>

#include "bar/UntControlPanel.h"

namespace {

constexpr TColor kInfoColor = 0xD1A883;
constexpr int kInset = 8;

// Pairs a field of BarControls with the name its control gets. The LABEL macro makes both from one
// token, so they cannot differ.
struct NamedLabel {
    TLabel* BarControls::*Member;
    const char* Name;
};

struct ValueRow {
    const char* Text;
    NamedLabel Caption;
    NamedLabel Value;
    int ValueLeft;
    TColor ValueColor;
};

// clang-format off
#define LABEL(name) NamedLabel{&BarControls::name, #name}
// The rows must stand in the order of InfoRow from Module to Failed: FindValueRow uses the value
// minus one as the index, and BuildInfoPanel counts along the table.
constexpr std::array<ValueRow, 6> kValueRows{{
    {"Moduł:"_pl,            LABEL(LabelNazwa),         LABEL(LabelModuleName),   60, clBlue},
    {"Czas pracy:",          LABEL(LabelCzasMiniony),   LABEL(LabelTimeExpired), 100, clBlue},
    {"Czas do końca:"_pl,    LABEL(LabelCzasPozostaly), LABEL(LabelTimeLeft),    100, clBlue},
    {"Poziom trudności:"_pl, LABEL(LabelPoziomTrudn),   LABEL(LabelLevel),       136, clBlue},
    {"Odp. poprawne:",       LABEL(LabelPoprawne),      LABEL(LabelCorrect),     136, clGreen},
    {"Odp. błędne:"_pl,      LABEL(LabelBledne),        LABEL(LabelFailed),      136, clRed},
}};
constexpr NamedLabel kLevelNumber = LABEL(LabelLevelNumber);
#undef LABEL
// clang-format on

const ValueRow* FindValueRow(InfoRow row) {
    // InfoRow starts at 1, so Module gives index 0. A value of 0 wraps round to the largest size_t
    // and LevelNumber, 7, gives 6; both fail the bound check and yield null.
    const auto index = static_cast<std::size_t>(row) - 1;
    return index < kValueRows.size() ? &kValueRows[index] : nullptr;
}

// The share shrinks in steps, so the width does not rise evenly: 1024 gives 170, 1280 gives 182,
// and 1281 drops to 160.
int InfoPanelWidth(int barWidth) {
    if (barWidth <= 800) return barWidth / 5;
    if (barWidth <= 1024) return barWidth / 6;
    return barWidth / (barWidth <= 1280 ? 7 : 8);
}

struct RowStyle {
    TFont Font;
    int Top;
};

RowStyle StyleOfRow(InfoRow row, int windowHeight, int barHeight, int panelHeight) {
    const int above = static_cast<int>(row) - 1;
    // For a panel 100 high, the third row lies 2 * (14 + 1) = 30 down. The style for high windows
    // multiplies before it divides, 2 * 100 / 7 = 28, so its rounding loss does not add up from
    // row to row.
    const int spread = (panelHeight / 7 + 1) * above;
    if (windowHeight <= 600) return {{"Arial", Points(7)}, barHeight / 64 + spread};
    if (windowHeight <= 768) return {{"MS Sans Serif", Points(8)}, barHeight / 32 + spread};
    return {{.Name = "MS Sans Serif", .Height = Points(8), .Bold = true},
            barHeight / 16 + above * panelHeight / 7};
}

// The label is one line of the font high.
TLabel& AddLabel(BarControls& bar, const NamedLabel& which, const TFont& font) {
    TLabel* label = bar.*which.Member = CreateControl<TLabel>(*bar.PanelInfo);
    label->SetName(which.Name);
    label->SetFont(font);
    label->SetHeight(TextExtent(font, "").Height);
    label->SetTransparent(true);  // on a low bar, a row's line reaches into the next
    return *label;
}

}  // namespace

void ControlPanel::SetInfoMode(int mode) {
    // -1 stands for mode 1. Mode 0 clears InfoPanelOn, at which Build leaves the panel out.
    InfoMode = mode == -1 ? 1 : mode;
    InfoPanelOn = InfoMode != 0;
}

// The panel comes first because the labels are put on it, and the mode last because ApplyInfoMode
// sets the visibility of labels that already exist.
void ControlPanel::BuildInfoPanel() {
    CreateInfoPanel();
    int row = 0;
    for (const ValueRow& values : kValueRows) AddInfoRow(InfoRow{++row}, values.Text);
    AddInfoRow(InfoRow::LevelNumber, "");
    ApplyInfoMode(InfoMode);
}

void ControlPanel::CreateInfoPanel() {
    PanelInfo = CreateControl<TPanel>(*this);
    PanelInfo->SetName("PanelInfo");
    PanelInfo->SetFont({.Name = "Arial"});
    PanelInfo->SetColor(kInfoColor);
    PanelInfo->SetBounds({kInset, kInset, InfoPanelWidth(Width()), Height() - 2 * kInset});
    PanelInfo->SetBevelInner(bvLowered);
    PanelInfo->SetBevelOuter(bvNone);
}

void ControlPanel::AddInfoRow(InfoRow row, const AnsiString& caption) {
    const auto [width, height] = PanelInfo->Bounds().Size();
    // A bar without a parent counts as a window of height 0 and gets the smallest style.
    RowStyle style = StyleOfRow(row, Parent() ? Parent()->Height() : 0, ClientHeight(), height);

    if (const ValueRow* values = FindValueRow(row)) {
        TLabel& name = AddLabel(*this, values->Caption, style.Font);
        name.SetCaption(caption);
        name.MoveTo(kInset, style.Top);

        style.Font.Color = values->ValueColor;
        TLabel& value = AddLabel(*this, values->Value, style.Font);
        value.SetAutoSize(false);
        value.SetBounds(
            {values->ValueLeft, style.Top, width - values->ValueLeft - 2, value.Height()});
    } else if (row == InfoRow::LevelNumber) {
        const TFont big{.Name = "Arial",
                        .Height = Points(4 * style.Font.Size()),
                        .Bold = true,
                        .Color = clBlue};
        TLabel& number = AddLabel(*this, kLevelNumber, big);
        number.SetAutoSize(false);
        number.SetAlignment(taCenter);
        number.SetBounds({4, height / 2 - number.Height() / 2, width - 8, number.Height()});
    }
}

void ControlPanel::ApplyInfoMode(int mode) {
    if (!LabelLevelNumber || mode < 0 || mode > 2) return;
    for (TControl* label : PanelInfo->Controls()) {
        // Mode 1 matches just the number, mode 2 just the rows, and mode 0 nothing, so all labels
        // are hidden.
        label->SetVisible(mode == (label == LabelLevelNumber ? 1 : 2));
    }
}

void ControlPanel::SetInfoValue(InfoRow row, const AnsiString& text) {
    TLabel* label = row == InfoRow::LevelNumber ? LabelLevelNumber : nullptr;
    // No row of the table is LevelNumber, so this replaces a null. The label is null too while no
    // panel is built, and the text is then dropped.
    if (const ValueRow* values = FindValueRow(row)) label = this->*values->Value.Member;
    if (label) label->SetCaption(text);
}
