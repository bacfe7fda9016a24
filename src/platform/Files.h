// Files and folders. Paths are native and never pass through code page 1250; nothing here raises.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"

// The folder of the process's executable: for the module, that of its host.
std::filesystem::path ExecutableFolder();

bool FileExists(const std::filesystem::path& path);
bool CreateDir(const std::filesystem::path& path);
bool DeleteFile(const std::filesystem::path& path);

struct TSearchRec {
    std::filesystem::path Path;
    TDateTime LastWrite;
};

// The plain, unhidden files of a folder that have the extension (".log"), in any letter case.
std::vector<TSearchRec> FindFiles(const std::filesystem::path& folder, std::string_view extension);

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFileHandle = std::unique_ptr<std::FILE, TFileCloser>;

// Null when the file does not open in that mode of fopen.
TFileHandle OpenFile(const std::filesystem::path& path, const char* mode);

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// All or nothing: after a failure or a power cut the file holds its old bytes or the new ones.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
