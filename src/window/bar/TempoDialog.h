// The dialog in which the tempo is changed during a training.
#pragma once

#include "platform/Component.h"

// Answers the tempo that is selected when the dialog closes, however it closes: 1 to 3, or 0 for
// none. Timers keep firing meanwhile.
int ChooseTempo(TComponent* owner, int tempo);
