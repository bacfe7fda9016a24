// The pictures of the data file.
#pragma once

#include <QImage>
#include <QString>

// On white. Raises std::runtime_error when the colour emoji font has no such picture.
QImage DrawEmoji(const QString& emoji);

// The whole face at one step, on the bar's colour. The tiles are cut from it.
QImage DrawClockFace(int step);

QImage DrawSpeaker();
