// The task in progress in this module: its sentence, what the board's slots hold, and the cursor.
#pragma once

#include <array>
#include <cstdint>

#include "engine/BaseAktualneCw.h"
#include "engine/CwVerboTile.h"

enum class SlotContent : std::int32_t {
    Hidden = -2,  // the pool place of the given first word, in a pool that does not close up
    Empty = 0,
    Word = 1,
    Picture = 2,
    GivenWord = 3,
    GivenPicture = 4,
};

// What the trainee can select and move.
constexpr bool IsSelectable(SlotContent kind) {
    return kind == SlotContent::Word || kind == SlotContent::Picture;
}
constexpr bool IsGiven(SlotContent kind) {
    return kind == SlotContent::GivenWord || kind == SlotContent::GivenPicture;
}
constexpr bool IsPicture(SlotContent kind) {
    return kind == SlotContent::Picture || kind == SlotContent::GivenPicture;
}
constexpr bool IsEmpty(SlotContent kind) { return kind == SlotContent::Empty; }

enum class Verdict : std::int32_t { NotJudged = 0, Wrong = 2, Right = 3 };

class CThisCwiczenie : public CBaseAktualneCw {
public:
    static constexpr int kColumns = CCwVerboTile::kMaxWords;
    static constexpr int kRows = 2;  // the pool, then the sentence

    CThisCwiczenie(int columns, int rows) : Columns(columns), Rows(rows) {}

    // Leaves SlotStatus, TileWidth and the item's words, pictures and tile count.
    void Clear();
    // Starts a task: shuffles `item` in place and takes a copy of it.
    void SetItem(CCwVerboTile& item);

    // The focus is the slot with the cursor frame. A value off the board leaves it as it is.
    int GetFocusCol() const { return FocusCol; }
    int GetFocusRow() const { return FocusRow; }
    void SetFocusCol(int col) { FocusCol = WithinOr(col, Columns, FocusCol); }
    void SetFocusRow(int row) { FocusRow = WithinOr(row, Rows, FocusRow); }

    // Where the cursor frame goes next. A value off the board reads as 0.
    int GetNextCol() const { return NextCol; }
    int GetNextRow() const { return NextRow; }
    void SetNextCol(int col) { NextCol = WithinOr(col, Columns, 0); }
    void SetNextRow(int row) { NextRow = WithinOr(row, Rows, 0); }

    int RowCount() const { return Item.RowCount(); }
    int GetTileCount(int row) const { return Item.GetTileCount(row); }
    const AnsiString& GetTileText(int row, int col) const { return Item.GetTileText(row, col); }
    int GetTileWord(int row, int col) const { return Item.GetTileWord(row, col); }
    void SetVariant(int variant) { Item.SetVariant(variant); }
    const AnsiString& GetWord(int index) const { return Item.GetWord(index); }
    int GetMarkerCount() const { return Item.GetMarkerCount(); }
    int GetMarkerPos(int picture) const { return Item.GetMarkerPos(picture); }
    char GetMarkerChar(int picture) const { return Item.GetMarkerChar(picture); }
    const AnsiString& GetPicture1Name() const { return Item.Picture1; }
    const AnsiString& GetPicture2Name() const { return Item.Picture2; }

    std::array<std::array<SlotContent, kColumns>, kRows> SlotKind{};
    std::array<Verdict, kColumns> SlotStatus{};  // by sentence column
    std::array<int, kColumns> TileWidth{};       // by word of the first order
    CCwVerboTile Item;

private:
    static int WithinOr(int value, int bound, int otherwise) {
        return value >= 0 && value < bound ? value : otherwise;
    }

    int Columns;
    int Rows;
    int FocusCol = 0;
    int NextCol = 0;
    int FocusRow = 0;
    int NextRow = 0;
};
