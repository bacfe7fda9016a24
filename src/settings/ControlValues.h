// The settings as pairs of a control's name and its value.
#pragma once

#include <list>
#include <utility>

#include "platform/WinControl.h"

using Param = std::pair<AnsiString, AnsiString>;
using ParList = std::list<Param>;

// Replaces the list's contents. Hidden and disabled controls count too, and the order means
// nothing.
void GetControlValues(const TWinControl& container, ParList& list);
