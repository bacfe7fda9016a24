// Code page 1250, in which the module keeps every text, and the literal that converts into it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace cp1250 {

inline constexpr char16_t kNoCharacter = u'\uFFFD';

inline constexpr std::u16string_view kUpperHalf =
    u"€\uFFFD‚\uFFFD„…†‡\uFFFD‰Š‹ŚŤŽŹ"
    u"\uFFFD‘’“”•–—\uFFFD™š›śťžź"
    u"\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż"
    u"°±˛ł´µ¶·¸ąş»Ľ˝ľż"
    u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ"
    u"ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
    u"ŕáâăäĺćçčéęëěíîď"
    u"đńňóôőö÷řůúűüýţ˙";
static_assert(kUpperHalf.size() == 0x80);

constexpr char16_t ToUnicode(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code < 0x80 ? code : kUpperHalf[code - 0x80];
}

constexpr std::optional<char> FromUnicode(char16_t character) {
    if (character < 0x80) return static_cast<char>(character);
    const std::size_t index = kUpperHalf.find(character);
    if (character == kNoCharacter || index == std::u16string_view::npos) return std::nullopt;
    return static_cast<char>(0x80 + index);
}

// Takes the first character off a UTF-8 text that is not empty. Answers nothing for malformed
// bytes and for a character that the code page lacks.
constexpr std::optional<char> TakeFromUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return static_cast<char>(lead);
    if (lead < 0xC2 || lead > 0xEF) return std::nullopt;

    const bool threeBytes = lead >= 0xE0;
    unsigned code = lead & (threeBytes ? 0x0FU : 0x1FU);
    for (int left = threeBytes ? 2 : 1; left > 0; --left) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    if (threeBytes && code < 0x800) return std::nullopt;
    return FromUnicode(static_cast<char16_t>(code));
}

template <std::size_t Size>
struct Literal {
    std::array<char, Size> Bytes{};

    // Implicit, as the parameter of a literal operator template has to be.
    constexpr Literal(const char (&utf8)[Size]) {
        std::string_view rest(utf8, Size - 1);
        for (std::size_t i = 0; !rest.empty(); ++i) Bytes[i] = TakeFromUtf8(rest).value();
    }
};

}  // namespace cp1250

// "się"_pl is that text in code page 1250. A character outside the code page does not compile.
// clang-format off
template <cp1250::Literal Text>
#if defined(__clang__) && __clang_major__ < 15
constexpr  // its consteval miscompiles; the text is converted at compile time all the same
#else
consteval
#endif
const char* operator""_pl() {
    return Text.Bytes.data();
}
// clang-format on
