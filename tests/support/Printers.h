// GoogleTest with readable failures for the platform's values.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/Dialogs.h"
#include "platform/Geometry.h"

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace.
// Prints like "200x177 at (15, 15)".
inline void PrintTo(const TBounds& area, std::ostream* out) {
    *out << area.Width << 'x' << area.Height << " at (" << area.Left << ", " << area.Top << ')';
}

// Boxes that differ only in type or buttons print alike.
inline void PrintTo(const TMessageBox& box, std::ostream* out) { *out << AnsiToUtf8(box.Text); }

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
