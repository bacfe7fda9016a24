#include "engine/ThisScenario.h"
#include "support/Archives.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "tools/Packer.h"

namespace {

class Packer : public testing::Test, public Sandbox {
protected:
    // Each material has 20 lines.
    Packer() {
        Write(source / kWordsEntry, "\xEF\xBB\xBF" + LevelsOf("1. Żółw śpi."));
        Write(source / kPicturesEntry, pictures);
        Write(source / "fot/żółw.jpg", "picture");
        Write(source / ".hidden/ñ", "");
    }

    std::vector<std::string> Pack() {
        std::vector<std::string> faults = PackFolder(source, DataFilePath());
        for (std::string& fault : faults) fault = StringReplace(fault, source.native() + "/", "");
        return faults;
    }

    const std::filesystem::path source = Folder / "source";
    const std::string pictures = LevelsOf("1. a b [Żółw] 2R # b a");
};

TEST_F(Packer, WritesWhatTheEngineReadsAndAlwaysTheSame) {
    ASSERT_THAT(Pack(), ElementsAre());
    const auto first = ReadFile(DataFilePath());
    CThisScenario scenario;
    ASSERT_TRUE(scenario.LoadMaterials());
    EXPECT_EQ(scenario.Levels[kWordsOnly].at(9).Item(0).GetWord(0), "Żółw"_pl);
    EXPECT_EQ(scenario.ResDatFile.Entries.size(), 3U);
    EXPECT_EQ(scenario.ResDatFile.FindEntry("fot\\żółw.jpg"_pl), 0);

    std::filesystem::remove_all(source / "fot");
    Write(source / "fot/żółw.jpg", "picture");
    Pack();
    EXPECT_EQ(ReadFile(DataFilePath()), first);
}

TEST_F(Packer, NamesTheLineOfAFaultAndLeavesTheArchive) {
    Write(kDataFile, "previous");
    const std::pair<std::string, const char*> lines[] = {
        {"1. mañana b", "not UTF-8, or a character outside code page 1250"},
        {"1. a", "neither a level nor a label with at least two words"},
        {"1. a " + std::string(999, 'b'), "a line of more than 998 characters"},
        {"1. a b c d e f g h i j k l m n o p q r s t u v", "an order of more than 21 words"},
        {"1. się a", "an order begins with \"się\""},
        {"1. / /", "a sentence without words"},
        {"1. a b # b a # a b # b a", "more than three orders"},
        {"1. a b b # a a b", "orders with different tiles"},
        {"1. a b # a", "orders with different tiles"},
        {"1. a b [żółw] 3R", "a marker outside its sentence"},
        {"1. a b [żółw] 0R", "a marker outside its sentence"},
        {"1. a b # b a [żółw] 1R", "markers only in a later order"},
        {"1. a b [żółw] [żółw] 2R,1R", "markers that do not ascend"},
        {"1. a b [żółw] [żółw] 2R", "not one marker for each picture"},
        {"1. a b c [żółw] 1R,2R,3R", "more than two markers"},
        {"1. a b [żółw] R", "a marker that is not a number and a letter"},
        {"1. a b [żuk] 1R", "missing picture fot\\żuk.jpg"},
        {"POZIOM\n1. a b", "11 levels instead of 10"},
    };
    for (const auto& [line, reason] : lines) {
        Write(source / kPicturesEntry, pictures + line);
        const char* number = line.starts_with("POZIOM") ? ":22: " : ":21: ";
        EXPECT_THAT(Pack(), ElementsAre(kPicturesEntry + (number + std::string(reason))));
    }
    EXPECT_EQ(ReadFile(DataFilePath()), "previous");
}

TEST_F(Packer, RefusesAFolderThatCannotBeAnArchive) {
    std::string crowded = "1. a b\nPOZIOM\nPOZIOM\n";
    for (int i = 0; i < 51; ++i) crowded += "1. a b\n";
    Write(source / kWordsEntry, crowded + LevelsOf("1. a b", 8));
    std::filesystem::remove(source / kPicturesEntry);
    Write(source / "fot/ŻÓŁW.jpg", "");
    Write(source / "ñ.wav", "");
    for (int i = 0; i < 1000; ++i) Write(source / (std::string(245, 'n') + IntToStr(i)), "");
    EXPECT_THAT(Pack(), ElementsAre("fot/żółw.jpg: differs only in case from fot/ŻÓŁW.jpg",
                                    "ñ.wav: a name with a character outside code page 1250",
                                    HasSubstr(":1: a sentence before the first level"),
                                    HasSubstr(":2: a level without sentences"),
                                    HasSubstr(":3: a level of more than 50 sentences"),
                                    kPicturesEntry + std::string(": missing"),
                                    HasSubstr("a directory of more than 256 KB")));
    EXPECT_EQ(PackFolder(Folder / "none", DataFilePath()).size(), 1U);
    EXPECT_FALSE(FileExists(DataFilePath()));
}

}  // namespace
