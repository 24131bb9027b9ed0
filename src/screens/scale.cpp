/*
 * Converts the layout's twips to a widget's logical and device pixels and back, for a Scale that
 * may mirror places for right-to-left readers. Every placement goes through placedLeft, so rect,
 * point and snapped mirror alike, and both twips overloads undo that same mapping. The free
 * functions help paint on whole device pixels.
 */
#include "scale.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "desktop.h"

namespace crumbleton {

Scale Scale::mirroredIn(double boxTwips) const {
    Scale s = *this;
    s.mirrored_ = true;
    s.box_ = boxTwips;
    return s;
}

// Example: box 9000 with a band from 0 to 6000 gives keptShift_ 3000, so the band's left edge
// lands at 3000 and its right edge at 9000, where plain mirroring would put the band.
Scale Scale::mirroredIn(double boxTwips, double keptLeft, double keptRight) const {
    Scale s = mirroredIn(boxTwips);
    s.keptRight_ = keptRight;
    s.keptShift_ = boxTwips - keptRight - keptLeft;
    return s;
}

double Scale::placedLeft(double left, double width) const {
    if (!mirrored_) return left;
    // A point on the band's right edge is the band's, where its right edge goes.
    if (left < keptRight_ || (width == 0 && left == keptRight_)) return left + keptShift_;
    // With no band, keptRight_ is minus infinity, so every mirrored control reaches this line; for
    // example box 9000, left 6500, width 1000 is drawn at 1500.
    return box_ - left - width;
}

QRect Scale::rect(float left, float top, float width, float height) const {
    const auto edge = [this](double twips) {
        return static_cast<int>(std::lround(twips / kTwipsPerPixel * factor_));
    };
    const double x = placedLeft(left, width);
    const int x0 = edge(x), y0 = edge(top);
    // Width and height are the rounded far edge minus the rounded near edge, not a rounded length,
    // so edges that are shared in twips stay shared in pixels.
    return QRect(x0, y0, edge(x + width) - x0, edge(double(top) + height) - y0);
}

int Scale::length(float twips) const {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel * factor_));
}

QFont Scale::font(const Font& font) const {
    QFont f = ToQFont(font);
    // The pixel size is clamped to 1, since a small factor can round a font to 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(PointsToPixels(font.Size) * factor_))));
    return f;
}

QPointF Scale::point(double xTwips, double yTwips) const {
    return origin_ + QPointF(placedLeft(xTwips, 0), yTwips) * (factor_ / kTwipsPerPixel);
}

QPointF Scale::twips(QPointF logical) const {
    // Origin and factor are undone first, then the mirroring in twips; with no band, box_ -
    // keptRight_ is infinite, so the band test never holds and every x is read as mirrored.
    const QPointF placed = (logical - origin_) * (kTwipsPerPixel / factor_);
    if (!mirrored_) return placed;
    // The kept band lies, mirrored, from box - keptRight.
    const double x = placed.x() >= box_ - keptRight_ ? placed.x() - keptShift_ : box_ - placed.x();
    return QPointF(x, placed.y());
}

QRectF Scale::twips(const QRectF& logical) const {
    const QPointF a = (logical.topLeft() - origin_) * (kTwipsPerPixel / factor_);
    const QPointF b = (logical.bottomRight() - origin_) * (kTwipsPerPixel / factor_);
    if (!mirrored_) return QRectF(a, b).normalized();
    // Either side may show there: both readings, in one box.
    QRectF box = QRectF(QPointF(box_ - b.x(), a.y()), QPointF(box_ - a.x(), b.y())).normalized();
    // Without a kept band only the mirrored reading exists; with one, the union covers both places
    // a widget box may show.
    if (std::isfinite(keptRight_))
        box |= QRectF(QPointF(a.x() - keptShift_, a.y()), QPointF(b.x() - keptShift_, b.y())).normalized();
    return box;
}

double Scale::devicePixels(double twips, const QTransform& device) const {
    return twips * (factor_ * device.m11() / kTwipsPerPixel);
}

QRectF Scale::snapped(float left, float top, float width, float height, const QTransform& device) const {
    // Each corner is rounded in device space and mapped back through the inverse, so the result is
    // in logical pixels that fall on whole device pixels.
    const QTransform back = device.inverted();
    const auto snap = [&](double xTwips, double yTwips) {
        const QPointF logical(origin_.x() + xTwips / kTwipsPerPixel * factor_,
                              origin_.y() + yTwips / kTwipsPerPixel * factor_);
        const QPointF d = device.map(logical);
        return back.map(QPointF(std::round(d.x()), std::round(d.y())));
    };
    const double x = placedLeft(left, width);
    return QRectF(snap(x, top), snap(x + width, double(top) + height));
}

qreal Scale::outlineWidth(const QTransform& device) const {
    const qreal ratio = device.m11();
    // For example, factor 1 at device ratio 1.25 rounds to 1 device pixel, which is 0.8 logical
    // pixels.
    return std::max(1.0, std::round(factor_ * ratio)) / ratio;
}

QTransform DeviceTransform(const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    const QPoint inWindow = widget->mapTo(widget->window(), QPoint(0, 0));
    // The window offset is added before scaling by the ratio, so a child's fractional device
    // position is counted.
    return QTransform::fromTranslate(inWindow.x(), inWindow.y()) * QTransform::fromScale(ratio, ratio);
}

void DrawOutline(QPainter& painter, const QRectF& r, qreal w, const QColor& colour) {
    // All four bands lie inside r and overlap at the corners.
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), w), colour);
    painter.fillRect(QRectF(r.left(), r.bottom() - w, r.width(), w), colour);
    painter.fillRect(QRectF(r.left(), r.top(), w, r.height()), colour);
    painter.fillRect(QRectF(r.right() - w, r.top(), w, r.height()), colour);
}

}  // namespace crumbleton
