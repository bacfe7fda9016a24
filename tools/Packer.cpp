/*
 * Builds the archive wholly in memory and writes it only if nothing was found wrong. Packer's
 * constructor reads and tests each visible file and then checks the two materials against the
 * collected entries. WriteTo lays out the directory and the data behind it. Faults from all these
 * stages gather in one list, so a single run reports as many as it can.
 */
#include "tools/Packer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>

#include "engine/ThisScenario.h"
#include "tools/MaterialCheck.h"
#include "tools/MediaCheck.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFieldBytes = 4;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Source is kept for messages. Data holds what goes into the archive, so for a text it is already
// recoded.
struct Entry {
    fs::path Source;
    AnsiString Name;
    EntryType Type;
    std::string Data;
};

std::vector<fs::path> VisibleFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator item(folder), end; item != end; ++item) {
        if (item->path().filename().native().starts_with('.')) {
            // Keeps the walk out of a hidden folder; for a hidden file it changes nothing, and the
            // file is just left out.
            item.disable_recursion_pending();
        } else if (!item->is_directory()) {
            files.push_back(item->path());
        }
    }
    // The file system lists files in no fixed order. Sorting settles the order of the faults and
    // which of two clashing names is kept.
    std::ranges::sort(files);
    return files;
}

void AppendInt32(std::string& bytes, std::size_t value) {
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01. Anything above 32 bits is lost,
    // hence the size limit in Assemble.
    for (std::size_t i = 0; i < kFieldBytes; ++i) bytes += static_cast<char>(value >> 8 * i);
}

class Packer {
public:
    explicit Packer(const fs::path& folder) : folder_(folder) {
        for (const fs::path& file : VisibleFiles(folder)) Add(file);
        // Has to wait until every file is added, since a material may name any picture in the
        // folder.
        for (const Material material : {kWordsOnly, kWordsAndPictures}) Check(material);
    }

    std::vector<std::string> WriteTo(const fs::path& archive) {
        // Comes before the test of faults_, because assembling can itself find the archive too
        // large.
        const std::string bytes = Assemble();
        if (faults_.empty() && !ReplaceFile(archive, bytes)) Refuse(archive, "cannot be written");
        return faults_;
    }

private:
    void Refuse(const fs::path& file, const std::string& reason) {
        faults_.push_back(file.native() + ": " + reason);
    }

    // Joins the line number to the path and passes both on, which gives "file:line: reason".
    void Refuse(const fs::path& file, int line, const std::string& reason) {
        Refuse(file.native() + ":" + std::to_string(line), reason);
    }

    void Add(const fs::path& file) {
        const std::optional<AnsiString> path =
            Utf8ToAnsi(file.lexically_relative(folder_).native());
        if (!path) return Refuse(file, "a name with a character outside code page 1250");
        const std::optional<std::string> data = FileExists(file) ? ReadFile(file) : std::nullopt;
        if (!data) return Refuse(file, "cannot be read");

        const AnsiString name = StringReplace(*path, "/", "\\");
        // A temporary entry is made only to learn which type the engine derives from the name's
        // extension.
        const EntryType type = FILEENTRY(name, EntryType::ByExtension, 0, 0).Type;
        // A bad picture is reported but still added, so that the material check does not call it
        // missing as well.
        if (const auto reason = CheckMedia(type, *data)) Refuse(file, *reason);
        // The key is in lower case, so "fot\Kot.jpg" and "fot\kot.jpg" clash. The first one stays,
        // and the fault names both files.
        const auto [entry, isNew] = entries_.try_emplace(
            AnsiLowerCase(name),
            Entry{file, name, type, type == EntryType::Text ? Recode(file, *data) : *data});
        if (!isNew) Refuse(file, "differs only in case from " + entry->second.Source.native());
    }

    AnsiString Recode(const fs::path& file, const std::string& utf8) {
        std::istringstream lines(
            utf8.starts_with(kByteOrderMark) ? utf8.substr(kByteOrderMark.size()) : utf8);
        AnsiString text;
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            const std::optional<AnsiString> recoded = Utf8ToAnsi(line);
            if (!recoded) Refuse(file, number, "not UTF-8, or a character outside code page 1250");
            // A refused line leaves an empty one behind, so that later faults in the same text
            // keep their right line numbers. The last line gets a line feed even if the source had
            // none.
            text += recoded.value_or("") + '\n';
        }
        return text;
    }

    void Check(Material material) {
        const auto entry = entries_.find(AnsiLowerCase(kMaterialEntries[material]));
        if (entry == entries_.end()) return Refuse(folder_ / kMaterialEntries[material], "missing");
        // Pictures are looked up without regard to case, by the same lowered key under which Add
        // stores them.
        const auto has = [this](const AnsiString& name) {
            return entries_.contains(AnsiLowerCase(name));
        };
        for (const MaterialFault& fault : CheckMaterial(entry->second.Data, material, has)) {
            Refuse(entry->second.Source, fault.Line, fault.Reason);
        }
    }

    std::string Assemble() {
        std::size_t offset = kFieldBytes;
        // Each directory record takes four fields, the name and its closing zero byte. A name of 9
        // bytes needs 16 + 9 + 1 = 26, so with that single entry the data would begin at 30.
        for (const auto& [key, entry] : entries_) offset += 4 * kFieldBytes + entry.Name.size() + 1;
        if (offset > RESDATFILE::kDirectoryLimit) {
            Refuse(folder_, "a directory of more than 256 KB");
        }

        std::string bytes;
        AppendInt32(bytes, entries_.size());
        for (const auto& [key, entry] : entries_) {
            AppendInt32(bytes, 0);
            bytes += entry.Name + '\0';
            AppendInt32(bytes, offset);
            AppendInt32(bytes, entry.Data.size());
            AppendInt32(bytes, static_cast<std::size_t>(entry.Type));
            // From here on offset is the place of the next entry's data. The loop that appends the
            // data must go through the map in the same order, or the directory would point to the
            // wrong bytes.
            offset += entry.Data.size();
        }
        // By now offset is the size of the whole archive. The fault keeps WriteTo from using these
        // bytes.
        if (offset > std::numeric_limits<std::int32_t>::max()) Refuse(folder_, "more than 2 GB");
        for (const auto& [key, entry] : entries_) bytes += entry.Data;
        return bytes;
    }

    fs::path folder_;
    std::map<AnsiString, Entry> entries_;  // by the name in lower case
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> PackFolder(const fs::path& folder, const fs::path& archive) {
    try {
        return Packer(folder).WriteTo(archive);
    } catch (const fs::filesystem_error& error) {
        // A folder that cannot be walked gives this one fault in place of any gathered so far.
        return {folder.native() + ": " + error.code().message()};
    }
}
