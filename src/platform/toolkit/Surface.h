// Private to the platform layer: the widget of a form's inside, a panel or a group box.
#pragma once

#include <QWidget>

#include "platform/CustomControl.h"

class TGraphicControl;

class TSurface : public QWidget {
public:
    explicit TSurface(TCustomControl& control, QWidget* parent = nullptr);

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    static void PaintChild(TGraphicControl& child, TPainter& painter);
    TMouseState MouseStateFor(const TControl& target, const QMouseEvent& event);

    TCustomControl& control_;
};
