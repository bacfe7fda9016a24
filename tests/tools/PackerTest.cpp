/*
 * Packs a folder of materials, pictures and sounds into the data file and judges the result from
 * two sides: what the engine reads back, and the list of faults. The tests start from the good
 * folder that the fixture writes, change something in it and pack again. An empty list means that
 * the archive was written; with faults, an archive that stood there before must keep its bytes.
 */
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
        // The byte order mark has to be skipped, or it would become part of the first line.
        Write(source / kWordsEntry, "\xEF\xBB\xBF" + LevelsOf("1. Żółw śpi."));
        Write(source / kPicturesEntry, pictures);
        Write(source / "fot/żółw.jpg", jpeg);
        // A hidden folder is passed over: the same letter in a visible name is a fault further
        // down.
        Write(source / ".hidden/ñ", "");
    }

    std::vector<std::string> Pack() {
        std::vector<std::string> faults = PackFolder(source, DataFilePath());
        for (std::string& fault : faults) fault = StringReplace(fault, source.native() + "/", "");
        return faults;
    }

    const std::filesystem::path source = Folder / "source";
    const std::string pictures = LevelsOf("1. a b [Żółw] 2R # b a");
    const std::string jpeg = PictureFile("jpeg", {8, 6}, clRed);
};

TEST_F(Packer, WritesWhatTheEngineReadsAndAlwaysTheSame) {
    ASSERT_THAT(Pack(), ElementsAre());
    const auto first = ReadFile(DataFilePath());
    CThisScenario scenario;
    ASSERT_TRUE(scenario.LoadMaterials());
    EXPECT_EQ(scenario.Levels[kWordsOnly].at(9).Item(0).GetWord(0), "Żółw"_pl);
    EXPECT_EQ(scenario.ResDatFile.Entries.size(), 3U);
    EXPECT_EQ(scenario.ResDatFile.FindEntry("fot\\żółw.jpg"_pl), 0);

    // Writing the picture anew gives it another time and perhaps another place in the folder's
    // listing; neither may change a byte of the archive.
    std::filesystem::remove_all(source / "fot");
    Write(source / "fot/żółw.jpg", jpeg);
    Pack();
    EXPECT_EQ(ReadFile(DataFilePath()), first);
}

TEST_F(Packer, NamesTheLineOfAFaultAndLeavesTheArchive) {
    Write(kDataFile, "previous");
    // Each text follows the 20 good lines and gives exactly one fault. The limits are passed by
    // little: 22 words where 21 are allowed, four orders where three are, and the markers 0R and
    // 3R beside a sentence of two words.
    const std::pair<std::string, const char*> lines[] = {
        {"1. mañana b", "not UTF-8, or a character outside code page 1250"},
        {"1. a", "neither a level nor a label with at least two words"},
        {"1. a " + std::string(999, 'b'), "a line of more than 998 characters"},
        {"1. a b c d e f g h i j k l m n o p q r s t u v", "an order of more than 21 words"},
        {"1. się a", "an order begins with \"się\""},
        {"1. / /", "a sentence without words"},
        {"1. a b # b a # a b # b a", "more than three orders"},
        {"1. a b b # a a b", "orders with different tiles"},
        {"1. a b #b a", R"("#b" would be a tile; put a blank on both sides of "#")"},
        {"1. a b # b a.# a b", R"("a.#" would be a tile; put a blank on both sides of "#")"},
        {"# b a", R"(a line that begins with "#"; join it to the line above, or delete it)"},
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

TEST_F(Packer, RefusesAFileThatTheModuleCouldNotUse) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    const std::string bitmap = PictureFile("bmp", {8, 6}, clRed);
    const std::string wave = WaveFile(std::string(72, 'a'));
    Write(source / "a.bmp", bitmap);
    Write(source / "a.wav", OfUnknownLength(wave));
    ASSERT_THAT(Pack(), ElementsAre());
    const auto previous = ReadFile(DataFilePath());

    // The format's code with the channels, and the bytes of a frame with the bits of a sample.
    const auto waveOf = [&](std::int32_t kind, std::int32_t sizes) {
        // Low halves come first in the file, so 0x0009'0001 is format 1 with nine channels, and
        // 0x0010'0012 is 18 bytes a frame at 16 bits a sample.
        return std::string(wave).replace(20, 4, Int32(kind)).replace(32, 4, Int32(sizes));
    };
    // Height and width stand five bytes after the start of the frame marker, so patching the
    // header makes 48 million pixels without a large file.
    const std::string huge =  // 6000 x 8000
        std::string(jpeg).replace(jpeg.find("\xFF\xC0") + 5, 4, "\x17\x70\x1F\x40");
    const struct {
        std::string Name, Bytes, Reason;
    } files[] = {
        {"b.jpg", PictureFile("png", {8, 6}, clRed), ": not a readable JPEG picture; save it"},
        {"b.JPEG", "", ": not a readable JPEG picture; save it"},
        {"b.jpg", huge, ": a picture of more than 32 million pixels; scale it down"},
        {"b.bmp", bitmap.substr(0, 20), ": not a readable BMP picture; save it"},
        {"b.wav", "ID3 and so on", ": not a wave that can be played; save it"},
        {"b.wav", waveOf(0x0001'0003, 0x0040'0008), ": not a wave"},  // 64-bit float
        {"b.wav", waveOf(0x0009'0001, 0x0010'0012), ": not a wave"},  // nine channels
        {kWordsEntry, LevelsOf("1. a b") + "2. a b [żółw] 1R",
         ":21: \"[żółw]\" would be a tile; pictures belong in"},
    };
    for (const auto& [name, bytes, reason] : files) {
        Write(source / name, bytes);
        EXPECT_THAT(Pack(), ElementsAre(StartsWith(name + reason)));
        // Otherwise the next round would report this file too.
        std::filesystem::remove(source / name);
    }
    EXPECT_EQ(ReadFile(DataFilePath()), previous);
}

TEST_F(Packer, RefusesAFolderThatCannotBeAnArchive) {
    std::string crowded = "1. a b\nPOZIOM\nPOZIOM\n";
    for (int i = 0; i < 51; ++i) crowded += "1. a b\n";
    Write(source / kWordsEntry, crowded + LevelsOf("1. a b", 8));
    std::filesystem::remove(source / kPicturesEntry);
    Write(source / "fot/ŻÓŁW.jpg", jpeg);
    Write(source / "ñ.wav", "");
    // The names stay under the 255 bytes that file systems commonly allow. Together they take
    // 247,890 bytes, so the directory passes 256 KB with what it stores beside each name.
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
