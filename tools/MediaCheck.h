// Tries a picture or a recording with the decoders that the module uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ResDatFile.h"

// Why the module could not use the file, and what to do about it. Nothing for any other type.
std::optional<std::string> CheckMedia(EntryType type, std::string_view bytes);
