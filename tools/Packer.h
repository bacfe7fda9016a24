// Packs a folder into a data file. The same folder always gives the same bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Every file below the folder becomes an entry, hidden ones apart; ".txt" files go from UTF-8 to
// code page 1250. Answers the faults found, as "file: reason" or "file:line: reason". If there are
// any, the archive is left as it was.
std::vector<std::string> PackFolder(const std::filesystem::path& folder,
                                    const std::filesystem::path& archive);
