// A top-level window.
#pragma once

#include <functional>

#include "platform/CustomControl.h"
#include "platform/Dialogs.h"

class TModalLoop;

enum TFormBorderStyle { bsNone, bsSingle, bsDialog };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMaximized };

using TKeyEvent = std::function<void(TComponent* sender, TKey key, TShiftState shift)>;

// Width and Height include a border and a title bar of nominal size, unless the style is bsNone.
// The user cannot resize a form.
class TForm : public TCustomControl {
public:
    explicit TForm(TComponent* owner);

    // The form counts as visible already, but its window appears only afterwards.
    TNotifyEvent OnShow;
    // When its size is changed; never because it is shown or hidden.
    TNotifyEvent OnResize;
    TNotifyEvent OnClose;
    // The keys that no control of the form has a use for. A held key repeats only its key-down.
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    void SetBorderStyle(TFormBorderStyle style);
    // Empty room around the client area.
    void SetBorderWidth(int width);
    void SetPosition(TPosition position) { position_ = position; }

    TSize ClientSize() const override;
    // While it is on, the form keeps the size that just shows all its controls.
    void SetAutoSize(bool autoSize);

    TWindowState WindowState() const { return windowState_; }
    // Gives the form the whole screen, and runs OnResize before it returns.
    void Maximize();

    // Returns when the form has closed. Raises EComponentError if it is visible already.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    // Anything but mrNone asks a modal form to close.
    void SetModalResult(TModalResult result);
    // On a modal form this only asks: OnClose runs after the current handler has returned, and
    // after the dialogs above the form have been closed for it.
    void Close();

private:
    class Window;

    void Changed(Aspect aspect) override;
    TBounds Constrain(const TBounds& bounds) const override;
    TSize FrameSize() const;
    void Prepare();
    void PlaceWindow();

    TFormBorderStyle borderStyle_ = bsSingle;
    int borderWidth_ = 0;
    TPosition position_ = poDesigned;
    bool autoSize_ = false;
    TWindowState windowState_ = wsNormal;
    TSize announcedSize_;  // the size that OnResize knows of
    TModalResult modalResult_ = mrNone;
    TModalLoop* modalLoop_ = nullptr;
    bool closing_ = false;
};
