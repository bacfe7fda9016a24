/*
 * Builds archives, pictures and sounds in memory as byte strings. An archive is an entry count, a
 * directory and then the data, with each directory entry holding the absolute offset of its data.
 * TrainingArchive puts a complete set of such entries together for a playable training.
 */
#include "support/Archives.h"

#include <QBuffer>

#include "platform/Files.h"
#include "platform/toolkit/Painting.h"

std::filesystem::path ShippedPath() { return std::filesystem::path(BUILT_FOLDER) / kDataFile; }

// Throws if the file cannot be read, so a test never goes on with an empty archive.
std::string ShippedArchive() { return ReadFile(ShippedPath()).value(); }

// Lowest byte first, whatever the host's own order: 258 becomes 02 01 00 00.
std::string Int32(std::int32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// Takes 17 bytes plus the name: four of filler, the closing zero and three integers. ArchiveOf
// relies on that size.
std::string DirectoryEntry(const AnsiString& name, std::int32_t offset, std::int32_t size,
                           std::int32_t type) {
    return "junk" + name + '\0' + Int32(offset) + Int32(size) + Int32(type);
}

std::string ArchiveOf(const std::vector<TestEntry>& entries) {
    // Offsets count from the start of the archive, so the directory's size must be known first.
    // One entry with a three-letter name puts the data at 4 + 17 + 3 = 24.
    std::size_t start = 4;
    for (const TestEntry& entry : entries) start += 17 + entry.Name.size();
    std::string directory = Int32(entries.size());
    std::string data;
    for (const TestEntry& entry : entries) {
        // Must come before the data is appended, while data.size() is still this entry's start.
        directory += DirectoryEntry(entry.Name, start + data.size(), entry.Data.size(), entry.Type);
        data += entry.Data;
    }
    return directory + data;
}

std::string PictureFile(const char* format, TSize size, TColor color) {
    QImage image(size.Width, size.Height, QImage::Format_RGB32);
    image.fill(ToQColor(color));
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data().toStdString();
}

// The header has 44 bytes, and the RIFF size leaves out the first 8, hence 36. Two of the integers
// each pack a pair of 16-bit fields: format 1 with one channel, and 2 bytes per frame with 16
// bits.
std::string WaveFile(const std::string& samples, int rate) {
    return "RIFF" + Int32(36 + samples.size()) + "WAVEfmt " + Int32(16) + Int32(0x00010001) +
           Int32(rate) + Int32(2 * rate) + Int32(0x00100002) + "data" + Int32(samples.size()) +
           samples;
}

// Overwrites only the four size bytes after the first "data"; the RIFF size keeps its true value.
std::string OfUnknownLength(std::string wave) {
    return wave.replace(wave.find("data") + 4, 4, Int32(0x7FFFF000));
}

std::string TrainingArchive(const AnsiString& words, const AnsiString& pictures) {
    std::vector<TestEntry> entries{{kWordsEntry, words},
                                   {kPicturesEntry, pictures},
                                   {"v:\\pies.jpg", PictureFile("jpeg", {40, 40}, clBlack)},
                                   {"fot\\kot.jpg", PictureFile("jpeg", {30, 30}, clWhite)},
                                   {"fot\\zepsuty.jpg", "no picture"}};
    for (const char* sound :
         {"Proszę ustawić wyrazy w odpowiednim porządku"_pl,
          "Proszę ustawić wyrazy i obrazki w odpowiednim porządku"_pl, "proszę poprawić"_pl,
          "minął czas"_pl, "prawidłowe wykonanie"_pl, "_ping_dobrze", "_ping_zle"}) {
        entries.push_back({sound + AnsiString(".wav"), sound});
    }
    return ArchiveOf(entries);
}

AnsiString Repeated(const AnsiString& part, int count) {
    AnsiString text;
    while (count-- > 0) text += part;
    return text;
}

AnsiString LevelsOf(const AnsiString& lines, int count) {
    return Repeated("POZIOM\n" + lines + "\n", count);
}
