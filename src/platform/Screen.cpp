/*
 * Reads the primary screen's geometry, and hides or restores the mouse cursor through Qt's
 * override cursors.
 */
#include "platform/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/Seams.h"

TBounds TScreen::Bounds() const {
    if (const auto& size = Seams().ScreenSize) return {0, 0, size->Width, size->Height};
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

TCursor TScreen::Cursor() const { return QGuiApplication::overrideCursor() ? crNone : crDefault; }

void TScreen::SetCursor(TCursor cursor) {
    // Override cursors stack, so hiding twice would need two restores. Leaving early keeps pushes
    // and pops paired.
    if (cursor == Cursor()) return;
    if (cursor == crNone) {
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}
