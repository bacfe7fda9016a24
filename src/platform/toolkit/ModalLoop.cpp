#include "platform/toolkit/ModalLoop.h"

#include <QApplication>
#include <QWindow>
#include <utility>

TModalLoop::TModalLoop(QWidget& window)
    : window_(window),
      outer_(std::exchange(innermost, this)),
      ended_(outer_ != nullptr && outer_->ended_) {}

TModalLoop::~TModalLoop() { innermost = outer_; }

void TModalLoop::Run() {
    if (ended_) return;
    const QWidget* beneath =
        outer_ && outer_->window_.isVisible() ? &outer_->window_ : QApplication::activeWindow();
    // A program's first window has nothing to block, and as a modal one would miss the task bar.
    window_.setWindowModality(beneath ? Qt::ApplicationModal : Qt::NonModal);
    window_.winId();
    window_.windowHandle()->setTransientParent(beneath ? beneath->windowHandle() : nullptr);
    window_.show();
    window_.activateWindow();
    if (!ended_) events_.exec();
}

void TModalLoop::EndAbove(const TModalLoop* staying) {
    for (TModalLoop* loop = innermost; loop != staying; loop = loop->outer_) {
        loop->ended_ = true;
        loop->events_.quit();
    }
}

void HideModalWindow(QWidget& window) {
    // The program's state rather than the window's: a dialog above may have closed a moment ago.
    const bool hasKeyboard = QApplication::applicationState() == Qt::ApplicationActive;
    window.hide();
    QWindow* handle = window.windowHandle();
    QWindow* beneath = handle ? handle->transientParent() : nullptr;
    if (!beneath) return;

    // While the two are related, the toolkit moves the keyboard behind the window manager's back,
    // which raises nothing and is overruled at once.
    handle->setTransientParent(nullptr);
    if (hasKeyboard && beneath->isVisible()) beneath->requestActivate();
}
