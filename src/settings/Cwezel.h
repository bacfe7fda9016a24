// A node of a tree that holds one value and, by value, its children.
#pragma once

#include <utility>
#include <vector>

template <class T>
class CWezel {
public:
    CWezel() = default;
    explicit CWezel(T value) : value_(std::move(value)) {}

    T& Value() { return value_; }

    int Count() const { return static_cast<int>(children_.size()); }
    bool IsEmpty() const { return children_.empty(); }
    // The node itself when it has no such child.
    CWezel& Child(int index) { return index >= 0 && index < Count() ? children_[index] : *this; }
    void AddChild(const CWezel& node) { children_.push_back(node); }

    void Clear() { *this = {}; }

private:
    std::vector<CWezel> children_;
    T value_{};
};
