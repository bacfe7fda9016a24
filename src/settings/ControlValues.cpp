/*
 * Walks a container's control tree and records each supported control as a name and a text value.
 * GetControlValues empties the list, Collect descends through nested panels and group boxes, and
 * ValueOf picks the conversion by class name.
 */
#include "settings/ControlValues.h"

#include <optional>

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

namespace {

// The cast is unchecked, so callers must compare the class name first.
template <class T>
const T& As(const TControl& control) {
    return static_cast<const T&>(control);
}

// Names must match exactly. Check boxes and radio buttons give "1" or "0"; other kinds, such as
// labels, give nullopt and are left out.
std::optional<AnsiString> ValueOf(const TControl& control, const AnsiString& kind) {
    if (kind == "TEdit") return As<TEdit>(control).Text();
    if (kind == "TUpDown") return IntToStr(As<TUpDown>(control).Position());
    if (kind == "TComboBox") return As<TComboBox>(control).Text();
    if (kind == "TCheckBox") return As<TCheckBox>(control).Checked() ? "1" : "0";
    if (kind == "TRadioButton") return As<TRadioButton>(control).Checked() ? "1" : "0";
    if (kind == "TRadioGroup") return IntToStr(As<TRadioGroup>(control).ItemIndex());
    return std::nullopt;
}

void Collect(const TWinControl& container, ParList& list) {
    for (const TControl* child : container.Controls()) {
        const AnsiString kind = child->ClassName();
        if (kind == "TGroupBox" || kind == "TPanel") {
            Collect(As<TWinControl>(*child), list);
        } else if (const std::optional<AnsiString> value = ValueOf(*child, kind)) {
            list.emplace_back(child->Name(), *value);
        }
    }
}

}  // namespace

void GetControlValues(const TWinControl& container, ParList& list) {
    list.clear();
    Collect(container, list);
}
