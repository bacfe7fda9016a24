// How the scenario loads its two materials.
#include <string>

#include "engine/Conversions.h"
#include "engine/Log.h"
#include "engine/MaterialLine.h"
#include "engine/MemIStream.h"
#include "engine/ThisScenario.h"

// The second material is not tried when the first one fails.
bool CThisScenario::LoadMaterials() {
    return LoadMaterial(kMaterialEntries[kWordsOnly], kWordsOnly) &&
           LoadMaterial(kMaterialEntries[kWordsAndPictures], kWordsAndPictures);
}

bool CThisScenario::LoadMaterial(const AnsiString& entryName, Material material) {
    memistream entry(ResDatFile, entryName);
    if (ResDatFile.FindEntry(entryName) == RESDATFILE::kMissing || entry.Stream.bad()) {
        WriteLog(kModuleTag, "Wystąpił błąd przy ładowaniu zasobów."_pl);
        return false;
    }

    const AnsiString number = IntToAnsi(material + 1) + ".";
    WriteLog(kModuleTag, "Rozpoczęcie ładowania zasobów - cz."_pl + number);
    // The levels are gathered apart and moved in at the end, so an exception from a bad line
    // leaves the material as it was before the call.
    std::vector<Level> levels;
    for (AnsiString text; std::getline(entry.Stream, text);) {
        if (levels.empty() && !IsLevelLine(text)) continue;  // a note at the top may say anything
        const MaterialLine line = ParseMaterialLine(text, material);
        if (line.Kind == LineKind::Level) levels.emplace_back();
        // back() needs a level to exist. The skip above sees to that, as long as ParseMaterialLine
        // takes for a level each line that IsLevelLine accepts.
        if (line.Kind == LineKind::Sentence) levels.back().Add(line.Item);
    }
    Levels[material] = std::move(levels);
    WriteLog(kModuleTag, "Ładowanie zasobów zakończone pomyślnie - cz."_pl + number);
    return true;
}

// The path as given wins over its alternative. When neither is there, the second search supplies
// the kMissing.
int CThisScenario::FindPicture(const AnsiString& path) const {
    const int index = ResDatFile.FindEntry(path);
    return index != RESDATFILE::kMissing ? index
                                         : ResDatFile.FindEntry(AlternativePicturePath(path));
}

void CThisScenario::LogMissingPictures() const {
    AnsiString report = "Lista brakujących zasobów:"_pl;
    const std::vector<Level>& levels = Levels[kWordsAndPictures];
    for (int level = 0; level < std::ssize(levels); ++level) {
        for (int index = 0; index < levels[level].Count(); ++index) {
            const CCwVerboTile& item = levels[level].Item(index);
            for (const AnsiString& path : {item.Picture1, item.Picture2}) {
                if (!NamesPicture(path) || FindPicture(path) != RESDATFILE::kMissing) continue;
                // Both numbers are shown from 1, so the fifth item of the first level is reported
                // as level 1, item 5. The name given is the alternative one, although both were
                // looked for.
                report += "\nPoziom: " + IntToAnsi(level + 1) + "\t" + IntToAnsi(index + 1) +
                          ":\t" + AlternativePicturePath(path);
            }
        }
    }
    // With nothing missing, the heading is logged alone.
    WriteLog(kModuleTag, report);
}
