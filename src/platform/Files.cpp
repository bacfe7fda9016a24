/*
 * Wraps file-system calls so that their errors come back as false, null, an empty path or a
 * shorter list. Reading and writing go through OpenFile, whose handle closes the stream at the end
 * of its scope.
 */
#include "platform/Files.h"

#include <array>

#include <unistd.h>

#include "platform/Seams.h"

namespace fs = std::filesystem;

fs::path ExecutableFolder() {
    if (Seams().ExecutableFolder) return *Seams().ExecutableFolder;
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// False also when the folder exists already; missing parent folders are not created.
bool CreateDir(const fs::path& path) {
    std::error_code ignored;
    return fs::create_directory(path, ignored);
}

bool DeleteFile(const fs::path& path) { return unlink(path.c_str()) == 0; }

std::vector<TSearchRec> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<TSearchRec> found;
    std::error_code error;
    // A folder that cannot be opened yields the end iterator, so the list is simply empty.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.filename().native().starts_with('.') || !FileExists(path)) continue;
        // Only the file's extension is lowered, so the argument must come in lower case and with
        // its dot.
        if (AnsiLowerCase(path.extension().native()) != extension) continue;
        const fs::file_time_type written = entry->last_write_time(error);
        if (!error) {
            found.push_back({path, LocalDateTime(std::chrono::file_clock::to_sys(written))});
        }
    }
    return found;
}

TFileHandle OpenFile(const fs::path& path, const char* mode) {
    return TFileHandle(std::fopen(path.c_str(), mode));
}

std::optional<std::string> ReadFile(const fs::path& path) {
    const TFileHandle file = OpenFile(path, "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    // fread returns 0 both at the end and on an error; bytes read before an error are dropped.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    // The process id keeps two processes from writing to the same draft.
    const fs::path draft = path.native() + "." + IntToStr(getpid()) + ".new";
    const TFileHandle file = OpenFile(draft, "wb");
    if (!file) return false;
    // The bytes must be on the disk before the rename puts them under the real name.
    const bool replaced = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                          std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                          std::rename(draft.c_str(), path.c_str()) == 0;
    if (!replaced) DeleteFile(draft);
    return replaced;
}
