// One sentence task: its accepted word orders, its shuffled tiles and its pictures.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Texts.h"

// Words and markers are those of the current order, the variant. No accessor checks its indexes.
class CCwVerboTile {
public:
    static constexpr int kMaxVariants = 3;
    static constexpr int kMaxWords = 21;
    static constexpr int kMaxPictures = 2;
    static constexpr int kNone = -1;  // as a word index or a marker position
    static constexpr char kNoLetter = '-';

    CCwVerboTile();
    // A copy takes only the tiles and markers in use, and starts at variant 0.
    CCwVerboTile(const CCwVerboTile& source);
    CCwVerboTile& operator=(const CCwVerboTile& source);

    // Leaves the tile count and the tiles' word indexes.
    void Clear();
    void ClearTiles();
    void ClearMarkers();

    void SetVariant(int variant) { Variant = variant; }
    void NextVariant() { Variant = std::min(Variant + 1, kMaxVariants - 1); }

    const AnsiString& GetWord(int index) const { return Words[Variant][index]; }
    void SetWord(const AnsiString& text, int index) { Words[Variant][index] = text; }

    // There is one row of tiles, row 0.
    int RowCount() const { return TileCount[0] > 0 ? 1 : 0; }
    int GetTileCount(int row) const { return TileCount[row]; }
    void SetTileCount(int row, int count) { TileCount[row] = std::min(count, kMaxWords); }
    const AnsiString& GetTileText(int row, int col) const { return Tiles[row][col]; }
    void SetTileText(const AnsiString& text, int row, int col) { Tiles[row][col] = text; }
    // The place in the first order of the word that the tile carries.
    int GetTileWord(int row, int col) const { return TileWord[row][col]; }
    void SetTileWord(int word, int row, int col) { TileWord[row][col] = word; }

    // A marker says which word a picture stands for, and its letter chooses the picture's frame.
    int GetMarkerCount() const { return MarkerCount; }
    void SetMarkerCount(int count) { MarkerCount = count; }
    int GetMarkerPos(int picture) const { return MarkerPos[Variant][picture]; }
    void SetMarkerPos(int picture, int position) { MarkerPos[Variant][picture] = position; }
    char GetMarkerChar(int picture) const { return MarkerChar[Variant][picture]; }
    void SetMarkerChar(int picture, char letter) { MarkerChar[Variant][picture] = letter; }
    // Whatever the current variant: the tiles are always those of the first.
    int GetFirstMarkerPos(int picture) const { return MarkerPos[0][picture]; }

    // Deals the words of the first order onto the tiles, by `rand`.
    void Shuffle();
    // Turns both picture names into archive paths, an empty name too.
    void MakePicturePaths();
    // Gives the first order the markers of a later one, where it has none of its own.
    void FillMarkersFromVariants();

    bool Picture1Ready = false;
    bool Picture2Ready = false;
    std::vector<AnsiString> ExtraTexts;
    AnsiString ExtraText;
    AnsiString Picture1;
    AnsiString Picture2;

private:
    template <class T, int Rows, int Columns>
    using Table = std::array<std::array<T, Columns>, Rows>;

    Table<AnsiString, kMaxVariants, kMaxWords> Words;
    Table<AnsiString, 1, kMaxWords> Tiles;
    std::array<int, 1> TileCount{};
    Table<int, 1, kMaxWords> TileWord{};
    int MarkerCount = 0;
    Table<int, kMaxVariants, kMaxPictures> MarkerPos{};
    Table<char, kMaxVariants, kMaxPictures> MarkerChar{};
    int Variant = 0;
};

// Whether a picture path names a picture at all.
bool NamesPicture(std::string_view path);
// The second name under which the archive may hold a picture: in "fot\" rather than in "v:\".
AnsiString AlternativePicturePath(std::string_view path);
