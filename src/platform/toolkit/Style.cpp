/*
 * Gives the program one look on every desktop. A proxy over the Fusion style changes a few
 * measures, two hints and the frame of edits, and hands everything else on. A fixed light palette
 * takes the place of the desktop's colours. InstallStyle sets both, along with the default font,
 * and needs the application to exist because it measures that font.
 */
#include "platform/toolkit/Style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

#include "platform/toolkit/Painting.h"

namespace {

// The toolkit's own style with its margins trimmed: the panels give their controls few pixels.
class CompactStyle : public QProxyStyle {
public:
    CompactStyle() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return 4;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Without the first, a combo box drops its list below itself instead of laying a menu over
        // it. Without the second, disabled text has no light copy behind it.
        if (hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    // Edits are flat.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelLineEdit) {
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
        const bool focused = option->state.testFlag(State_HasFocus);
        // The frame is what the second fill leaves uncovered: an edit of 100 by 20 gets 98 by 18
        // of base colour inside a line one pixel wide.
        painter->fillRect(option->rect,
                          focused ? option->palette.highlight() : ToQColor(clGrayText));
        painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.base());
    }
};

QPalette LightPalette() {
    QPalette palette(ToQColor(clBtnFace), ToQColor(clBtnFace));
    palette.setColor(QPalette::Base, ToQColor(clWindow));
    palette.setColor(QPalette::ToolTipBase, ToQColor(clInfoBk));
    palette.setColor(QPalette::ToolTipText, ToQColor(clWindowText));
    palette.setColor(QPalette::Highlight, QColor(0x1F, 0x6F, 0xC5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ToQColor(clWindowText));
        // Setting a role without a group sets it for all groups, so the disabled colour has to
        // come second.
        palette.setColor(QPalette::Disabled, role, ToQColor(clGrayText));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xDC, 0xDC, 0xDC));
    return palette;
}

}  // namespace

void InstallStyle() {
    QApplication::setStyle(new CompactStyle);  // the application takes it over
    QApplication::setPalette(LightPalette());
    // Tool tips have a palette of their own, which the application's does not replace.
    QToolTip::setPalette(LightPalette());
    QApplication::setFont(LoadFont({.Name = "Arial", .Height = Points(10)}).Font);
}
