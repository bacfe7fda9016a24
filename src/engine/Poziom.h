// One difficulty level: a list of items, held by value.
#pragma once

#include <vector>

template <class T>
class CPoziom {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    T& Item(int index) { return items_[index]; }
    const T& Item(int index) const { return items_[index]; }
    void Add(const T& item) { items_.push_back(item); }

    void Clear() { items_.clear(); }
    CPoziom& Reset() {
        Clear();
        return *this;
    }

private:
    std::vector<T> items_;
};
