/*
 * Keeps the ownership tree: a component enters its owner's list when constructed and leaves it
 * when destroyed, after deleting its own components. Names are checked against the siblings in
 * that same list.
 */
#include "platform/Component.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/Exceptions.h"

namespace {

bool IsIdentifier(std::string_view name) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
    const auto isLetter = [=](char c) { return kLetters.find(c) != std::string_view::npos; };
    // front() needs a name that is not empty; SetName tests for that first.
    return isLetter(name.front()) &&
           std::ranges::all_of(name, [=](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) std::erase(owner_->components_, this);
}

// Each deleted component erases itself from the list, which is what ends the loop. The newest goes
// first.
void TComponent::DestroyComponents() {
    while (!components_.empty()) delete components_.back();
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    const auto found = std::ranges::find(components_, name, &TComponent::name_);
    return found == components_.end() ? nullptr : *found;
}

void TComponent::SetName(const AnsiString& name) {
    // Without this early return, a component given its own name again would find itself among the
    // siblings and raise.
    if (name == name_) return;
    if (!name.empty() && (!IsIdentifier(name) || (owner_ && owner_->FindComponent(name)))) {
        throw EComponentError("Nazwa „"_pl + name + "” jest nieprawidłowa albo już zajęta."_pl);
    }
    name_ = name;
}

AnsiString TComponent::ClassName() const {
    // The demangled name is allocated with malloc, so it is released with free. A null result
    // gives an empty name.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : "";
}
