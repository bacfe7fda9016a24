// Turns a material of data/ into its archive entry.
#pragma once

#include <filesystem>
#include <string>

#include "engine/ThisProperties.h"

// The module shows a line's first order as the right one, but marks wrong words by its last. So
// every line with two orders gets its first once more: "A # B" becomes "A # B # A". Both texts are
// UTF-8. Raises std::runtime_error, with the file and the line, where no room is left for that.
std::string MaterialFromSource(const std::filesystem::path& source, Material material);
