// Private to the platform layer: one modal showing of a form or a message box.
#pragma once

#include <QEventLoop>
#include <QWidget>

// Loops nest. Ending one ends those above it, and any that is opened before it has unwound.
class TModalLoop {
public:
    explicit TModalLoop(QWidget& window);
    TModalLoop(const TModalLoop&) = delete;
    TModalLoop& operator=(const TModalLoop&) = delete;
    ~TModalLoop();

    // Shows the window and handles events until End. The window stays shown.
    void Run();
    void End();
    bool Ended() const { return ended_; }

private:
    static inline TModalLoop* innermost = nullptr;

    QWidget& window_;
    TModalLoop* outer_;
    QEventLoop events_;
    bool ended_;
};

// Hides a modal window and hands the keyboard back, which only a window manager would do unasked.
void HideModalWindow(QWidget& window);
