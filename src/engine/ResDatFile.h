// Reads the resource archive: a directory of named entries, followed by their data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/MemoryStream.h"

enum class EntryType : std::uint8_t { Text = 1, Jpeg = 2, Wave = 3, Bitmap = 4, ByExtension = 255 };

struct FILEENTRY {
    // Resolves ByExtension where the name's extension is a known one.
    FILEENTRY(AnsiString name, EntryType type, std::int32_t offset, std::int32_t size);

    bool operator<(const FILEENTRY& other) const { return Name < other.Name; }

    AnsiString Name;  // in lower case
    std::int32_t Size;
    std::int32_t Offset;
    EntryType Type;
};

// With `fromDisk`, a name is a native path and the archive is not consulted.
class RESDATFILE {
public:
    // The count and the directory must lie within this many bytes from the start.
    static constexpr std::size_t kDirectoryLimit = 0x40000;
    static constexpr int kMissing = -1;

    // A file that does not open, or is damaged, gives ErrorCode -1 and no entries.
    explicit RESDATFILE(std::filesystem::path path);
    ~RESDATFILE();

    // An index into Entries, or kMissing. Letter case does not count, and no file is touched.
    int FindEntry(std::string_view name) const;
    // Fills `data`, which has the entry's size. False when the file no longer holds it all.
    bool ReadEntry(int index, std::span<char> data) const;

    // Answers 1. Raises EInvalidGraphic for an entry that does not decode.
    int LoadJpegEntry(int index, TImage& image) const;
    // Answers 1, or 0 for an entry that does not decode; the image is then empty.
    int LoadBitmapEntry(int index, TImage& image) const;
    // Stops any other sound. Answers 0 when this one is refused.
    int PlayWaveEntry(int index, unsigned flags);

    // As above, or kMissing, which leaves the image or the playing sound as it is.
    int LoadJpeg(const AnsiString& name, TImage& image, bool fromDisk = false) const;
    int LoadBitmap(const AnsiString& name, TImage& image, bool fromDisk = false) const;
    int PlayWave(const AnsiString& name, unsigned flags, bool fromDisk = false);

    std::filesystem::path Path;
    std::vector<FILEENTRY> Entries;  // sorted
    int ErrorCode = -1;

private:
    void ReadDirectory(std::FILE* file);
    bool Load(int index, TMemoryStream& stream) const;
    template <class Graphic>
    void LoadGraphic(int index, TImage& image) const;

    TFileHandle File;
    TMemoryStream SoundStream;
};

// lvo_VerboTile.dat, beside the host's executable.
std::filesystem::path DataFilePath();
