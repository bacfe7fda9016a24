/*
 * Reads a material line by line with the engine's own parser and gathers faults with their line
 * numbers. Each line goes through CheckLine, which stops at the first reason it finds. Sentences
 * are meanwhile counted under the latest level, and only after the last line can CheckLevels judge
 * those counts and the number of levels. Its faults therefore come at the end of the list,
 * whatever line they name.
 */
#include "tools/MaterialCheck.h"

#include <optional>
#include <set>
#include <sstream>

#include "engine/MaterialLine.h"
#include "engine/ThisScenario.h"
#include "platform/Exceptions.h"

namespace {

using Reason = std::optional<std::string>;

// The item is taken by value because SetVariant changes it. A multiset ignores the order of the
// words but not their number: "A B" equals "B A", while "A A B" differs from "A B B".
std::multiset<AnsiString> TilesOf(CCwVerboTile item, int order) {
    item.SetVariant(order);
    std::multiset<AnsiString> tiles;
    for (int index = 0; index < CCwVerboTile::kMaxWords; ++index) tiles.insert(item.GetWord(index));
    return tiles;
}

// A sign that the engine does not take for one ends up on a tile, or vanishes with the label.
Reason CheckSigns(const AnsiString& written, const MaterialLine& line) {
    // The raw text is tested, since this concerns how the line was written. Trimming first catches
    // an indented "#" as well.
    if (Trim(written).starts_with('#')) {
        return "a line that begins with \"#\"; join it to the line above, or delete it";
    }
    // Goes through every variant that an item can hold and not just line.Orders, as that count is
    // checked only later, in CheckOrders.
    for (int order = 0; order < CCwVerboTile::kMaxVariants; ++order) {
        for (const AnsiString& tile : TilesOf(line.Item, order)) {
            const std::string quoted = '"' + AnsiToUtf8(tile) + '"';
            if (tile.find('#') != AnsiString::npos) {
                return quoted + " would be a tile; put a blank on both sides of \"#\"";
            }
            if (tile.find('[') != AnsiString::npos) {
                return quoted + " would be a tile; pictures belong in " +
                       kMaterialEntries[kWordsAndPictures];
            }
        }
    }
    return std::nullopt;
}

Reason CheckOrders(const MaterialLine& line) {
    // Must come first: it keeps the loop below within the variants that an item has.
    if (line.Orders > CCwVerboTile::kMaxVariants) return "more than three orders";
    if (line.LeadingReflexive) return "an order begins with \"się\"";
    for (int order = 1; order < line.Orders; ++order) {
        // Comparing each order with the first is enough, as equality with it makes them all equal
        // to each other.
        if (TilesOf(line.Item, order) != TilesOf(line.Item, 0)) {
            return "orders with different tiles";
        }
    }
    if (line.Item.RowCount() == 0) return "a sentence without words";
    return std::nullopt;
}

Reason CheckPictures(const MaterialLine& line, const EntryTest& archiveHas) {
    const CCwVerboTile& item = line.Item;
    // Positions are read from the first order alone, so markers that stand only in a later one are
    // refused before the loop.
    if (item.GetMarkerCount() > 0 && !line.MarkersInFirstOrder) {
        return "markers only in a later order";
    }
    if (line.PictureTokens != item.GetMarkerCount()) return "not one marker for each picture";

    for (int index = 0; index < item.GetMarkerCount(); ++index) {
        const int position = item.GetFirstMarkerPos(index);
        if (position < 0 || position >= item.GetTileCount(0)) {
            return "a marker outside its sentence";
        }
        // Equal positions are refused too: 2 and 4 pass, 2 and 2 do not.
        if (index > 0 && position <= item.GetFirstMarkerPos(index - 1)) {
            return "markers that do not ascend";
        }
        // Two fields suffice, because CheckLine has already turned away lines with more than two
        // markers.
        const AnsiString& path = index == 0 ? item.Picture1 : item.Picture2;
        // Either path will do. When both are missing, the message names the alternative one.
        if (!archiveHas(path) && !archiveHas(AlternativePicturePath(path))) {
            return "missing picture " + AnsiToUtf8(AlternativePicturePath(path));
        }
    }
    return std::nullopt;
}

Reason CheckLine(const AnsiString& written, const MaterialLine& line, const EntryTest& archiveHas) {
    // Only a sentence gets past this switch. The checks below can thus rely on a line that the
    // parser accepted, within its limits for words and markers.
    switch (line.Kind) {
        case LineKind::Blank:
        case LineKind::Level: return std::nullopt;
        case LineKind::TooLong: return "a line of more than 998 characters";
        case LineKind::TooFewTokens: return "neither a level nor a label with at least two words";
        case LineKind::TooManyWords: return "an order of more than 21 words";
        case LineKind::TooManyMarkers: return "more than two markers";
        case LineKind::Sentence: break;
    }
    if (Reason reason = CheckSigns(written, line)) return reason;
    if (Reason reason = CheckOrders(line)) return reason;
    return CheckPictures(line, archiveHas);
}

// The line on which a level stands, and how many sentences follow it before the next level.
struct LevelTally {
    int Line;
    int Sentences = 0;
};

void CheckLevels(const std::vector<LevelTally>& levels, int lastLine,
                 std::vector<MaterialFault>& faults) {
    for (const auto& [line, sentences] : levels) {
        if (sentences == 0) faults.push_back({line, "a level without sentences"});
        if (sentences > CThisScenario::kMaxDrawnItems) {
            faults.push_back({line, "a level of more than 50 sentences"});
        }
    }
    if (levels.size() != CThisScenario::kLevelsPerMaterial) {
        faults.push_back({lastLine, std::to_string(levels.size()) + " levels instead of 10"});
    }
}

}  // namespace

std::vector<MaterialFault> CheckMaterial(const AnsiString& text, Material material,
                                         const EntryTest& archiveHas) {
    std::vector<MaterialFault> faults;
    std::vector<LevelTally> levels;
    std::istringstream lines(text);
    int number = 0;
    for (AnsiString written; std::getline(lines, written);) {
        ++number;
        // The try block is inside the loop, so a bad marker costs only its own line. That line is
        // not counted as a sentence, and a level with nothing else is reported as empty too.
        try {
            const MaterialLine line = ParseMaterialLine(written, material);
            if (const Reason reason = CheckLine(written, line, archiveHas)) {
                faults.push_back({number, *reason});
            }
            if (line.Kind == LineKind::Level) levels.push_back({number});
            // A sentence with a fault still counts towards its level, which avoids a second,
            // misleading fault about the level.
            if (line.Kind != LineKind::Sentence) continue;
            if (levels.empty()) {
                faults.push_back({number, "a sentence before the first level"});
            } else {
                ++levels.back().Sentences;
            }
        } catch (const EConvertError&) {
            faults.push_back({number, "a marker that is not a number and a letter"});
        }
    }
    CheckLevels(levels, number, faults);
    return faults;
}
