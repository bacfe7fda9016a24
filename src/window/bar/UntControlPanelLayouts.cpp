// Fills the bar with the controls of a layout; BarLayouts.cpp works out their places.
#include <algorithm>
#include <array>

#include "bar/FontFitting.h"
#include "bar/UntControlPanel.h"

namespace {

constexpr int kSmallestButtonArea = 10;

// Says for one kind of button which field it fills, what it is named and what it shows. The last
// two kinds share PNext and differ only in caption, so a bar can keep hold of one of them.
struct ButtonKind {
    ControlButton* BarControls::*Member;
    const char* Name;
    const char* Caption;
};

// By BarButton.
constexpr std::array<ButtonKind, 9> kButtonKinds{{
    {&BarControls::PTak, "PTak", "TAK"},
    {&BarControls::PNie, "PNie", "NIE"},
    {&BarControls::PGotowe, "PGotowe", "GOTOWE"},
    {&BarControls::PDobrze, "PDobrze", "DOBRZE"},
    {&BarControls::PZle, "PZle", "ŹLE"_pl},
    {&BarControls::PMinalCzas, "PMinalCzas", "MINĄŁ CZAS"_pl},
    {&BarControls::PDalej, "PDalej", "DALEJ"},
    {&BarControls::PNext, "PNext", "NASTĘPNE ZDANIE"_pl},
    {&BarControls::PNext, "PNext", "NASTĘPNE"_pl},
}};

}  // namespace

void ControlPanel::BuildLayout(int code, bool speaker, bool clock, int buttonAreaPercent,
                               bool boldFeedback, bool boldCaptions) {
    using Self = ControlPanel;
    // Indexed by layout code, so the order matters. An entry left out would be a null pointer at
    // the end and not a compile error.
    static constexpr std::array<void (Self::*)(int, bool, bool), kBarLayoutCount> kBuilders{
        &Self::BuildLayout0,  &Self::BuildLayout1,  &Self::BuildLayout2,  &Self::BuildLayout3,
        &Self::BuildLayout4,  &Self::BuildLayout5,  &Self::BuildLayout6,  &Self::BuildLayout7,
        &Self::BuildLayout8,  &Self::BuildLayout9,  &Self::BuildLayout10, &Self::BuildLayout11,
        &Self::BuildLayout12, &Self::BuildLayout13, &Self::BuildLayout14};

    // Comes before the check of the code, so an unknown code leaves an empty bar with the new
    // settings stored.
    ClearControls();
    ButtonAreaPercent = std::max(buttonAreaPercent, kSmallestButtonArea);
    BoldFeedback = boldFeedback;
    BoldCaptions = boldCaptions;
    if (code < 0 || code >= kBarLayoutCount) return;
    (this->*kBuilders[code])(ButtonAreaPercent, speaker, clock);
}

void ControlPanel::Build(int code, int percent, bool speaker, bool clock) {
    const BarGeometry geometry = ArrangeBar(code, {Bounds().Size(), percent, speaker, clock});
    if (geometry.Clock) {
        Clock = CreateComponent<CClock>(*this, &ResDatFile);
        Clock->SetClockSize(geometry.Clock->Width);
        Clock->MoveTo(geometry.Clock->Left, geometry.Clock->Top);
    }
    if (geometry.Speaker) {
        ImageSpeaker = CreateControl<TImage>(*this);
        ImageSpeaker->SetStretch(true);
        ImageSpeaker->SetBounds(*geometry.Speaker);
        ResDatFile.LoadBitmap(kSpeakerBitmap, *ImageSpeaker);
    }
    for (const PlacedButton& placed : geometry.Buttons) AddButton(placed, geometry.PressColors);
    // The fonts depend on all the captions together, so all the buttons must exist first.
    FitButtonFonts(Buttons(), geometry.CaptionBound);
    if (InfoPanelOn) BuildInfoPanel();
}

void ControlPanel::AddButton(const PlacedButton& placed, bool pressColors) {
    const ButtonKind& kind = kButtonKinds[static_cast<std::size_t>(placed.Kind)];
    ControlButton* button = this->*kind.Member = CreateControl<ControlButton>(*this);
    button->SetName(kind.Name);
    button->SetCaption(kind.Caption);
    button->SetColor(clLime);
    button->SetBounds(placed.Bounds);
    if (pressColors) {
        button->OnMouseDown = ButtonMouseDown;
        button->OnMouseUp = ButtonMouseUp;
    }
}

// The captions grow together until one reaches the bound. Those that still fit then get one more
// point. Only the canvas's font grows.
void ControlPanel::FitButtonFonts(std::span<ControlButton* const> buttons, TSize bound) const {
    // The size at which the caption reaches the bound. The added full stop keeps a little room
    // beside the text.
    const auto ownLimit = [&](const ControlButton* button) {
        return SizeReaching(bound, button->Caption() + ".", BoldCaptions);
    };
    // min picks the button whose limit is lowest, and ownLimit turns it back into a size; the list
    // must not be empty. With limits of 20, 21 and 26, shared is 20 and the fonts become 20, 21
    // and 21.
    const int shared = ownLimit(std::ranges::min(buttons, {}, ownLimit));
    for (ControlButton* button : buttons) {
        button->SetFont(BarFont(1, BoldCaptions));
        button->Canvas().Font = BarFont(std::min(ownLimit(button), shared + 1), BoldCaptions);
    }
}

// Static, so it can serve as a plain handler for all the buttons; the sender tells which one was
// pressed.
void ControlPanel::ButtonMouseDown(TComponent* sender, const TMouseState& /*mouse*/) {
    if (auto* button = dynamic_cast<ControlButton*>(sender)) button->SetColor(clYellow);
}

// Leaves white and not the lime that AddButton set, so a button that has been pressed stays
// distinct from the others.
void ControlPanel::ButtonMouseUp(TComponent* sender, const TMouseState& /*mouse*/) {
    if (auto* button = dynamic_cast<ControlButton*>(sender)) button->SetColor(clWhite);
}
