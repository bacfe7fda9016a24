/*
 * Paints a custom control with its graphic children and turns mouse events into the program's
 * handlers. Graphic children have no widget, so this one draws them and looks up the one under the
 * pointer. A press stores its target in the control, and the release goes to that target wherever
 * the pointer is by then.
 */
#include "platform/toolkit/Surface.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include "platform/GraphicControl.h"
#include "platform/toolkit/Events.h"
#include "platform/toolkit/Painting.h"
#include "platform/toolkit/Peer.h"

TSurface::TSurface(TCustomControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Otherwise moves would arrive only while a button is held, and the cursor would not follow
    // the control beneath it.
    setMouseTracking(true);
}

void TSurface::paintEvent(QPaintEvent* event) {
    TPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(control_.Color()));

    TCanvas canvas;
    canvas.painter_ = &painter;
    control_.Paint(canvas);

    for (TControl* child : control_.Controls()) {
        if (!child->Visible() || child->Bounds().Empty()) continue;
        auto* graphic = dynamic_cast<TGraphicControl*>(child);
        if (graphic && event->region().intersects(ToQRect(graphic->PaintedArea()))) {
            PaintChild(*graphic, painter);
        }
    }
}

void TSurface::PaintChild(TGraphicControl& child, TPainter& painter) {
    painter.save();
    // The area is in the surface's coordinates, so the clip must be set before the origin moves to
    // the child.
    painter.setClipRect(ToQRect(child.PaintedArea()));
    painter.translate(child.Left(), child.Top());
    child.canvas_.painter_ = &painter;
    child.Paint();
    // The painter lives on the stack of paintEvent, so the child's canvas must not keep it.
    child.canvas_.painter_ = nullptr;
    painter.restore();
}

// The toolkit hands the second press of a double click here as well.
void TSurface::mousePressEvent(QMouseEvent* event) {
    // A second button pressed while the first is held changes nothing; the first press keeps its
    // target.
    if (event->buttons() != event->button()) return;
    TControl& target = ControlAt(control_, event->pos());
    control_.pressed_ = target.Enabled() ? &target : nullptr;
    if (control_.pressed_) RunHandler(target.OnMouseDown, &target, MouseStateFor(target, *event));
}

void TSurface::mouseReleaseEvent(QMouseEvent* event) {
    TControl* target = control_.pressed_;
    if (!target || event->buttons() != Qt::NoButton) return;
    const TMouseState mouse = MouseStateFor(*target, *event);
    const bool inside =
        TBounds{0, 0, target->Width(), target->Height()}.Contains({mouse.X, mouse.Y});

    // OnClick may destroy this surface, so control_ is touched afterwards only if the guard still
    // holds.
    const QPointer<TSurface> alive(this);
    if (mouse.Button == mbLeft && inside && target->Visible()) RunHandler(target->OnClick, target);
    // The click may have deleted its target.
    if (alive && std::exchange(control_.pressed_, nullptr) == target) {
        RunHandler(target->OnMouseUp, target, mouse);
    }
}

void TSurface::mouseMoveEvent(QMouseEvent* event) {
    ShowCursor(*this, ControlAt(control_, event->pos()).Cursor());
}

TMouseState TSurface::MouseStateFor(const TControl& target, const QMouseEvent& event) {
    const TPoint pointer = control_.pointer_ = {event.pos().x(), event.pos().y()};
    // With the pointer at 35, 12, a child at 30, 10 is told 5, 2.
    const TPoint origin = &target == &control_ ? TPoint{} : TPoint{target.Left(), target.Top()};
    const TMouseButton button = event.button() == Qt::LeftButton    ? mbLeft
                                : event.button() == Qt::RightButton ? mbRight
                                                                    : mbMiddle;
    return {button, ToShiftState(event.modifiers()), pointer.X - origin.X, pointer.Y - origin.Y};
}
