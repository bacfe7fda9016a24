/*
 * Holds the content of one exercise and prepares it for display: words are dealt to tiles at
 * random, picture names become paths, and missing marker variants are filled in. TileWord records
 * which word each tile carries, with kNone for a tile still free. A copy takes over the content
 * and the tiles, but starts with variant 0 and its pictures not ready.
 */
#include "engine/CwVerboTile.h"

#include <cstdlib>

namespace {

constexpr std::string_view kPictureFolder = "v:\\";
constexpr std::string_view kPictureExtension = ".jpg";

AnsiString PicturePath(const AnsiString& name) {
    return AnsiString(kPictureFolder).append(name).append(kPictureExtension);
}

// Draws below `count` until the number is a free one.
template <class Predicate>
int DrawFree(int count, Predicate isFree) {
    // Ends only if some number below `count` is free, and `count` must not be 0. Shuffle keeps to
    // this: before each draw, fewer than `count` are taken.
    while (true) {
        const int number = std::rand() % count;
        if (isFree(number)) return number;
    }
}

template <class Markers, class Value>
void FillFirstVariant(Markers& variants, Value none) {
    // A variant counts as given when its first entry is set. If variant 0 is given, it is found
    // first and stays as it is.
    const auto given = std::ranges::find_if(variants, [=](const auto& v) { return v[0] != none; });
    if (given != variants.end()) variants[0] = *given;
}

}  // namespace

CCwVerboTile::CCwVerboTile() {
    ClearTiles();
    ClearMarkers();
}

CCwVerboTile::CCwVerboTile(const CCwVerboTile& source) : CCwVerboTile() { *this = source; }

CCwVerboTile& CCwVerboTile::operator=(const CCwVerboTile& source) {
    // Without this, Clear would empty the source as well.
    if (this == &source) return *this;
    Clear();
    ExtraTexts = source.ExtraTexts;
    ExtraText = source.ExtraText;
    Picture1 = source.Picture1;
    Picture2 = source.Picture2;
    Words = source.Words;

    SetTileCount(0, source.TileCount[0]);
    std::copy_n(source.Tiles[0].begin(), TileCount[0], Tiles[0].begin());
    std::copy_n(source.TileWord[0].begin(), TileCount[0], TileWord[0].begin());

    MarkerCount = source.MarkerCount;
    for (int variant = 0; variant < kMaxVariants; ++variant) {
        std::copy_n(source.MarkerPos[variant].begin(), MarkerCount, MarkerPos[variant].begin());
        std::copy_n(source.MarkerChar[variant].begin(), MarkerCount, MarkerChar[variant].begin());
    }
    return *this;
}

void CCwVerboTile::Clear() {
    Picture1Ready = Picture2Ready = false;
    ExtraTexts.clear();
    for (AnsiString* text : {&ExtraText, &Picture1, &Picture2}) text->clear();
    Words = {};
    Tiles = {};
    ClearMarkers();
    Variant = 0;
}

void CCwVerboTile::ClearTiles() {
    Tiles = {};
    TileWord[0].fill(kNone);
}

void CCwVerboTile::ClearMarkers() {
    MarkerCount = 0;
    MarkerPos.fill({kNone, kNone});
    MarkerChar.fill({kNoLetter, kNoLetter});
}

void CCwVerboTile::Shuffle() {
    Variant = 0;
    ClearTiles();
    const int count = TileCount[0];

    std::array<int, kMaxWords> order{};
    // Left at 0, the unused entries would make word 0 look drawn already, and the last draw would
    // never end.
    order.fill(kNone);
    for (int k = 0; k < count; ++k) {
        order[k] = DrawFree(count, [&](int word) { return std::ranges::count(order, word) == 0; });
    }
    for (int k = 0; k < count; ++k) {
        // A tile's text tells nothing: where a later order is the longer one, words are empty.
        const int tile = DrawFree(count, [&](int col) { return TileWord[0][col] == kNone; });
        // With the order 2, 0, 1 and tile 1 drawn first, tile 1 gets word 2.
        Tiles[0][tile] = Words[0][order[k]];
        TileWord[0][tile] = order[k];
    }
}

// To be called once for each pair of names: "kot" becomes "v:\kot.jpg", and a second call would
// wrap that path again.
void CCwVerboTile::MakePicturePaths() {
    Picture1 = PicturePath(Picture1);
    Picture2 = PicturePath(Picture2);
    Picture1Ready = Picture2Ready = true;
}

void CCwVerboTile::FillMarkersFromVariants() {
    FillFirstVariant(MarkerPos, kNone);
    FillFirstVariant(MarkerChar, kNoLetter);
}

// An empty name still gives the 7 characters of "v:\.jpg", so only a longer path holds a name.
bool NamesPicture(std::string_view path) {
    return path.size() > kPictureFolder.size() + kPictureExtension.size();
}

AnsiString AlternativePicturePath(std::string_view path) {
    return StringReplace(path, kPictureFolder, "fot\\");
}
