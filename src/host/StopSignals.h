// Logging out, shutting down, closing the terminal or Ctrl+C in it must lose no result.
#pragma once

#include "platform/Application.h"
#include "platform/InputWatch.h"

// From now on, and for as long as the watch lives, SIGTERM, SIGHUP and SIGINT close the program's
// windows, and any that opens on the way out. A signal that is being ignored stays so.
[[nodiscard]] TInputWatch CloseWindowsOnSignals(TApplication& application);
