/*
 * Converts small source texts through a file on disk and checks the normalized text, or the file
 * and line that the exception names.
 */
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "tools/MaterialSource.h"

namespace {

TEST(MaterialSource, RepeatsTheFirstOrderAfterAnAlternativeAndRefusesAThird) {
    const Sandbox sandbox;
    const auto entryFor = [&](const std::string& text) {
        sandbox.Write("source.txt", text);
        return MaterialFromSource(sandbox.Folder / "source.txt", kWordsAndPictures);
    };
    EXPECT_EQ(entryFor("POZIOM 1\n1. a b\n2. żółw myje się [żółw] 1R # myje się żółw"),
              "POZIOM 1\n1. a b\n2. żółw myje się [żółw] 1R # myje się żółw # żółw myje się\n");
    // Three written orders are one too many, because the converter itself appends the first again
    // as the third.
    EXPECT_THAT([&] { entryFor("POZIOM\n1. a b c # a c b # b a c"); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("source.txt:2: more than two orders")));
}

}  // namespace
