// Texts, numbers, dates and files.
#include <cstring>

#include <iconv.h>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/TextHandle.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

namespace {

TEST(CodePage, AgreesWithTheSystemsConverter) {
    iconv_t converter = iconv_open("UTF-8", "CP1250");
    // Starts at 1 because a zero byte marks the end of the converted text below.
    for (int code = 1; code < 256; ++code) {
        std::string ansi(1, static_cast<char>(code));
        std::string utf8(4, '\0');
        char* in = ansi.data();
        char* out = utf8.data();
        std::size_t inLeft = 1;
        std::size_t outLeft = utf8.size();
        // A code that the page leaves unassigned makes iconv fail; the replacement character is
        // then expected, and it has no way back.
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0) utf8 = "\uFFFD";
        // Cuts the buffer at the first zero; min covers the case where find meets none.
        utf8.resize(std::min(utf8.find('\0'), utf8.size()));
        EXPECT_EQ(AnsiToUtf8(ansi), utf8) << code;
        EXPECT_EQ(Utf8ToAnsi(utf8).value_or("none"), utf8 == "\uFFFD" ? "none" : ansi) << code;
    }
    iconv_close(converter);

    EXPECT_STREQ("się"_pl, "si\xEA");
    // Letters outside the code page, then malformed UTF-8: lead bytes without their continuation,
    // and a slash encoded in more bytes than it needs.
    for (const char* foreign : {"ñ", "😀", "\xC4", "\xC0\xAF", "\xE0\x80\xAF", "\xEA"}) {
        EXPECT_FALSE(Utf8ToAnsi(foreign)) << foreign;
    }
}

TEST(Texts, CaseTrimmingAndReplacing) {
    EXPECT_EQ(AnsiLowerCase("ZAŻÓŁĆ GĘŚLĄ JAŹŃ ×"_pl), "zażółć gęślą jaźń ×"_pl);
    EXPECT_EQ(Trim("\t\x01 żuk \r\n"_pl), "żuk"_pl);
    // Case counts, so the match is the last two letters and "aA" stays.
    EXPECT_EQ(StringReplace("aAaa", "aa", "b"), "aAb");
    EXPECT_EQ(StringReplace("ŻukżUK!"_pl, "żuk"_pl, "-", LetterCase::Ignore), "--!");
}

TEST(Numbers, AreReadStrictlyAndWrittenInPolish) {
    EXPECT_EQ(StrToInt(" +007"), 7);
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    // A blank is accepted in front but not behind, and the last number is one above the 32-bit
    // maximum.
    for (const char* text : {"", "-", "+-1", "1 ", "1,5", "x", "2147483648"}) {
        EXPECT_THROW(StrToInt(text), EConvertError) << text;
    }
    EXPECT_EQ(VarToFloat("2,5"), 2.5);
    for (const char* text : {"", "2.5", "nan", "1e999"}) {
        EXPECT_THROW(VarToFloat(text), EVariantError) << text;
    }
    EXPECT_EQ(FloatToStr(99), "99");
    EXPECT_EQ(FormatFloat("#,##0.00", 66), "66,00");
    EXPECT_EQ(FormatFloat("#,##0.00", -1234567.5), "-1 234 567,50");
    // Rounding to zero must also drop the minus sign.
    EXPECT_EQ(FormatFloat("0", -0.3), "0");
}

TEST(Dates, SummedSecondsComeOutWhole) {
    Sandbox sandbox;
    sandbox.Clock.SetTimeOfDay(14, 5, 9);
    EXPECT_EQ(DateToStr(Date()) + " " + TimeToStr(Time()), "2026-12-26 14:05:09");

    TDateTime sum = 0;
    for (int seconds = 1; seconds < 3600; ++seconds) {
        // A second is 1/86400 of a day, which binary fractions cannot hold exactly, so the error
        // grows over 3599 additions. Decoding must round: cutting off could give a second too few.
        sum += StrToTime("00:00:01");
        ASSERT_EQ(DecodeTime(sum).Minute * 60 + DecodeTime(sum).Second, seconds);
    }
    for (const char* text : {"24:00:00", "00:60:00", "12:00", "a:b:c"}) {
        EXPECT_THROW(StrToTime(text), EConvertError) << text;
    }
}

TEST(Dates, AreLocal) {
    // In this notation the sign is reversed: CET-1 is one hour ahead of UTC, so 23:30 becomes
    // 00:30 on the next day.
    setenv("TZ", "CET-1", 1);
    tzset();
    const std::chrono::sys_days day = std::chrono::year(2026) / 12 / 26;
    const TDateTime local = LocalDateTime(day + std::chrono::minutes(23 * 60 + 30));
    EXPECT_EQ(DateToStr(local) + " " + TimeToStr(local), "2026-12-27 00:30:00");
    // The zone belongs to the whole process, so it is put back, and tzset makes the library read
    // it again.
    unsetenv("TZ");
    tzset();
}

TEST(TextHandle, ACopyOutlivesItsSourceAndAnEmptyTextIsZero) {
    TTextHandle copy;
    {
        const TTextHandle source("żuk"_pl);
        // The source is destroyed at the end of the block, so the copy must hold the text by
        // itself.
        copy = source;
    }
    EXPECT_EQ(copy.Text(), "żuk"_pl);
    copy = TTextHandle("");
    std::uint32_t bits = 1;
    // Reads the handle's raw bits, since an empty text has to be the number zero and not merely
    // read as empty.
    std::memcpy(&bits, static_cast<void*>(&copy), sizeof bits);
    EXPECT_EQ(bits, 0U);
}

TEST(Files, AFailedReplacementLeavesNothingBehind) {
    Sandbox sandbox;
    ASSERT_TRUE(ReplaceFile(sandbox.Folder / "a", "one") && ReplaceFile(sandbox.Folder / "a", "2"));
    EXPECT_EQ(ReadFile(sandbox.Folder / "a"), "2");

    // A folder with something in it cannot be replaced by a file, which makes the replacement
    // fail.
    sandbox.Write("taken/inner", "");
    EXPECT_FALSE(ReplaceFile(sandbox.Folder / "taken", "x"));
    EXPECT_FALSE(ReadFile(sandbox.Folder / "taken"));
    // Just "a" and "taken" remain; a temporary file left by the failed attempt would be a third
    // entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sandbox.Folder), {}), 2);
}

}  // namespace
