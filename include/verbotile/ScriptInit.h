// How a module describes itself to its host.
#pragma once

#include <cstddef>

// Texts in code page 1250, each filled with NUL bytes to the end of its array.
struct SCRIPT_INIT {
    char Group[50];       // the group of exercises that the module belongs to
    char Title[80];       // for the user to read
    char Identifier[30];  // the name of every settings control begins with it
};

static_assert(sizeof(SCRIPT_INIT) == 160);
static_assert(offsetof(SCRIPT_INIT, Title) == 50);
static_assert(offsetof(SCRIPT_INIT, Identifier) == 130);
