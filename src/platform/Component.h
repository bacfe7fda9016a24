// The root of everything that has an owner and a name: controls, timers, the application.
#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/Texts.h"

class TComponent;

using TNotifyEvent = std::function<void(TComponent* sender)>;

// A component is deleted with its owner, unless it is deleted earlier; it then leaves its owner's
// list. So a plain pointer to a component never owns it.
class TComponent {
public:
    explicit TComponent(TComponent* owner);
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent();

    int Tag = 0;

    TComponent* Owner() const { return owner_; }
    std::span<TComponent* const> Components() const { return components_; }

    // The owned component of that name, or null.
    TComponent* FindComponent(std::string_view name) const;

    const AnsiString& Name() const { return name_; }
    // Raises EComponentError unless the name is an identifier that no sibling has, or empty.
    void SetName(const AnsiString& name);

    // The name of the most derived class.
    AnsiString ClassName() const;

protected:
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    AnsiString name_;
};

template <class T, class... Arguments>
T* CreateComponent(TComponent& owner, Arguments&&... arguments) {
    return new T(&owner, std::forward<Arguments>(arguments)...);
}

// Makes an event handler of a member function.
template <class Object, class Method>
auto Handler(Object* object, Method method) {
    return std::bind_front(method, object);
}

// Deletes a component, if there is one, ahead of its owner.
template <class T>
void FreeAndNil(T*& component) {
    delete std::exchange(component, nullptr);
}
