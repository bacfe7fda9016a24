// One log file for each module and day, in Log/<tag>/ beside the host's executable. A training
// matters more than its log, so every failure here passes in silence.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/Texts.h"

inline constexpr std::string_view kModuleTag = "lvo_VerboTile";

void PrepareLogFolders(std::string_view tag);
// Deletes the files last written more than 92 days before today began.
void PurgeOldLogs(std::string_view tag);
// Appends "<time> > <text>", with "; " closed up and the module's name taken out.
void WriteLog(std::string_view tag, std::string_view text);

// "Key=value;" for each field.
AnsiString LogFields(std::initializer_list<std::pair<const char*, AnsiString>> fields);
