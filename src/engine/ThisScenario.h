// This module's scenario: it holds the archive, both materials and the settings, and draws the
// tasks of a training.
#pragma once

#include <array>
#include <vector>

#include "engine/BaseScenario.h"
#include "engine/Poziom.h"
#include "engine/ResDatFile.h"
#include "engine/ThisCwiczenie.h"
#include "engine/ThisProperties.h"

// The archive entry of each Material.
inline constexpr std::array<const char*, 2> kMaterialEntries{
    "lvo_VerboTileRozsypankaWyrazowa.txt", "lvo_VerboTileRozsypankaWyrazowoObrazkowa.txt"};

// In the general level mode, levels 0 to 9 are those of the words-only material and 10 to 19 those
// of the words-and-pictures material.
class CThisScenario final : public CBaseScenario {
public:
    using Level = CPoziom<CCwVerboTile>;

    static constexpr int kLevelsPerMaterial = 10;
    static constexpr int kMaxDrawnItems = 50;  // further items of a level are never drawn

    // Opens the archive and tidies the log folder. The materials are loaded apart.
    CThisScenario();

    void Reset();

    // False when a material is missing or unreadable. Raises EConvertError on a bad picture marker.
    bool LoadMaterials();
    bool LoadMaterial(const AnsiString& entryName, Material material);
    void LogMissingPictures() const;
    // The entry that holds a picture under either of its two names, or kMissing.
    int FindPicture(const AnsiString& path) const;

    void propertiesFromForm() override;
    void StartTraining();
    // Each item of a level comes once in a series; after the last one the level is decided.
    bool NextItem() override;

    static bool IsPictureLevel(int generalLevel);
    // Selects the material of a general level, and answers the level within it.
    int SplitGlobalLevel(int generalLevel);
    // "x" for each item of the current level that this series has had, "." for the others.
    AnsiString DrawnMap();

    RESDATFILE ResDatFile;
    CThisCwiczenie Exercise;
    CThisProperties Properties;
    std::array<std::vector<Level>, 2> Levels;  // by Material
    // Why the last NextItem answered false, if that was for want of a level.
    AnsiString NoTasksMessage;

private:
    Level* CurrentLevel();
    int DrawableCount();
    int LevelCount() const;
    bool SeriesComplete();
    void WriteBackToPanel() const;

    int DrawnItem = 0;
    std::array<bool, kMaxDrawnItems> DrawnFlags{};
};
