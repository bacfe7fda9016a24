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

void TModalLoop::End() {
    for (TModalLoop* loop = innermost; loop != outer_; loop = loop->outer_) {
        loop->ended_ = true;
        loop->events_.quit();
    }
}

void HideModalWindow(QWidget& window) {
    window.hide();
    const QWindow* handle = window.windowHandle();
    QWindow* beneath = handle ? handle->transientParent() : nullptr;
    if (beneath && beneath->isVisible()) beneath->requestActivate();
}
