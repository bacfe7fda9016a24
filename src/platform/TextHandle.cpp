/*
 * Keeps the texts behind the handles in one table, keyed by number and counted by reference. A
 * copy raises the count, and the destructor that brings it to zero erases the entry.
 */
#include "platform/TextHandle.h"

#include <unordered_map>

namespace {

struct SharedText {
    AnsiString Text;
    int References = 1;
};

// Never destroyed: a host may keep a record in a static that outlives ours.
std::unordered_map<std::uint32_t, SharedText>& SharedTexts() {
    static auto& texts = *new std::unordered_map<std::uint32_t, SharedText>;
    return texts;
}

}  // namespace

TTextHandle::TTextHandle(AnsiString text) {
    if (text.empty()) return;
    static std::uint32_t last = 0;
    do {
        // After the counter wraps, this skips 0, which stands for the empty text, and numbers
        // still in use.
        number_ = ++last;
    } while (number_ == 0 || SharedTexts().contains(number_));
    SharedTexts()[number_].Text = std::move(text);
}

TTextHandle::TTextHandle(const TTextHandle& other) : number_(other.number_) {
    if (number_ != 0) ++SharedTexts()[number_].References;
}

TTextHandle::~TTextHandle() {
    if (number_ != 0 && --SharedTexts()[number_].References == 0) SharedTexts().erase(number_);
}

AnsiString TTextHandle::Text() const { return number_ == 0 ? "" : SharedTexts().at(number_).Text; }
