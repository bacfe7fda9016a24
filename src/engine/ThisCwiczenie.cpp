/*
 * Starts a task by shuffling the caller's item before copying it, so both share one tile order.
 */
#include "engine/ThisCwiczenie.h"

void CThisCwiczenie::Clear() {
    Reset();
    FocusCol = NextCol = FocusRow = NextRow = 0;
    SlotKind = {};
    Item.ClearTiles();
    Item.ClearMarkers();
}

void CThisCwiczenie::SetItem(CCwVerboTile& item) {
    Clear();
    item.Shuffle();
    Item = item;
}
