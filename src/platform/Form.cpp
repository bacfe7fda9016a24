/*
 * Keeps a form's nominal bounds, its Qt window and its modal loop in step. Changes of bounds and
 * visibility arrive in Changed, which places the window, announces a new size or prepares the form
 * for showing. Closing a modal form takes two passes: Close first only ends the loop, then
 * ShowModal clears modalLoop_ and calls Close again, which runs OnClose and hides the form.
 */
#include "platform/Form.h"

#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "platform/Button.h"
#include "platform/Screen.h"
#include "platform/toolkit/Events.h"
#include "platform/toolkit/ModalLoop.h"
#include "platform/toolkit/Painting.h"
#include "platform/toolkit/Peer.h"
#include "platform/toolkit/Surface.h"

namespace {

// Both sides together: a titled form of 320 by 240 without a border width has a client area of 314
// by 212.
constexpr TSize kNominalFrame{6, 28};

Qt::WindowFlags WindowFlags(TFormBorderStyle style) {
    if (style == bsNone) return Qt::Window | Qt::FramelessWindowHint;
    const Qt::WindowFlags titled =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return titled | (style == bsDialog ? Qt::Dialog : Qt::Window | Qt::WindowMinimizeButtonHint);
}

TKey VirtualKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Qt gives keypad and main digits the same key, so the keypad must be tested first: its 5
    // becomes 0x65, the other stays 0x35.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + (key - Qt::Key_0);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        // Qt reports Tab with Shift held as a key of its own.
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Pause: return VK_PAUSE;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : VK_OTHER;
        case Qt::Key_Plus: return keypad ? VK_ADD : VK_OTHER;
        default: return VK_OTHER;
    }
}

// Searches depth first and returns the first match. A hidden or disabled container is skipped with
// everything in it.
TButton* FindButton(const TWinControl& container, bool (TButton::*wanted)() const) {
    for (TControl* child : container.Controls()) {
        const auto* window = dynamic_cast<TWinControl*>(child);
        if (!window || !child->Visible() || !child->Enabled()) continue;
        auto* button = dynamic_cast<TButton*>(child);
        if (button && (button->*wanted)()) return button;
        if (TButton* nested = FindButton(*window, wanted)) return nested;
    }
    return nullptr;
}

// Enter goes to a focused button before the default one. Null leaves the key to OnKeyDown.
TButton* ButtonForKey(const TForm& form, TKey key) {
    if (key == VK_ESCAPE) return FindButton(form, &TButton::Cancel);
    if (key != VK_RETURN) return nullptr;
    TButton* focused = FindButton(form, &TButton::Focused);
    return focused ? focused : FindButton(form, &TButton::Default);
}

}  // namespace

class TForm::Window : public QWidget {
public:
    explicit Window(TForm& form) : form_(form) {}

private:
    void keyPressEvent(QKeyEvent* event) override {
        // Once the modal loop has been told to end, a further key must not click a button or run a
        // handler.
        if (Leaving()) return;
        const TKey key = VirtualKey(*event);
        if (TButton* button = ButtonForKey(form_, key)) {
            // A held key clicks once; its repeats are swallowed here and do not reach OnKeyDown
            // either.
            if (!event->isAutoRepeat()) button->Click();
        } else {
            RunHandler(form_.OnKeyDown, &form_, key, ToShiftState(event->modifiers()));
        }
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        // Qt reports a held key as pairs of release and press, so only the release without
        // auto-repeat is a real one.
        if (Leaving() || event->isAutoRepeat()) return;
        RunHandler(form_.OnKeyUp, &form_, VirtualKey(*event), ToShiftState(event->modifiers()));
    }

    void closeEvent(QCloseEvent* event) override {
        // Accepting the event would let Qt hide the window itself, past OnClose and the modal
        // loop.
        event->ignore();
        form_.Close();
    }

    bool Leaving() const { return form_.modalLoop_ && form_.modalLoop_->Ended(); }

    TForm& form_;
};

TForm::TForm(TComponent* owner)
    : TCustomControl(owner, {320, 240}), announcedSize_(Bounds().Size()) {
    auto window = std::make_unique<Window>(*this);
    auto* inside = new TSurface(*this, window.get());  // goes with the window
    Attach(std::make_unique<TPeer>(*this, std::move(window), inside));
    SetBorderStyle(borderStyle_);
    Hide();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    Peer().Widget().setWindowFlags(WindowFlags(style));
    SetBounds(Bounds());
}

void TForm::SetBorderWidth(int width) {
    borderWidth_ = width;
    SetBounds(Bounds());
}

TSize TForm::FrameSize() const {
    const TSize frame = borderStyle_ == bsNone ? TSize{} : kNominalFrame;
    return {frame.Width + 2 * borderWidth_, frame.Height + 2 * borderWidth_};
}

TSize TForm::ClientSize() const {
    return {Width() - FrameSize().Width, Height() - FrameSize().Height};
}

void TForm::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    SetBounds(Bounds());
}

// The child edges farthest right and down set the client size, and hidden children count too. With
// a border width of 5 in a titled form, edges at 200 and 100 give 200 + 6 + 10 = 216 by 100 + 28 +
// 10 = 138.
TBounds TForm::Constrain(const TBounds& bounds) const {
    if (!autoSize_ || Controls().empty()) return bounds;
    TSize needed;
    for (const TControl* child : Controls()) {
        needed.Width = std::max(needed.Width, child->Bounds().Right());
        needed.Height = std::max(needed.Height, child->Bounds().Bottom());
    }
    return {bounds.Left, bounds.Top, needed.Width + FrameSize().Width,
            needed.Height + FrameSize().Height};
}

void TForm::Maximize() {
    if (windowState_ == wsMaximized) return;
    windowState_ = wsMaximized;
    // Noted beforehand so that Changed takes the screen size as known; OnResize then runs from the
    // end of this method, even if the form had that size already.
    announcedSize_ = TScreen().Bounds().Size();
    SetBounds(TScreen().Bounds());
    PlaceWindow();
    RunHandler(OnResize, this);
}

void TForm::Changed(Aspect aspect) {
    if (aspect == Aspect::Bounds) {
        PlaceWindow();
        UpdateChildren();
        const TSize size = Bounds().Size();
        // The new size is stored before the handler runs, so a resize from within OnResize is
        // compared with it. A mere move announces nothing.
        if (std::exchange(announcedSize_, size) != size) RunHandler(OnResize, this);
    } else if (aspect != Aspect::Visible) {
        TCustomControl::Changed(aspect);
    } else if (Visible()) {
        Prepare();
        // OnShow has run inside Prepare and may have hidden the form again, hence the second look
        // at Visible.
        if (!modalLoop_ && Visible()) Peer().Widget().show();
    } else {
        HideModalWindow(Peer().Widget());
    }
}

// All that comes before the window appears.
void TForm::Prepare() {
    const TBounds screen = TScreen().Bounds();
    if (windowState_ == wsMaximized) {
        // Keeps Changed from running OnResize just because the form is being shown.
        announcedSize_ = screen.Size();
        SetBounds(screen);
    } else if (position_ == poScreenCenter) {
        // On a screen 1024 wide that starts at 0, a form 320 wide lands at (1024 - 320) / 2 = 352.
        MoveTo(screen.Left + (screen.Width - Width()) / 2,
               screen.Top + (screen.Height - Height()) / 2);
    }
    PlaceWindow();
    RunHandler(OnShow, this);
}

void TForm::PlaceWindow() {
    QWidget& window = Peer().Widget();
    // A form smaller than its frame would have a negative client size, which is raised to zero.
    const QSize client = QSize(ClientWidth(), ClientHeight()).expandedTo({0, 0});
    Peer().Client().setGeometry({QPoint(borderWidth_, borderWidth_), client});
    if (windowState_ == wsNormal) {
        // The fixed size holds the client area and the border width, but not the nominal frame:
        // title bar and edges are added by the window manager.
        window.setFixedSize(client + 2 * QSize(borderWidth_, borderWidth_));
        window.move(Left(), Top());
        return;
    }
    // The geometry serves where there is no window manager, the state where there is one.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setGeometry(ToQRect(Bounds()));
    const bool coversScreen = window.geometry() == window.screen()->geometry();
    window.setWindowState(coversScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

TModalResult TForm::ShowModal() {
    if (Visible()) throw EComponentError("Okno jest już otwarte."_pl);
    modalResult_ = mrNone;
    {
        TModalLoop loop(Peer().Widget());
        // Must be set before Show, so that Changed does not show the window itself and a Close
        // from OnShow ends this loop.
        modalLoop_ = &loop;
        Show();
        loop.Run();
        // While this is set, Close only asks the loop to end, so it must be null before the call
        // below.
        modalLoop_ = nullptr;
    }
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    Close();
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (modalLoop_ && result != mrNone) modalLoop_->End();
}

void TForm::Close() {
    if (modalLoop_) {
        // A result that has been chosen already is kept.
        if (modalResult_ == mrNone) SetModalResult(mrCancel);
    } else if (Visible() && !closing_) {
        // Keeps a Close called from OnClose from running the handler again. The form still counts
        // as visible during the handler.
        closing_ = true;
        RunHandler(OnClose, this);
        closing_ = false;
        Hide();
    }
}
