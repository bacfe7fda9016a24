/*
 * Creates a group as a panel with a coloured shape filling it, then adds controls that share its
 * colour or the common input look. Controls other than the group's panel go through Add, which
 * sets owner, parent and name. Edits and the controls with fixed sizes are left for the caller to
 * position.
 */
#include "settings/SettingsGroup.h"

namespace {

// Keeps the control's own height and replaces only its place and width.
void Describe(TControl& choice, const AnsiString& caption, TPoint place, int width, TColor color) {
    choice.SetCaption(caption);
    choice.SetBounds({place.X, place.Y, width, choice.Height()});
    choice.SetColor(color);
}

}  // namespace

template <class T>
T* SettingsGroup::Add(const AnsiString& name) {
    T* control = CreateControl<T>(owner_, *panel_);
    control->SetName(name);
    return control;
}

SettingsGroup::SettingsGroup(TPanel& container, TComponent& owner, TColor color,
                             const TBounds& bounds)
    : owner_(owner), color_(color), panel_(CreateControl<TPanel>(owner, container)) {
    // Copies the container's colour at this moment, so the container must be coloured before its
    // groups are built.
    panel_->SetColor(container.Color());
    panel_->SetBevelOuter(bvNone);
    panel_->SetBounds(bounds);
    // Added before anything else, so that the background lies behind the labels and shapes that
    // follow.
    AddShape({})->SetAlign(alClient);
}

TShape* SettingsGroup::AddShape(const TBounds& bounds) {
    auto* shape = Add<TShape>();
    shape->SetBounds(bounds);
    shape->SetBrushColor(color_);
    return shape;
}

void SettingsGroup::AddTitle(const AnsiString& caption) {
    TLabel* title = AddLabel(caption, 0, 2);
    TFont font = title->Font();
    font.Underline = true;
    title->SetFont(font);
    // Centred only after the underlined font is set, so the final width counts: a title 60 wide in
    // a panel of 200 starts at 70.
    title->SetLeft((panel_->Width() - title->Width()) / 2);
}

TLabel* SettingsGroup::AddLabel(const AnsiString& caption, int left, int top) {
    auto* label = Add<TLabel>();
    label->SetCaption(caption);
    label->MoveTo(left, top);
    label->SetColor(color_);
    label->SetTransparent(true);
    return label;
}

TCheckBox* SettingsGroup::AddCheckBox(const AnsiString& name, const AnsiString& caption,
                                      TPoint place, int width, bool checked) {
    auto* box = Add<TCheckBox>(name);
    Describe(*box, caption, place, width, color_);
    box->SetChecked(checked);
    return box;
}

TRadioButton* SettingsGroup::AddRadioButton(const AnsiString& name, const AnsiString& caption,
                                            TPoint place, int width, bool checked) {
    auto* button = Add<TRadioButton>(name);
    Describe(*button, caption, place, width, color_);
    // Check is called just for the initial choice; the other buttons keep their default state.
    if (checked) button->Check();
    return button;
}

TEdit* SettingsGroup::AddEdit(const AnsiString& name, const AnsiString& text, int width) {
    auto* edit = Add<TEdit>(name);
    edit->SetWidth(width);
    edit->SetColor(clInfoBk);
    edit->SetText(text);
    return edit;
}

TUpDown* SettingsGroup::AddUpDown(const AnsiString& name, const NumberRange& range) {
    auto* upDown = Add<TUpDown>(name);
    upDown->SetBounds({0, 0, 17, 24});
    // The range goes in before the position, so the start value is applied against the intended
    // limits.
    upDown->SetRange(range.Min, range.Max);
    upDown->SetPosition(range.Start);
    return upDown;
}

TComboBox* SettingsGroup::AddComboBox(const AnsiString& name, std::vector<AnsiString> items,
                                      int selected) {
    auto* box = Add<TComboBox>(name);
    box->SetBounds({0, 0, 80, 24});
    box->SetColor(clInfoBk);
    box->SetFontSize(9);
    box->SetItems(std::move(items));
    box->SetItemIndex(selected);
    return box;
}

// Half the height difference is added to the top: beside a control at 100 with height 24, one of
// height 16 lands at 104. A taller control gets a negative offset and starts higher.
void CenterOn(const TControl& other, TControl& control, int left) {
    control.MoveTo(left, other.Top() + (other.Height() - control.Height()) / 2);
}
