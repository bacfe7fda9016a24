/*
 * Turns a fraction into a step and loads from the archive the tile bitmaps which that step needs.
 * The constructor has to create the tiles before SetupTiles, which already fills them through
 * ResetFull.
 */
#include "bar/Clock.h"

#include <algorithm>

CClock::CClock(TComponent* owner, const RESDATFILE* archive) : TPanel(owner), Archive(archive) {
    SetParentControl(dynamic_cast<TWinControl*>(owner));
    for (TImage*& tile : Tiles) tile = CreateControl<TImage>(owner ? *owner : *this, *this);
    SetupTiles();
}

void CClock::SetupTiles() {
    SetParentColor(true);
    SetBevelOuter(bvNone);
    for (TImage* tile : Tiles) tile->SetStretch(true);
    ResetFull();
}

void CClock::SetClockSize(int side) {
    SetBounds({Left(), Top(), side, side});
    for (int tile = 0; tile < kClockTileCount; ++tile) {
        Tiles[tile]->SetBounds(ClockTileBounds(tile, side));
    }
}

void CClock::SetFraction(float fraction) {
    Fraction = fraction >= 0 ? std::min(fraction, 1.0F) : 0;  // 0 also for a NaN
    // Rounds to a whole step, an exact half going down: 29.5 steps give 29, 29.6 give 30.
    Step = Trunc(kClockFullStep * double{Fraction} + 0.49F);

    for (int tile = 0; tile < kClockTileCount; ++tile) {
        AnsiString name = ClockTileNames(Step, tile);
        if (name == TileNames[tile]) continue;
        const int entry = Archive->FindEntry(name);
        if (entry == RESDATFILE::kMissing) continue;
        Archive->LoadBitmapEntry(entry, *Tiles[tile]);
        // Recorded only after the load, so a tile whose entry was missing is looked up again on
        // the next call.
        TileNames[tile] = std::move(name);
    }
}
