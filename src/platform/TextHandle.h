// A shared, unchangeable text in four bytes, for records whose layout is fixed across builds.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/Texts.h"

// The four bytes are 0 for an empty text, otherwise the number of a reference-counted text that
// the platform layer keeps. A copy therefore stays valid after the module has been unloaded.
class TTextHandle {
public:
    TTextHandle() = default;
    explicit TTextHandle(AnsiString text);
    TTextHandle(const TTextHandle& other);
    TTextHandle(TTextHandle&& other) noexcept : number_(std::exchange(other.number_, 0)) {}
    TTextHandle& operator=(TTextHandle other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~TTextHandle();

    AnsiString Text() const;

private:
    std::uint32_t number_ = 0;
};
