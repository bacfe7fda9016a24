/*
 * Lets Qt's event loop watch the descriptor and passes each activation to the handler through
 * RunHandler.
 */
#include "platform/InputWatch.h"

#include <QSocketNotifier>

#include "platform/toolkit/Events.h"

struct TInputWatch::Notifier : QSocketNotifier {
    using QSocketNotifier::QSocketNotifier;
};

TInputWatch::TInputWatch(int descriptor, std::function<void()> onReadable)
    : notifier_(std::make_unique<Notifier>(descriptor, QSocketNotifier::Read)) {
    QObject::connect(notifier_.get(), &QSocketNotifier::activated,
                     [handler = std::move(onReadable)] { RunHandler(handler); });
}

// Defined here because unique_ptr can only delete a complete Notifier.
TInputWatch::~TInputWatch() = default;
