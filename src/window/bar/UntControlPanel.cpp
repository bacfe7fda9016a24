/*
 * Manages the bar's buttons and clock, and the word of feedback that can stand in their place.
 * ShowFeedback hides the children without touching their Tag; a control hidden on purpose goes
 * through ShowOrMark, which marks it there. RestoreControls removes the word and shows the
 * unmarked children again, or, with all set, shows every child and clears the marks. Buttons are
 * found among the children by type and told apart by Name.
 */
#include "bar/UntControlPanel.h"

#include <array>

#include "bar/FontFitting.h"

namespace {

// In a child's Tag: it was hidden on purpose, not just to make room for a feedback word.
constexpr int kHiddenMark = 1;

void ShowOrMark(TControl* control, bool visible) {
    if (!control) return;
    control->SetVisible(visible);
    control->Tag = visible ? 0 : kHiddenMark;
}

struct FeedbackWord {
    const char* Caption;
    TColor Color;
};

constexpr std::array<FeedbackWord, 6> kFeedbackWords{{
    {"DOBRZE", clGreen},
    {"ŹLE"_pl, clRed},
    {"MINĄŁ CZAS"_pl, clBlack},
    {"PROSZĘ POPRAWIĆ"_pl, clBlack},
    {"PRAWIDŁOWE WYKONANIE"_pl, clBlack},
    {" ", clWindowText},
}};

// All words get the size that is fitted to one of them.
TFont FeedbackFont(TSize bar, bool bold) {
    const auto limit = [](int side) {
        return Trunc(side - 7 * double{ControlPanel::MarginFactor} * side);
    };
    const TSize bound{limit(bar.Width), limit(bar.Height)};
    // SizeReaching answers the first size that touches the bound, so one less is the largest that
    // stays within it.
    return BarFont(SizeReaching(bound, "PROSZĘ POPRAWIĆ"_pl, bold) - 1, bold);
}

TColor CaptionColor(std::string_view name, TColor otherwise) {
    if (name == "PTak" || name == "PDobrze") return clGreen;
    if (name == "PNie" || name == "PZle") return clRed;
    if (name == "PGotowe" || name == "PMinalCzas" || name == "PDalej" || name == "PNext") {
        return clBlue;
    }
    return otherwise;
}

}  // namespace

ControlPanel::ControlPanel(TComponent* owner, const std::filesystem::path& dataFile)
    : TPanel(owner), ResDatFile(dataFile) {
    SetBevelInner(bvRaised);
    SetBevelOuter(bvSpace);
    SetColor(kBarColor);
}

void ControlPanel::ClearControls() {
    DestroyControls();
    // Resets only the BarControls part, once the controls are gone; the panel's other members,
    // such as the archive, stay as they are.
    static_cast<BarControls&>(*this) = {};
}

std::vector<ControlButton*> ControlPanel::Buttons() const {
    std::vector<ControlButton*> buttons;
    for (TControl* child : Controls()) {
        if (auto* button = dynamic_cast<ControlButton*>(child)) buttons.push_back(button);
    }
    return buttons;
}

void ControlPanel::SetCursorAll(TCursor cursor) {
    SetCursor(cursor);
    for (TControl* child : Controls()) child->SetCursor(cursor);
}

void ControlPanel::SetButtonsFontColor(TColor color) {
    for (ControlButton* button : Buttons()) {
        // ControlButton paints its caption in the canvas's font, so the colour has to be set
        // there; the button's own font is kept in step.
        button->Canvas().Font.Color = CaptionColor(button->Name(), color);
        button->SetFontColor(button->Canvas().Font.Color);
    }
    Invalidate();
}

void ControlPanel::SetButtonsColor(TColor color) {
    for (ControlButton* button : Buttons()) button->SetColor(color);
}

void ControlPanel::SetButtonsFrameWidth(int width) {
    for (ControlButton* button : Buttons()) button->FrameWidth = width;
    Invalidate();
}

void ControlPanel::SetButtonClick(BarElement element, const TNotifyEvent& handler) {
    // Indexed by the value of BarElement, so this order and the enum's have to agree. An element
    // that is null is skipped, as is a value beyond the array.
    const std::array<TControl*, 9> elements{PDobrze, PZle, PMinalCzas, ImageSpeaker, PDalej,
                                            PTak,    PNie, PGotowe,    PNext};
    const auto index = static_cast<std::size_t>(element);
    if (index < elements.size() && elements[index]) elements[index]->OnClick = handler;
}

void ControlPanel::SetClockFraction(float fraction) {
    if (Clock) Clock->SetFraction(fraction);
}

void ControlPanel::ShowFeedback(Feedback kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kFeedbackWords.size()) return;
    RemoveFeedback();
    // Plain Hide leaves the Tag alone, so RestoreControls can still tell which children were
    // hidden before the word came.
    for (TControl* child : Controls()) child->Hide();

    TFont font = FeedbackFont(Bounds().Size(), BoldFeedback);
    font.Color = kFeedbackWords[index].Color;
    LabelFeedback = CreateControl<TLabel>(*this);
    LabelFeedback->SetFont(font);
    LabelFeedback->SetCaption(kFeedbackWords[index].Caption);
    LabelFeedback->SetVisible(kind != Feedback::Nothing);
    // Centred last, because the label's size follows from its font and caption.
    LabelFeedback->MoveTo((Width() - LabelFeedback->Width()) / 2,
                          (Height() - LabelFeedback->Height()) / 2);
}

void ControlPanel::RestoreControls(bool all) {
    // The word goes first, or the loop below would treat its label as one more child to show.
    RemoveFeedback();
    for (TControl* child : Controls()) {
        if (all || child->Tag != kHiddenMark) ShowOrMark(child, true);
    }
}

void ControlPanel::SetButtonVisible(bool visible, std::string_view name) {
    for (ControlButton* button : Buttons()) {
        if (button->Name() == name) ShowOrMark(button, visible);
    }
}

void ControlPanel::HideClock() { ShowOrMark(Clock, false); }

void ControlPanel::ShowClock() { ShowOrMark(Clock, true); }
