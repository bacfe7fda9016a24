// The square clock on the control bar. It shows the share of the task's time that is left, in 61
// steps, as a face put together from eight bitmaps.
#pragma once

#include <array>

#include "bar/ClockTiles.h"
#include "engine/ResDatFile.h"
#include "platform/Image.h"
#include "platform/Panel.h"

class CClock : public TPanel {
public:
    // The archive must outlive the clock. A new clock is full.
    CClock(TComponent* owner, const RESDATFILE* archive);

    void SetParentControl(TWinControl* parent) { SetParent(parent); }
    void SetClockSize(int side);
    int GetClockSize() const { return Width(); }

    // Loads only the tiles that change. One whose bitmap is missing keeps the one it has.
    void SetFraction(float fraction);
    void ResetFull() { SetFraction(1); }

    std::array<TImage*, kClockTileCount> Tiles{};
    float Fraction = 1;
    int Step = kClockFullStep;
    std::array<AnsiString, kClockTileCount> TileNames;  // the entry that each tile shows

private:
    void SetupTiles();

    const RESDATFILE* Archive;
};
