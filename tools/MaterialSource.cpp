#include "tools/MaterialSource.h"

#include <sstream>
#include <stdexcept>

#include "engine/MaterialLine.h"
#include "platform/Files.h"

namespace {

// Without its pictures and their markers, which a line holds only once.
std::string FirstOrderAgain(CCwVerboTile item) {
    item.SetVariant(0);
    AnsiString order = " #";
    for (int index = 0; index < item.GetTileCount(0); ++index) order += " " + item.GetWord(index);
    return AnsiToUtf8(order);
}

}  // namespace

std::string MaterialFromSource(const std::filesystem::path& source, Material material) {
    const std::optional<std::string> text = ReadFile(source);
    if (!text) throw std::runtime_error("cannot read " + source.native());

    std::string entry;
    std::istringstream lines(*text);
    int number = 1;
    for (std::string written; std::getline(lines, written); ++number) {
        // A line that cannot be recoded is left for the packer to refuse.
        const MaterialLine line = ParseMaterialLine(Utf8ToAnsi(written).value_or(""), material);
        if (line.Orders >= CCwVerboTile::kMaxVariants) {
            throw std::runtime_error(source.native() + ":" + std::to_string(number) +
                                     ": more than two orders; rewrite the sentence");
        }
        if (line.Orders > 1) written += FirstOrderAgain(line.Item);
        entry += written + '\n';
    }
    return entry;
}
