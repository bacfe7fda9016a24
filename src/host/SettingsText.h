// A module's settings panel as a UTF-8 text with one "Name=value" line for each control.
#pragma once

#include <string>
#include <vector>

#include "platform/WinControl.h"

std::string SettingsToText(const TWinControl& panel);

// A control that the text does not name keeps its value. Answers the lines that were passed over:
// those with an unknown name, and those with a value that the panel would not take.
std::vector<std::string> ApplySettingsText(TWinControl& panel, const std::string& text);
