// The settings as the one text that travels with the results.
#pragma once

#include "settings/ControlValues.h"

// By name, in byte order.
inline bool ParamLess(const Param& first, const Param& second) {
    return first.first < second.first;
}

// Sorts the list, and writes "Name=value; " for each pair.
inline void ParListToText(ParList& list, AnsiString& text) {
    list.sort(ParamLess);
    text.clear();
    for (const auto& [name, value] : list) text.append(name).append("=").append(value).append("; ");
}
