// The measures of the board, and how a row of slots flows over its lines. No controls here.
#pragma once

#include <cstddef>

#include "platform/Geometry.h"

// A sentence with more tiles than this gets a smaller font and narrower slots.
inline constexpr int kLongestShortSentence = 12;
inline constexpr int kRowLeft = 10;
// Between the slots of the sentence; those of the pool touch.
inline constexpr int kSentenceGap = 4;

constexpr int BoardFontSize(bool longSentence) { return longSentence ? 22 : 26; }

// The width of the slot for a word of that many characters.
int WordTileWidth(std::size_t length, bool longSentence);

struct BoardMetrics {
    BoardMetrics(TSize window, int playAreaHeight, int barHeight, bool longSentence);

    int SlotHeight;
    int PictureSide;
    int LineStep;
    int BlankWidth;  // of an empty slot of the sentence
    int RightLimit;
    int RowOffset;  // from the top of a row's half of the board to its first line
};

// Hands out the bounds of a row's slots from left to right, and wraps at the right limit.
class RowFlow {
public:
    // A row with pictures needs more room between its lines.
    RowFlow(const BoardMetrics& metrics, int top, int gap, bool withPictures);

    TBounds Word(int width);
    // A square that stands out above and below the words of its line.
    TBounds Picture();

private:
    BoardMetrics metrics_;
    int gap_;
    int lineStep_;
    TPoint next_;
};
