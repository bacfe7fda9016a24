/*
 * Draws the tasks of a training at random, with no repeats within a series. NextItem first settles
 * a finished series through EndOfSeries, then picks an item whose place in DrawnFlags is still
 * false and hands it to Exercise. The current level is looked up from Properties and Levels each
 * time it is needed, so the materials have to be loaded before the first draw.
 */
#include "engine/ThisScenario.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Conversions.h"
#include "engine/Log.h"

CThisScenario::CThisScenario()
    : ResDatFile(DataFilePath()), Exercise(CThisCwiczenie::kColumns, CThisCwiczenie::kRows) {
    Reset();
    PrepareLogFolders(kModuleTag);
    PurgeOldLogs(kModuleTag);
}

void CThisScenario::Reset() {
    CBaseScenario::Reset();
    Levels = {};
    Exercise.Clear();
    Properties.Clear();
    DrawnItem = 0;
    DrawnFlags = {};
}

void CThisScenario::StartTraining() {
    ResetSession();
    Exercise.Clear();
    DrawnItem = 0;
    DrawnFlags = {};
}

bool CThisScenario::IsPictureLevel(int generalLevel) {
    return generalLevel >= kLevelsPerMaterial && generalLevel < 2 * kLevelsPerMaterial;
}

// Level 13 selects the words-and-pictures material and gives 3. A level outside 0 to 19 comes back
// unchanged and leaves Kategoria alone.
int CThisScenario::SplitGlobalLevel(int generalLevel) {
    if (generalLevel < 0 || generalLevel >= 2 * kLevelsPerMaterial) return generalLevel;
    Properties.Kategoria = IsPictureLevel(generalLevel) ? kWordsAndPictures : kWordsOnly;
    return generalLevel % kLevelsPerMaterial;
}

// Null when the material has no such level.
CThisScenario::Level* CThisScenario::CurrentLevel() {
    const int index =
        Properties.GeneralLevel ? SplitGlobalLevel(Properties.Poziom) : Properties.Poziom;
    std::vector<Level>& levels = Levels[Properties.Kategoria];
    return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

int CThisScenario::DrawableCount() {
    const Level* level = CurrentLevel();
    // The cap keeps every drawn index inside DrawnFlags.
    return level ? std::min(level->Count(), kMaxDrawnItems) : 0;
}

int CThisScenario::LevelCount() const {
    return static_cast<int>(Properties.GeneralLevel
                                ? Levels[kWordsOnly].size() + Levels[kWordsAndPictures].size()
                                : Levels[Properties.Kategoria].size());
}

bool CThisScenario::SeriesComplete() {
    const int count = DrawableCount();
    // Without the test for zero, a missing or empty level would pass for a finished series.
    return count > 0 && std::count(DrawnFlags.begin(), DrawnFlags.begin() + count, false) == 0;
}

bool CThisScenario::NextItem() {
    Exercise.Clear();
    NoTasksMessage.clear();
    if (SeriesComplete()) {
        DrawnItem = 0;
        if (!EndOfSeries(LevelCount(), Properties)) return false;
        DrawnFlags = {};
    }

    // Counted after the series is settled, because the level may have changed there.
    const int count = DrawableCount();
    if (count == 0) {
        NoTasksMessage = "Brak zadań na poziomie "_pl + IntToAnsi(Properties.LevelNumber()) + ".";
        WriteLog(kModuleTag, NoTasksMessage);
        return false;
    }

    // This ends because at least one of the first count flags is false here: either the series was
    // unfinished or the flags have just been cleared.
    do {
        DrawnItem = std::rand() % count;
    } while (DrawnFlags[DrawnItem]);
    DrawnFlags[DrawnItem] = true;

    WriteBackToPanel();
    Exercise.SetItem(CurrentLevel()->Item(DrawnItem));
    return true;
}

AnsiString CThisScenario::DrawnMap() {
    AnsiString map(DrawableCount(), '.');
    for (std::size_t item = 0; item < map.size(); ++item) {
        if (DrawnFlags[item]) map[item] = 'x';
    }
    return map;
}
