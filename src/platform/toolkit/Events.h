// Private to the platform layer: how event handlers are run.
#pragma once

#include "platform/Exceptions.h"

// Shows it through the application object.
void ReportException(const Exception& error) noexcept;

// No exception may unwind through the toolkit. The handler is copied first, because it may
// replace itself while it runs.
template <class Event, class... Arguments>
void RunHandler(const Event& handler, const Arguments&... arguments) noexcept {
    if (!handler) return;
    try {
        const Event running = handler;  // NOLINT(performance-unnecessary-copy-initialization)
        running(arguments...);
    } catch (...) {
        ReportException(CaughtException());
    }
}
