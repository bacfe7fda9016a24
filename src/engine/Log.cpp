/*
 * Appends timed lines to a text file per day, in a folder per tag. WriteLog makes no folder
 * itself, so PrepareLogFolders has to come first. PurgeOldLogs thins the same folder by each
 * file's last write.
 */
#include "engine/Log.h"

#include <algorithm>

#include "platform/Files.h"

namespace {

constexpr double kDaysKept = 92;
constexpr std::string_view kFamilyPrefix = "lvo_";

std::filesystem::path LogFolder(std::string_view tag) { return ExecutableFolder() / "Log" / tag; }

}  // namespace

void PrepareLogFolders(std::string_view tag) {
    CreateDir(LogFolder(tag).parent_path());
    CreateDir(LogFolder(tag));
}

void PurgeOldLogs(std::string_view tag) {
    for (const TSearchRec& file : FindFiles(LogFolder(tag), ".log")) {
        if (Date() - file.LastWrite > kDaysKept) DeleteFile(file.Path);
    }
}

void WriteLog(std::string_view tag, std::string_view text) {
    const TDateTime now = Now();
    const TFileHandle file = OpenFile(LogFolder(tag) / (DateToStr(now) + ".log"), "a");
    if (!file) return;

    // For "lvo_VerboTile" the word is "VerboTile". The min keeps substr within a tag shorter than
    // the prefix, which then gives an empty word.
    const std::string_view moduleWord = tag.substr(std::min(kFamilyPrefix.size(), tag.size()));
    const AnsiString brief =
        StringReplace(StringReplace(text, "; ", ";"), moduleWord, "", LetterCase::Ignore);
    std::fprintf(file.get(), "%s > %s\n", TimeToStr(now).c_str(), brief.c_str());
}

AnsiString LogFields(std::initializer_list<std::pair<const char*, AnsiString>> fields) {
    AnsiString text;
    for (const auto& [key, value] : fields) text.append(key).append("=").append(value).append(";");
    return text;
}
