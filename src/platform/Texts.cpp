/*
 * Converts between code page 1250, UTF-8 and numbers, and trims, folds and replaces text. A
 * character is one byte, so folding goes through a table of 256 entries and keeps the length.
 * Numbers are read by a helper that demands that the whole text be used up, and floating-point
 * values are written by one that turns the decimal point into a comma; neither asks the locale.
 */
#include "platform/Texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/Exceptions.h"

namespace {

// Built at compile time. A byte maps to itself, except that a capital maps to the small letter at
// the same place in the second list, so the two lists must keep the same order.
constexpr auto kLowerCase = [] {
    constexpr std::string_view capitals =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZŠŚŤŽŹŁĄŞŻĽŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ"_pl;
    constexpr std::string_view small =
        "abcdefghijklmnopqrstuvwxyzšśťžźłąşżľŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ"_pl;
    static_assert(capitals.size() == small.size());
    std::array<char, 256> table{};
    for (std::size_t code = 0; code < table.size(); ++code) table[code] = static_cast<char>(code);
    for (std::size_t i = 0; i < capitals.size(); ++i) {
        table[static_cast<unsigned char>(capitals[i])] = small[i];
    }
    return table;
}();

// Without the cast, letters above 127 would be negative where char is signed, and would count as
// blanks.
bool IsBlank(char character) { return static_cast<unsigned char>(character) <= ' '; }

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    // The function from_chars refuses a leading plus, so it is dropped here. "+-5" keeps its plus
    // and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses an empty text, a number out of range, and one with anything behind it, such as
    // "12a".
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

AnsiString WithDecimalComma(double value, std::chars_format format, int precision) {
    std::array<char, 400> digits{};  // the largest double has 309 before the comma
    char* end = std::to_chars(digits.begin(), digits.end(), value, format, precision).ptr;
    std::replace(digits.begin(), end, '.', ',');
    return {digits.begin(), end};
}

}  // namespace

AnsiString Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return AnsiString(text);
}

AnsiString AnsiLowerCase(std::string_view text) {
    AnsiString lower(text);
    for (char& character : lower) character = kLowerCase[static_cast<unsigned char>(character)];
    return lower;
}

AnsiString StringReplace(std::string_view text, std::string_view pattern,
                         std::string_view replacement, LetterCase letterCase) {
    // An empty pattern would be found at the same place forever.
    if (pattern.empty()) return AnsiString(text);
    const auto folded = [letterCase](std::string_view part) {
        return letterCase == LetterCase::Ignore ? AnsiLowerCase(part) : AnsiString(part);
    };
    // Matches are sought in the folded copies while the result is cut from the original text. This
    // works because folding leaves offsets unchanged.
    const AnsiString haystack = folded(text);
    const AnsiString needle = folded(pattern);

    AnsiString result;
    std::size_t from = 0;
    for (auto at = haystack.find(needle); at != AnsiString::npos;
         at = haystack.find(needle, from)) {
        result.append(text.substr(from, at - from)).append(replacement);
        from = at + needle.size();
    }
    return result.append(text.substr(from));
}

std::string AnsiToUtf8(std::string_view text) {
    std::string utf8;
    const auto put = [&utf8](unsigned byte) { utf8 += static_cast<char>(byte); };
    for (const char character : text) {
        const unsigned code = cp1250::ToUnicode(character);
        if (code < 0x80) {
            put(code);
            continue;
        }
        // Two bytes reach up to 0x7FF, and three cover the rest of the code page: 0x141 becomes C5
        // 81, and the euro sign, 0x20AC, becomes E2 82 AC.
        if (code < 0x800) {
            put(0xC0 | code >> 6);
        } else {
            put(0xE0 | code >> 12);
            put(0x80 | (code >> 6 & 0x3F));
        }
        put(0x80 | (code & 0x3F));
    }
    return utf8;
}

std::optional<AnsiString> Utf8ToAnsi(std::string_view utf8) {
    AnsiString text;
    while (!utf8.empty()) {
        const std::optional<char> character = cp1250::TakeFromUtf8(utf8);
        // One character that cannot be converted refuses the whole text.
        if (!character) return std::nullopt;
        text += *character;
    }
    return text;
}

AnsiString IntToStr(std::int64_t value) { return std::to_string(value); }

std::optional<int> TryStrToInt(std::string_view text) { return ParseWhole<int>(text); }

int StrToInt(std::string_view text) {
    if (const std::optional<int> value = TryStrToInt(text)) return *value;
    throw EConvertError("„"_pl + AnsiString(text) + "” nie jest liczbą całkowitą."_pl);
}

AnsiString FloatToStr(double value) {
    return WithDecimalComma(value, std::chars_format::general, 15);
}

AnsiString FormatFloat(std::string_view pattern, double value) {
    const std::size_t point = pattern.find('.');
    // Counts what follows the point: 2 for "0.00", 0 for "0".
    const auto decimals = point == std::string_view::npos ? 0 : pattern.size() - point - 1;
    AnsiString text = WithDecimalComma(value, std::chars_format::fixed, static_cast<int>(decimals));
    // A value that rounds to zero loses its minus: -0.004 with two decimals is first "-0,00", then
    // "0,00".
    if (text.starts_with('-') && text.find_first_not_of("-0,") == AnsiString::npos) {
        text.erase(0, 1);
    }
    if (pattern.find(',') == std::string_view::npos) return text;

    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    // Goes leftwards from the decimal comma, so that offsets still to be used stay right:
    // "1234567,50" becomes "1234 567,50", then "1 234 567,50". The sign is not counted as a digit,
    // so "-123" gets no blank.
    for (std::size_t end = std::min(text.find(','), text.size()); end > sign + 3; end -= 3) {
        text.insert(end - 3, 1, ' ');
    }
    return text;
}

double VarToFloat(std::string_view text) {
    // The decimal sign is the comma, which becomes a point for parsing: "2,5" gives 2.5, while
    // "2.5" raises.
    if (text.find('.') == std::string_view::npos) {
        const std::optional<double> value = ParseWhole<double>(StringReplace(Trim(text), ",", "."));
        // The parser also accepts "inf" and "nan", which are refused here.
        if (value && std::isfinite(*value)) return *value;
    }
    throw EVariantError("„"_pl + AnsiString(text) + "” nie jest liczbą."_pl);
}
