/*
 * Builds a QDial held to whole positions 0 to 127, with no wrapping and no notches, and paints it
 * itself as a shaded round face with a marker stroke whose angle follows the value.
 */
#include "TKnob.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

TKnob::TKnob(QWidget* parent) : QDial(parent) {
    setRange(kMinimum, kMaximum);
    setWrapping(false);
    setNotchesVisible(false);
    setSingleStep(1);
    setPageStep(10);
}

void TKnob::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The face is the largest centred square that fits, with 2 pixels left on each side.
    const qreal side = std::min(width(), height()) - 4;
    const QRectF face((width() - side) / 2, (height() - side) / 2, side, side);
    QRadialGradient shade(face.center() - QPointF(side / 5, side / 5), side * 0.7);
    const QColor base = isEnabled() ? palette().color(QPalette::Button) : palette().color(QPalette::Window);
    shade.setColorAt(0, base.lighter(130));
    shade.setColorAt(1, base.darker(130));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(shade);
    painter.drawEllipse(face);

    // The marker sweeps 300 degrees clockwise from the lower left, as dials usually do.
    const double span = maximum() > minimum() ? double(value() - minimum()) / (maximum() - minimum()) : 0.0;
    // At the minimum, span is 0 and the angle 240 degrees, at the lower left. At the maximum, span
    // is 1 and the angle −60 degrees, at the lower right. A value of 64 gives span 64/127 ≈ 0.504
    // and an angle near 89 degrees, straight up.
    const double angle = (240.0 - 300.0 * span) * std::numbers::pi / 180.0;
    const QPointF centre = face.center();
    const double r = side / 2 - 4;
    // The sine is subtracted because screen y grows downward while the angle turns
    // counterclockwise from the right.
    const QPointF tip(centre.x() + r * std::cos(angle), centre.y() - r * std::sin(angle));
    painter.setPen(QPen(isEnabled() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid),
                        3, Qt::SolidLine, Qt::RoundCap));
    // The stroke starts 35 percent of the way out from the centre, so it marks the rim and not the
    // whole radius.
    painter.drawLine(
        QPointF(centre.x() + 0.35 * (tip.x() - centre.x()), centre.y() + 0.35 * (tip.y() - centre.y())), tip);
}
