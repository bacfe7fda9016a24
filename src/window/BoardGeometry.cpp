/*
 * Computes tile widths and board measures from the window size, and lays words and pictures out in
 * rows that wrap at the right limit.
 */
#include "window/BoardGeometry.h"

#include <algorithm>
#include <cmath>

int WordTileWidth(std::size_t length, bool longSentence) {
    // Short words get more room for each letter, since one wide letter weighs more in them.
    const auto letters = static_cast<double>(std::max<std::size_t>(length, 3));
    // Three letters give a slack of ln 9, about 2.197, and a width of 105, or 88 in a long
    // sentence.
    const double slack = std::log(2 * letters + 3);
    return longSentence ? Trunc((2.65 * slack + 1.2 * letters) * 0.72 * 13)
                        : Trunc((3.15 * slack + 1.3 * letters) * 0.75 * 13);
}

// RowOffset reads LineStep, so LineStep must be declared before it.
BoardMetrics::BoardMetrics(TSize window, int playAreaHeight, int barHeight, bool longSentence)
    : SlotHeight(window.Height / 10),
      PictureSide(playAreaHeight / 5),
      LineStep((playAreaHeight - barHeight) / 2 / 3 - 10),
      BlankWidth(window.Width * 10 / (longSentence ? 95 : 72)),
      RightLimit(window.Width - 10),
      RowOffset(LineStep - window.Height / 14) {}

RowFlow::RowFlow(const BoardMetrics& metrics, int top, int gap, bool withPictures)
    : metrics_(metrics),
      gap_(gap),
      lineStep_(metrics.LineStep + (withPictures ? metrics.LineStep / 2 : 0)),
      next_{kRowLeft, top} {}

TBounds RowFlow::Word(int width) {
    // A word ending exactly at RightLimit stays in the row.
    if (next_.X + width > metrics_.RightLimit) next_ = {kRowLeft, next_.Y + lineStep_};
    const TBounds bounds{next_.X, next_.Y, width, metrics_.SlotHeight};
    next_.X = bounds.Right() + gap_;
    return bounds;
}

TBounds RowFlow::Picture() {
    const int side = metrics_.PictureSide;
    const TBounds place = Word(side);
    // Raised by a quarter of its side, without moving the row itself.
    return {place.Left, place.Top - side / 4, side, side};
}
