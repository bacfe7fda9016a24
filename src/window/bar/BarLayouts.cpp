/*
 * Computes, as plain rectangles, where a bar layout puts its pictures and buttons. ArrangeBar
 * looks the code up in kLayouts, lets PlacePictures take the pictures' room from the button area,
 * and hands the rest to the layout's Arrange function. Places and buttons are then paired by
 * position, so a layout's button list and the order of its Arrange function's answer belong
 * together. The centre family measures from the whole bar and ignores the remaining area; the side
 * family starts from it.
 */
#include "bar/BarLayouts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Widened from a float, the factor lies just below 0.06, and Trunc makes that visible: 100 *
// kMargin gives 5, while 100 - 100 * kMargin gives 94.
constexpr double kMargin = kBarMarginFactor;

// The bar, and what the pictures have left of the button area at its right end.
struct Room {
    TSize Bar;
    TBounds Area;
};

// Each arrangement answers the places of its layouts' buttons, in the order in which they are
// made. A layout with fewer buttons leaves the last places unused.
using Places = std::vector<TBounds>;

// The centre family: fixed shares of the bar, around its middle.

TBounds MainButton(TSize bar, int height) {
    const int width = bar.Width / 7;
    return {bar.Width / 2 - width / 2, bar.Height / 16, width, height};
}

TBounds LeftPartner(TSize bar, const TBounds& main) {
    return {Trunc(main.Left - main.Width - bar.Width * 0.01), main.Top, main.Width, main.Height};
}

TSize PairSize(TSize bar) { return {bar.Width / 8, Trunc(bar.Height * 0.42)}; }

Places MainAlone(const Room& room) {
    const TBounds main = MainButton(room.Bar, room.Bar.Height - 2 * (room.Bar.Height / 16));
    return {main, LeftPartner(room.Bar, main)};
}

Places MainAndPair(const Room& room) {
    const auto [width, height] = PairSize(room.Bar);
    const int lowerTop = room.Bar.Height / 8 + height;
    // The main button ends level with the lower one of the pair. On a bar 64 high the pair is 26
    // high and its lower button starts at 34; the main button, 56 high from 4, ends at 60 as that
    // one does.
    const TBounds main = MainButton(room.Bar, lowerTop + height - room.Bar.Height / 16);
    const int left = Trunc(room.Bar.Width * 0.01 + main.Right());
    return {main,
            {left, main.Top, width, height},
            {left, lowerTop, width, height},
            LeftPartner(room.Bar, main)};
}

// The side family: buttons of one height, which fill the button area.

TBounds AtBottom(const TBounds& area, int left, int width, int height) {
    return {left, area.Bottom() - height, width, height};
}

// A share of the area's height, less the bar's margin.
int ButtonHeight(const Room& room, double share) {
    return Trunc(room.Area.Height * share - kMargin * room.Bar.Height);
}

Places PairOverWide(const TBounds& area, int height) {
    // Each button gives up the margin from its own half, so the gap is twice that: an area 200
    // wide gives two buttons of 94 with 12 between them.
    const int width = Trunc(area.Width * 0.5 - area.Width * 0.5 * kMargin);
    return {{area.Left, area.Top, width, height},
            {area.Right() - width, area.Top, width, height},
            AtBottom(area, area.Left, area.Width, height)};
}

Places TwoRows(const Room& room) { return PairOverWide(room.Area, ButtonHeight(room, 0.5)); }

Places TwoRowsRoundedDown(const Room& room) {
    const int half = room.Area.Height / 2;
    // Halving as an integer can make the buttons a pixel shorter than in TwoRows: an area 89 high
    // on a bar 105 high gives 37 here and 38 there.
    return PairOverWide(room.Area, Trunc(half - kMargin * room.Bar.Height));
}

Places TwoRowsUnderPictures(const Room& room) {
    const int half = room.Area.Height / 2;
    return PairOverWide(room.Area, Trunc(half - kMargin * room.Area.Height));
}

Places WideUnderPictures(const Room& room) {
    const TBounds& area = room.Area;
    return {AtBottom(area, area.Left, area.Width, Trunc(area.Height - kMargin * area.Height))};
}

TBounds FirstInRow(const Room& room, double widthShare) {
    const TBounds& area = room.Area;
    const int width = Trunc(area.Width * widthShare - area.Width * 0.3 * kMargin);
    return AtBottom(area, area.Left, width, ButtonHeight(room, 0.8));
}

TBounds After(const Room& room, TBounds button) {
    button.Left = Trunc(kMargin * room.Area.Width + button.Right());
    return button;
}

TBounds Before(const Room& room, TBounds button) {
    button.Left = Trunc(button.Left - button.Width - kMargin * room.Area.Width);
    return button;
}

Places RowOfTwo(const Room& room) {
    const TBounds first = FirstInRow(room, 0.45);
    // The right-hand place comes first because the layout's list starts with Dalej.
    return {After(room, first), first};
}

Places RowOfThree(const Room& room) {
    const TBounds first = FirstInRow(room, 0.3);
    const TBounds second = After(room, first);
    // In an area 1000 wide the three buttons are 282 wide and start 0, 341 and 682 from its left,
    // so the last ends at 964. They are answered as middle, right, left, to match Dobrze, Zle,
    // MinalCzas. The fourth place lies outside the area, to its left.
    return {second, After(room, second), first, Before(room, first)};
}

Places RowOfOne(const Room& room) {
    const TBounds only =
        AtBottom(room.Area, room.Area.Left, room.Area.Width, ButtonHeight(room, 0.7));
    return {only, Before(room, only)};
}

enum class Family { Centre, Side };

// In a row the pictures stand at the right end and narrow the buttons' room; above, they lower it.
enum class Pictures { Row, AbovePair, AboveRight };

struct Layout {
    Family Kind;
    Places (*Arrange)(const Room&);
    // In margins: right of the button area, below it, and left of each picture.
    double RightMargin;
    double BottomMargin;
    double PictureGap;
    Pictures PictureRule;
    // Must not be longer than Arrange's answer, which ArrangeBar indexes unchecked. Buttons that
    // need the speaker have to stand last: leaving one out would otherwise shift those after it to
    // other places.
    std::initializer_list<BarButton> Buttons;
};

using enum BarButton;
using enum Family;
using enum Pictures;

// clang-format off
const std::array<Layout, kBarLayoutCount> kLayouts{{
    /*  0 */ {Side,   TwoRows,              1,   0.5, 0.5, Row,        {Tak, Nie, Gotowe}},
    /*  1 */ {Side,   TwoRowsUnderPictures, 1,   1,   1,   AbovePair,  {Tak, Nie, Gotowe}},
    /*  2 */ {Centre, MainAlone,            0.5, 1,   1,   Row,        {Dalej}},
    /*  3 */ {Side,   WideUnderPictures,    1,   1,   1,   AboveRight, {Dalej}},
    /*  4 */ {Side,   RowOfTwo,             0.5, 1,   0.5, Row,        {Dalej, MinalCzas}},
    /*  5 */ {Side,   TwoRowsRoundedDown,   1,   1,   1,   Row,        {Dobrze, Zle, MinalCzas}},
    /*  6 */ {Side,   TwoRowsUnderPictures, 1,   1,   1,   AbovePair,  {Dobrze, Zle, MinalCzas}},
    /*  7 */ {Side,   RowOfThree,           0.5, 1,   0.5, Row,        {Dobrze, Zle, MinalCzas}},
    /*  8 */ {Side,   RowOfThree,           0.5, 1,   0.5, Row,        {Dobrze, Zle, MinalCzas, NextSentence}},
    /*  9 */ {Side,   RowOfOne,             0.5, 1,   1,   Row,        {Dalej, NextSentence}},
    /* 10 */ {Centre, MainAndPair,          1,   0.5, 0.5, Row,        {Gotowe, Tak, Nie}},
    /* 11 */ {Centre, MainAndPair,          0.5, 1,   0.5, Row,        {MinalCzas, Dobrze, Zle}},
    /* 12 */ {Centre, MainAlone,            0.5, 1,   1,   Row,        {Dalej, Next}},
    /* 13 */ {Centre, MainAndPair,          0.5, 1,   0.5, Row,        {MinalCzas, Dobrze, Zle, Next}},
    /* 14 */ {Centre, MainAlone,            0.5, 1,   0.5, Row,        {Dalej, MinalCzas}},
}};
// clang-format on

// -1 without pictures; the buttons below the absent pictures then start a pixel higher.
int PictureSide(const Layout& layout, const BarRequest& request, const TBounds& area,
                double sideMargin) {
    const int pictures = request.Speaker + request.Clock;
    if (pictures == 0) return -1;
    if (layout.PictureRule == Row) {
        // Dividing by one more than the number of pictures leaves a share of the width for the
        // buttons; the area's height caps the side.
        return Trunc(std::min<double>((area.Width - 2 * sideMargin) / (pictures + 1), area.Height));
    }
    const double height = area.Height - kMargin * request.Size.Height;
    return Trunc(std::min((area.Width - sideMargin) * 0.5,
                          layout.PictureRule == AbovePair ? height * 0.5 : height * 2 / 3));
}

// Places the pictures from the right, and answers what is left for the buttons.
TBounds PlacePictures(const Layout& layout, const BarRequest& request, BarGeometry& geometry) {
    const auto [width, height] = request.Size;
    // Multiplied in 64 bits, so that a wide bar does not overflow an int before the division.
    const int areaWidth = static_cast<int>(1LL * width * request.ButtonAreaPercent / 100);
    const double sideMargin = kMargin * areaWidth;

    TBounds area{width - areaWidth, Trunc(height * kMargin)};
    area.Width = Trunc(width - layout.RightMargin * sideMargin) - area.Left;
    area.Height = Trunc(height - layout.BottomMargin * kMargin * height) - area.Top;

    const int side = PictureSide(layout, request, area, sideMargin);
    int right = area.Right();
    const auto nextPicture = [&] {
        // On a bar 800 by 100 with 50 percent for the button area, layout 0 has room from 400 to
        // 776 and a side of 92. The clock then starts at 684 and the speaker at 580, and the
        // buttons keep 400 to 568.
        const TBounds picture{right - side, area.Top, side, side};
        right = Trunc(right - layout.PictureGap * sideMargin - side);
        return picture;
    };
    // The clock goes first and so takes the rightmost place; without it the speaker does.
    if (request.Clock) geometry.Clock = nextPicture();
    if (request.Speaker) geometry.Speaker = nextPicture();

    if (layout.PictureRule == Row) return {area.Left, area.Top, right - area.Left, area.Height};
    const int top = Trunc(kMargin * height + area.Top + side);
    return {area.Left, top, area.Width, area.Bottom() - top};
}

void CenterAbove(std::optional<TBounds>& picture, const TBounds& button) {
    if (picture) picture->Left = button.Left + button.Width / 2 - picture->Width / 2;
}

TSize NarrowestButton(const std::vector<PlacedButton>& buttons) {
    TSize size = buttons.front().Bounds.Size();
    for (const PlacedButton& button : buttons) {
        size.Width = std::min(size.Width, button.Bounds.Width);
    }
    // A very narrow area can bring a width to zero or below, hence the floor of 1. The front()
    // above relies on every layout having a button that needs no speaker.
    return {std::max(size.Width, 1), size.Height};
}

}  // namespace

BarGeometry ArrangeBar(int code, const BarRequest& request) {
    // Throws std::out_of_range for a code outside the table.
    const Layout& layout = kLayouts.at(code);
    BarGeometry geometry;
    const Places places = layout.Arrange({request.Size, PlacePictures(layout, request, geometry)});

    for (const BarButton kind : layout.Buttons) {
        const bool needsSpeaker = kind == Next || kind == NextSentence;
        if (needsSpeaker && !request.Speaker) continue;
        geometry.Buttons.push_back({kind, places[geometry.Buttons.size()]});
    }
    if (layout.PictureRule == AbovePair) {
        // PlacePictures lined the pictures up from the right. Here only their Left changes, so
        // that the speaker stands over the left button of the pair and the clock over the right
        // one.
        CenterAbove(geometry.Speaker, places[0]);
        CenterAbove(geometry.Clock, places[1]);
    }
    geometry.PressColors = layout.Kind == Centre;
    geometry.CaptionBound =
        layout.Kind == Centre ? PairSize(request.Size) : NarrowestButton(geometry.Buttons);
    return geometry;
}
