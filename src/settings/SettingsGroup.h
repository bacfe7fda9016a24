// Builds one outlined group of the settings panel, and its controls in the panel's common look.
#pragma once

#include <vector>

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/Shape.h"
#include "platform/UpDown.h"

struct NumberRange {
    int Min;
    int Max;
    int Start;
};

// The controls belong to `owner` and go with the container; this object is only their builder.
// Their tab order is the order in which they are added.
class SettingsGroup {
public:
    static constexpr int kMargin = 15;  // between the groups and the container's edge
    static constexpr int kEditWidth = 25;

    SettingsGroup(TPanel& container, TComponent& owner, TColor color, const TBounds& bounds);

    TPanel& Panel() const { return *panel_; }

    TShape* AddShape(const TBounds& bounds);
    void AddTitle(const AnsiString& caption);
    TLabel* AddLabel(const AnsiString& caption, int left, int top);
    TCheckBox* AddCheckBox(const AnsiString& name, const AnsiString& caption, TPoint place,
                           int width, bool checked);
    TRadioButton* AddRadioButton(const AnsiString& name, const AnsiString& caption, TPoint place,
                                 int width, bool checked);
    TEdit* AddEdit(const AnsiString& name, const AnsiString& text, int width = kEditWidth);
    TUpDown* AddUpDown(const AnsiString& name, const NumberRange& range);
    TComboBox* AddComboBox(const AnsiString& name, std::vector<AnsiString> items, int selected);

private:
    template <class T>
    T* Add(const AnsiString& name = "");

    TComponent& owner_;
    TColor color_;
    TPanel* panel_;
};

// Moves a control to `left`, level with another.
void CenterOn(const TControl& other, TControl& control, int left);
