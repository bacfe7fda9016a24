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
    void End() { EndAbove(outer_); }
    static void EndAll() { EndAbove(nullptr); }
    bool Ended() const { return ended_; }

private:
    static void EndAbove(const TModalLoop* staying);

    static inline TModalLoop* innermost = nullptr;

    QWidget& window_;
    TModalLoop* outer_;
    QEventLoop events_;
    bool ended_;
};

// Unless the user is working in another program, the window beneath comes to the front and gets
// the keyboard. Left alone, a window manager would give it to whichever had it last.
void HideModalWindow(QWidget& window);
