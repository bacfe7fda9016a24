/*
 * Tests the reader of the data archive: finding entries, refusing damaged files, loading pictures,
 * playing sounds and reading loose files from disk. Each test writes an archive of its own making
 * into the sandbox folder, opens it through the fixture and checks the results, the picture shown
 * or the sounds recorded. The loading calls return 1 for success, 0 for an entry that is found but
 * unusable and -1 for one that is missing, except that LoadJpeg throws where the others give 0.
 */
#include <iterator>

#include "engine/MemIStream.h"
#include "platform/Exceptions.h"
#include "platform/Sound.h"
#include "support/Archives.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

namespace {

class Archive : public testing::Test, public Sandbox {
protected:
    // emplace destroys the previous reader, so a reference from an earlier call must not be used
    // after the next one.
    RESDATFILE& Open(const std::string& bytes) {
        Write(kDataFile, bytes);
        return archive.emplace(DataFilePath());
    }

    std::string Text(const AnsiString& name, bool fromDisk = false) {
        memistream entry(*archive, name, fromDisk);
        return {std::istreambuf_iterator<char>(entry.Stream), {}};
    }

    TSize Shown() { return image.Picture().Graphic().Size(); }

    std::optional<RESDATFILE> archive;
    TImage image{nullptr};
    const std::string jpeg = PictureFile("jpeg", {3, 2}, clRed);
    const std::string bitmap = PictureFile("bmp", {5, 4}, clRed);
};

TEST_F(Archive, FindsEntriesInAnyCaseAndResolvesTheirTypes) {
    const RESDATFILE& file = Open(ArchiveOf({{"Żuk.TXT"_pl, "żuk"_pl},
                                             {"std\\B.JPEG", ""},
                                             {"c.wav\\d", ""},
                                             {"a.wav", "", 0x7704},
                                             {"e.bmp", "", 9}}));
    // The text below is read after the file's name has gone, so the reader has to keep the file
    // open.
    std::filesystem::remove(DataFilePath());
    std::vector<int> types;
    for (const FILEENTRY& entry : file.Entries) types.push_back(static_cast<int>(entry.Type));
    // The entries stand in name order. The first is a.wav, whose 0x7704 keeps its low byte, 4;
    // next is c.wav\d, where the ending is in the folder part and tells nothing, so it gets 255.
    EXPECT_THAT(types, ElementsAre(4, 255, 9, 2, 1));
    EXPECT_EQ(file.FindEntry("A.WAV"), 0);
    EXPECT_EQ(file.FindEntry("żUK.txt"_pl), 4);
    EXPECT_EQ(file.FindEntry("a.wa"), -1);
    EXPECT_EQ(Text("ŻUK.txt"_pl), "żuk"_pl);
    EXPECT_EQ(Text("missing"), std::string(1, '\0'));
}

TEST_F(Archive, RefusesADamagedFileWhole) {
    const std::string good = DirectoryEntry("a", 0, 4);
    const std::pair<const char*, std::string> damaged[] = {
        {"too short for its count", "\1\0"},
        {"fewer entries than counted", Int32(INT32_MAX) + good},
        {"a name without its NUL", Int32(2) + good + "junkname"},
        {"a cut entry", Int32(1) + good.substr(0, good.size() - 1)},
        {"a negative offset", Int32(2) + good + DirectoryEntry("b", -1, 1)},
        {"data past the end", Int32(1) + DirectoryEntry("a", 20, 3)},
        {"a size that overflows", Int32(1) + DirectoryEntry("a", INT32_MAX, INT32_MAX)},
        {"a directory past the block",
         ArchiveOf({{"a", ""}, {std::string(0x40000 - 38, 'b'), ""}})},
    };
    for (const auto& [fault, bytes] : damaged) {
        EXPECT_EQ(Open(bytes).ErrorCode, -1) << fault;
        // Several cases put a good entry "a" before the damage, and it must not be usable either.
        EXPECT_EQ(archive->PlayWave("a", SND_ASYNC), -1) << fault;
    }
    EXPECT_EQ(RESDATFILE(Folder / "none").ErrorCode, -1);

    // These odd cases are accepted. The last stays open after the loop, and its negative size must
    // read as empty.
    for (const std::string& bytes :
         {Int32(0), Int32(-5), ArchiveOf({{std::string(0x40000 - 21, 'b'), "x"}}),
          Int32(1) + DirectoryEntry("a", 22, -9)}) {
        EXPECT_EQ(Open(bytes).ErrorCode, 0);
    }
    EXPECT_EQ(Text("a"), "");
}

TEST_F(Archive, LoadsPicturesAndPlaysSounds) {
    RESDATFILE& file =
        Open(ArchiveOf({{"j", jpeg}, {"b", bitmap}, {"w", "long wave"}, {"v", "ping"}}));
    EXPECT_EQ(file.LoadJpeg("j", image), 1);
    EXPECT_EQ(file.LoadBitmap("none", image), -1);
    EXPECT_EQ(Shown(), (TSize{3, 2}));
    EXPECT_EQ(file.LoadBitmap("b", image), 1);
    EXPECT_EQ(Shown(), (TSize{5, 4}));
    // The old picture goes when the new one is unusable, but stays when the name is missing, as
    // with "none" above.
    EXPECT_EQ(file.LoadBitmap("w", image), 0);
    EXPECT_EQ(Shown(), TSize{});
    EXPECT_THROW(file.LoadJpeg("w", image), EInvalidGraphic);

    EXPECT_EQ(file.PlayWave("w", SND_ASYNC) + file.PlayWave("v", SND_ASYNC), 2);
    EXPECT_EQ(file.PlayWave("none", SND_ASYNC), -1);
    EXPECT_THAT(Sounds.Played, ElementsAre("long wave", "ping"));
    EXPECT_TRUE(Sounds.Playing);
    // The sound must stop with the reader that started it.
    archive.reset();
    EXPECT_FALSE(Sounds.Playing);
}

TEST_F(Archive, UsesNothingOfAnEntryThatCanNoLongerBeRead) {
    const std::string bytes =
        ArchiveOf({{"j", jpeg + std::string(99, '\0')}, {"b", bitmap}, {"w", "wave"}});
    RESDATFILE& file = Open(bytes);
    // Cuts the file after the directory has been read, so the entries are still found but their
    // bytes are short.
    std::filesystem::resize_file(DataFilePath(), bytes.size() - bitmap.size() - 10);
    EXPECT_THROW(file.LoadJpeg("j", image), EInvalidGraphic);
    EXPECT_EQ(file.LoadBitmap("b", image), 0);
    EXPECT_EQ(file.PlayWave("w", SND_ASYNC), 0);
    EXPECT_TRUE(Sounds.Played.empty());
    EXPECT_EQ(Text("j"), "");
}

TEST_F(Archive, ReadsFromDiskWhenAsked) {
    // The archive is empty, so what loads can come only from the disk.
    RESDATFILE& file = Open(Int32(0));
    Write("a.JPG", jpeg);
    Write("b.bmp", bitmap);
    Write("c.txt", "text");
    EXPECT_EQ(file.LoadJpeg(Folder / "a.JPG", image, true), 1);
    EXPECT_EQ(file.LoadBitmap(Folder / "b.bmp", image, true), 1);
    EXPECT_EQ(file.LoadBitmap(Folder / "none.bmp", image, true), -1);
    EXPECT_EQ(Shown(), (TSize{5, 4}));
    EXPECT_EQ(file.PlayWave(Folder / "c.txt", SND_ASYNC, true), 1);
    EXPECT_EQ(file.PlayWave(Folder / "none", SND_ASYNC, true), -1);
    EXPECT_EQ(Text(Folder / "c.txt", true), "text");
    EXPECT_EQ(Text(Folder / "none", true), std::string(1, '\0'));
}

}  // namespace
