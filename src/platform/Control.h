// What all controls have in common, whether they are windows of their own or merely painted.
#pragma once

#include <functional>
#include <optional>

#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/Input.h"

class TWinControl;

using TMouseEvent = std::function<void(TComponent* sender, const TMouseState& mouse)>;

enum TAlign { alNone, alClient };

// A control is deleted with its owner or with its parent, whichever goes first. Every property
// reads back at once as it was set, and setting the value it already has repaints nothing.
class TControl : public TComponent {
public:
    ~TControl() override;

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    void BringToFront();
    void SendToBack();

    const TBounds& Bounds() const { return bounds_; }
    void SetBounds(const TBounds& bounds);
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    void SetLeft(int left) { SetBounds({left, Top(), Width(), Height()}); }
    void SetTop(int top) { SetBounds({Left(), top, Width(), Height()}); }
    void SetWidth(int width) { SetBounds({Left(), Top(), width, Height()}); }
    void SetHeight(int height) { SetBounds({Left(), Top(), Width(), height}); }
    void MoveTo(int left, int top) { SetBounds({left, top, Width(), Height()}); }
    // With alClient the control fills its parent from now on.
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { Set(visible_, visible, Aspect::Visible); }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { Set(enabled_, enabled, Aspect::Enabled); }

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption) { Set(caption_, caption, Aspect::Caption); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetParentColor(bool follow);

    // The parent's, until any part of it is set here.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    void SetFontSize(int size);
    void SetFontColor(TColor color);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor) { Set(cursor_, cursor, Aspect::Cursor); }

    const AnsiString& Hint() const { return hint_; }
    void SetHint(const AnsiString& hint) { hint_ = hint; }
    // The parent's, until it is set here.
    bool ShowHint() const;
    void SetShowHint(bool show) { showHint_ = show; }

    void Invalidate() { Changed(Aspect::Look); }

protected:
    enum class Aspect {
        Parent,
        Order,
        Bounds,
        Visible,
        Enabled,
        Caption,
        Color,
        Font,
        Cursor,
        Look
    };

    TControl(TComponent* owner, TSize size);

    // Runs after a property has taken a new value.
    virtual void Changed(Aspect aspect) = 0;
    // Lets a control that sizes itself overrule the bounds it is given.
    virtual TBounds Constrain(const TBounds& bounds) const { return bounds; }

    template <class T>
    void Set(T& property, const T& value, Aspect aspect = Aspect::Look) {
        if (property == value) return;
        property = value;
        Changed(aspect);
    }

private:
    friend class TWinControl;

    void FollowParent();

    TWinControl* parent_ = nullptr;
    TBounds bounds_;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    AnsiString caption_;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TFont font_;
    bool parentFont_ = true;
    TCursor cursor_ = crDefault;
    AnsiString hint_;
    std::optional<bool> showHint_;
};
