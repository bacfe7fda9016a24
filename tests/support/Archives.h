// Data files for tests: the shipped one, and others written byte by byte without the packer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Texts.h"

inline constexpr const char* kDataFile = "lvo_VerboTile.dat";
inline constexpr const char* kWordsEntry = "lvo_VerboTileRozsypankaWyrazowa.txt";
inline constexpr const char* kPicturesEntry = "lvo_VerboTileRozsypankaWyrazowoObrazkowa.txt";

// The data file that the build has made, and its bytes.
std::filesystem::path ShippedPath();
std::string ShippedArchive();

struct TestEntry {
    AnsiString Name;
    std::string Data;
    std::int32_t Type = 255;
};

std::string Int32(std::int32_t value);
std::string DirectoryEntry(const AnsiString& name, std::int32_t offset, std::int32_t size,
                           std::int32_t type = 255);
std::string ArchiveOf(const std::vector<TestEntry>& entries);

// A picture of one colour; the format is "jpeg", "bmp" or "png".
std::string PictureFile(const char* format, TSize size, TColor color);

// 16 bits, one channel.
std::string WaveFile(const std::string& samples, int rate = 22050);
// As a recorder leaves it that writes to a pipe: its samples claim to be two gigabytes.
std::string OfUnknownLength(std::string wave);

// Both materials; the pictures "pies" (under "v:\"), "kot" (under "fot\") and "zepsuty", which does
// not decode; and the window's seven sounds, each holding its own name.
std::string TrainingArchive(const AnsiString& words, const AnsiString& pictures);

AnsiString Repeated(const AnsiString& part, int count);
// `count` levels with the same lines.
AnsiString LevelsOf(const AnsiString& lines, int count = 10);
