// A control with a window of its own. It can hold other controls and take the focus.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/Control.h"

class TPeer;

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // When the focus comes from, or goes to, another control of the same form. A dialog or
    // another window that takes the keyboard for a while runs neither.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // From back to front.
    std::span<TControl* const> Controls() const { return controls_; }

    virtual TSize ClientSize() const { return Bounds().Size(); }
    int ClientWidth() const { return ClientSize().Width; }
    int ClientHeight() const { return ClientSize().Height; }

    // Whether it is the control of its form that has the keyboard while the form does.
    bool Focused() const;
    void SetFocus();

    TPeer& Peer() const { return *peer_; }

protected:
    TWinControl(TComponent* owner, TSize size);

    // Every final constructor hands over the window that stands for its control.
    void Attach(std::unique_ptr<TPeer> peer);
    void Changed(Aspect aspect) override;
    void UpdateChildren();
    void DestroyControls();

private:
    friend class TControl;
    friend class TSurface;

    void Remove(TControl& child);

    std::unique_ptr<TPeer> peer_;
    std::vector<TControl*> controls_;
    TControl* pressed_ = nullptr;  // itself or a child, from a mouse press to its release
};

template <class T>
T* CreateControl(TComponent& owner, TWinControl& parent) {
    T* control = CreateComponent<T>(owner);
    control->SetParent(&parent);
    return control;
}

template <class T>
T* CreateControl(TWinControl& ownerAndParent) {
    return CreateControl<T>(ownerAndParent, ownerAndParent);
}
