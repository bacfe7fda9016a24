#include "host/SettingsText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/RadioButton.h"
#include "platform/UpDown.h"

namespace {

using ControlsByName = std::map<AnsiString, TControl*>;

// Nothing for a control that is no setting.
std::optional<AnsiString> ValueOf(const TControl* control) {
    if (const auto* box = dynamic_cast<const TCheckBox*>(control)) return IntToStr(box->Checked());
    if (const auto* radio = dynamic_cast<const TRadioButton*>(control)) {
        return IntToStr(radio->Checked());
    }
    if (const auto* edit = dynamic_cast<const TEdit*>(control)) return edit->Text();
    if (const auto* list = dynamic_cast<const TComboBox*>(control)) return list->Text();
    if (const auto* upDown = dynamic_cast<const TUpDown*>(control)) {
        return IntToStr(upDown->Position());
    }
    return std::nullopt;
}

ControlsByName SettingsOf(const TWinControl& container) {
    ControlsByName settings;
    for (TControl* child : container.Controls()) {
        if (ValueOf(child)) {
            settings[child->Name()] = child;
        } else if (const auto* group = dynamic_cast<TWinControl*>(child)) {
            settings.merge(SettingsOf(*group));
        }
    }
    return settings;
}

bool InRange(const TUpDown& range, const AnsiString& text) {
    if (text.find_first_not_of("0123456789") != AnsiString::npos) return false;
    const std::optional<int> value = TryStrToInt(text);
    return value && *value >= range.Min() && *value <= range.Max();
}

// As if it were typed, so that the panel does all that it does for an entry.
void Enter(TEdit& edit, const AnsiString& text) {
    if (edit.UpDown() && !InRange(*edit.UpDown(), text)) return;
    edit.SetText(text);
    if (edit.OnExit) edit.OnExit(&edit);
}

void Choose(TComboBox& list, const AnsiString& text) {
    const auto item = std::ranges::find(list.Items(), text);
    if (item != list.Items().end()) {
        list.SetItemIndex(static_cast<int>(item - list.Items().begin()));
    }
}

// The control stays as it is when the value is not one of its own.
void SetValue(TControl* control, const AnsiString& value) {
    if (ValueOf(control) == value) return;
    if (auto* box = dynamic_cast<TCheckBox*>(control)) {
        if (value == "0" || value == "1") box->SetChecked(value == "1");
    } else if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
        if (value == "1") radio->Check();
    } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
        Enter(*edit, value);
    } else if (auto* list = dynamic_cast<TComboBox*>(control)) {
        Choose(*list, value);
    } else if (auto* upDown = dynamic_cast<TUpDown*>(control)) {
        if (InRange(*upDown, value)) upDown->SetPosition(StrToInt(value));
    }
}

struct Assignment {
    TControl* Control;
    AnsiString Value;
    std::string Line;
};

// The panel's handlers run while the values are restored, which dictates their order.
enum class Turn {
    Tick,  // before any box is cleared, since the last of a kind refuses to be
    Clear,
    Edit,    // after the radio buttons, each of which brings its own level along
    UpDown,  // after the edits, which they follow
};

Turn TurnOf(const Assignment& assignment) {
    if (dynamic_cast<TEdit*>(assignment.Control)) return Turn::Edit;
    if (dynamic_cast<TUpDown*>(assignment.Control)) return Turn::UpDown;
    return assignment.Value == "1" ? Turn::Tick : Turn::Clear;
}

// A read-only edit only shows what the panel has worked out.
bool IsDerived(const TControl* control) {
    const auto* edit = dynamic_cast<const TEdit*>(control);
    return edit && edit->ReadOnly();
}

std::optional<Assignment> Parse(const std::string& line, const ControlsByName& settings) {
    const AnsiString text = Utf8ToAnsi(line).value_or("");
    const std::size_t sign = text.find('=');
    const auto setting = settings.find(Trim(text.substr(0, sign)));
    if (sign == AnsiString::npos || setting == settings.end()) return std::nullopt;
    return Assignment{setting->second, Trim(text.substr(sign + 1)), line};
}

}  // namespace

std::string SettingsToText(const TWinControl& panel) {
    AnsiString text;
    for (const auto& [name, control] : SettingsOf(panel)) {
        text.append(name).append("=").append(*ValueOf(control)).append("\n");
    }
    return AnsiToUtf8(text);
}

std::vector<std::string> ApplySettingsText(TWinControl& panel, const std::string& text) {
    const ControlsByName settings = SettingsOf(panel);
    std::vector<std::string> passedOver;
    std::vector<Assignment> assignments;
    std::istringstream lines(StringReplace(text, "\xEF\xBB\xBF", ""));  // a byte order mark
    for (std::string line; std::getline(lines, line);) {
        line = Trim(line);
        if (const std::optional<Assignment> assignment = Parse(line, settings)) {
            if (!IsDerived(assignment->Control)) assignments.push_back(*assignment);
        } else if (!line.empty()) {
            passedOver.push_back(line);
        }
    }

    std::ranges::stable_sort(assignments, {}, TurnOf);
    for (const Assignment& wanted : assignments) SetValue(wanted.Control, wanted.Value);
    for (const Assignment& wanted : assignments) {
        if (ValueOf(wanted.Control) != wanted.Value) passedOver.push_back(wanted.Line);
    }
    return passedOver;
}
