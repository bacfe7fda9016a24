/*
 * Opens the archive once, reads its directory into a sorted list, and serves entries by seeking
 * and reading on the open handle. Lookups by name go through FindEntry, whose binary search
 * depends on that sort and on lower-case names. Images are decoded from a temporary stream, but
 * sound plays out of a member stream that must stay unchanged until the sound stops. Reading moves
 * the shared file position even in const methods, so two reads must not overlap.
 */
#include "engine/ResDatFile.h"

#include <algorithm>
#include <optional>

#include "platform/Exceptions.h"
#include "platform/Sound.h"

namespace {

// Compares lower-case endings only, so the caller lowers the name first. An unknown ending stays
// ByExtension.
EntryType TypeByExtension(std::string_view name) {
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return EntryType::Jpeg;
    if (name.ends_with(".txt")) return EntryType::Text;
    if (name.ends_with(".wav")) return EntryType::Wave;
    if (name.ends_with(".bmp")) return EntryType::Bitmap;
    return EntryType::ByExtension;
}

// Takes fields off the front of a block, and notes when the block runs out.
class FieldReader {
public:
    explicit FieldReader(std::string_view block) : rest_(block) {}

    bool Overrun() const { return overrun_; }

    std::int32_t Int32() {
        std::uint32_t value = 0;
        int shift = 0;
        for (const char byte : Take(4)) {
            // Lowest byte first: 2C 01 00 00 reads as 300. Without the unsigned cast, a byte above
            // 7F could be sign-extended and spoil the higher bits.
            value |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
            shift += 8;
        }
        return static_cast<std::int32_t>(value);
    }

    std::string_view Name() {
        // With no NUL left, find gives npos, which is more than any rest holds, so Take notes an
        // overrun.
        const std::string_view name = Take(rest_.find('\0'));
        Take(1);
        return name;
    }

private:
    std::string_view Take(std::size_t count) {
        // Once set, the flag stays and every later field reads as zero or empty, so a caller can
        // read a whole record and check once.
        overrun_ = overrun_ || count > rest_.size();
        if (overrun_) return {};
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    std::string_view rest_;
    bool overrun_ = false;
};

std::optional<std::vector<FILEENTRY>> ParseDirectory(std::string_view block,
                                                     std::int64_t fileSize) {
    FieldReader reader(block);
    const std::int32_t count = reader.Int32();
    if (reader.Overrun()) return std::nullopt;

    std::vector<FILEENTRY> entries;
    // A negative count gives an empty directory. One that is too large ends in an overrun, and
    // nothing is reserved for it beforehand.
    for (std::int32_t i = 0; i < count; ++i) {
        reader.Int32();  // the writer's own
        const std::string_view name = reader.Name();
        const std::int32_t offset = reader.Int32();
        const std::int32_t size = std::max(reader.Int32(), 0);
        const auto type = static_cast<EntryType>(reader.Int32() & 0xFF);
        // The subtraction is done in 64 bits and cannot overflow. In a file of 1000 bytes, offset
        // 900 allows size 100 but not 101. One bad entry rejects the whole directory.
        if (reader.Overrun() || offset < 0 || size > fileSize - offset) return std::nullopt;
        entries.emplace_back(AnsiLowerCase(name), type, offset, size);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

int LoadFromDisk(const std::filesystem::path& path, TImage& image) {
    if (!FileExists(path)) return RESDATFILE::kMissing;
    image.Picture().LoadFromFile(path);
    return 1;
}

}  // namespace

FILEENTRY::FILEENTRY(AnsiString name, EntryType type, std::int32_t offset, std::int32_t size)
    : Name(std::move(name)),
      Size(size),
      Offset(offset),
      Type(type == EntryType::ByExtension ? TypeByExtension(AnsiLowerCase(Name)) : type) {}

RESDATFILE::RESDATFILE(std::filesystem::path path)
    : Path(std::move(path)), File(OpenFile(Path, "rb")) {
    if (!File) return;
    std::setvbuf(File.get(), nullptr, _IONBF, 0);  // every read is a whole entry
    ReadDirectory(File.get());
}

RESDATFILE::~RESDATFILE() {
    // A sound may still be playing out of SoundStream, whose memory goes away with this object.
    if (SoundStream.Size() > 0) StopSound();
}

void RESDATFILE::ReadDirectory(std::FILE* file) {
    std::string block(kDirectoryLimit, '\0');
    // A file shorter than the limit is normal, so the block shrinks to what was read.
    block.resize(std::fread(block.data(), 1, block.size(), file));
    if (std::fseek(file, 0, SEEK_END) != 0) return;
    if (auto entries = ParseDirectory(block, std::ftell(file))) {
        Entries = std::move(*entries);
        // The only place that clears the error; each earlier way out leaves -1 and no entries.
        ErrorCode = 0;
    }
}

int RESDATFILE::FindEntry(std::string_view name) const {
    const AnsiString key = AnsiLowerCase(name);
    const auto entry = std::ranges::lower_bound(Entries, key, {}, &FILEENTRY::Name);
    // lower_bound gives the first name not less than the key, which may be a different one.
    if (entry == Entries.end() || entry->Name != key) return kMissing;
    return static_cast<int>(entry - Entries.begin());
}

bool RESDATFILE::ReadEntry(int index, std::span<char> data) const {
    // An empty span succeeds without a look at the index or the file. Otherwise at() throws for an
    // index out of range.
    return data.empty() || (std::fseek(File.get(), Entries.at(index).Offset, SEEK_SET) == 0 &&
                            std::fread(data.data(), 1, data.size(), File.get()) == data.size());
}

bool RESDATFILE::Load(int index, TMemoryStream& stream) const {
    stream.SetSize(Entries.at(index).Size);
    return ReadEntry(index, stream.Memory());
}

template <class Graphic>
void RESDATFILE::LoadGraphic(int index, TImage& image) const {
    // Cleared before the read, so a failure at any later step leaves the image empty rather than
    // showing the previous picture.
    image.Picture().Clear();
    TMemoryStream stream;
    if (!Load(index, stream)) throw EInvalidGraphic("Błąd odczytu pliku z danymi."_pl);
    Graphic graphic;
    graphic.LoadFromStream(stream);
    image.Picture().Assign(graphic);
}

int RESDATFILE::LoadJpegEntry(int index, TImage& image) const {
    LoadGraphic<TJPEGImage>(index, image);
    return 1;
}

int RESDATFILE::LoadBitmapEntry(int index, TImage& image) const {
    try {
        LoadGraphic<TBitmap>(index, image);
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

int RESDATFILE::PlayWaveEntry(int index, unsigned flags) {
    StopSound();  // first, because it may still be playing from the stream
    return Load(index, SoundStream) ? PlaySoundA(SoundStream.Memory(), flags | SND_MEMORY) : 0;
}

int RESDATFILE::LoadJpeg(const AnsiString& name, TImage& image, bool fromDisk) const {
    if (fromDisk) return LoadFromDisk(name, image);
    const int index = FindEntry(name);
    return index == kMissing ? kMissing : LoadJpegEntry(index, image);
}

int RESDATFILE::LoadBitmap(const AnsiString& name, TImage& image, bool fromDisk) const {
    if (fromDisk) return LoadFromDisk(name, image);
    const int index = FindEntry(name);
    return index == kMissing ? kMissing : LoadBitmapEntry(index, image);
}

int RESDATFILE::PlayWave(const AnsiString& name, unsigned flags, bool fromDisk) {
    if (fromDisk) {
        const int result = sndPlaySoundA(name, flags);
        // A refusal from disk is reported as kMissing, where PlayWaveEntry would answer 0.
        return result == 0 ? kMissing : result;
    }
    const int index = FindEntry(name);
    return index == kMissing ? kMissing : PlayWaveEntry(index, flags);
}

std::filesystem::path DataFilePath() { return ExecutableFolder() / "lvo_VerboTile.dat"; }
