#pragma once
// Twips become pixels here and nowhere else. A window's own scale is 1 at its
// laid-out size, below 1 where its screen is too small for it, and any size in a
// resized game window; the rules work in twips and never see it. Right to left,
// the places are mirrored here too, and only the places: what a control draws
// in its box is not.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <limits>

#include "controls.h"

class QPainter;
class QWidget;

namespace crumbleton {

// 15 twips to a logical pixel at scale 1, the 96 dpi the game was laid out at.
inline constexpr double kTwipsPerPixel = 15.0;

// A font's points as logical pixels at scale 1: the layout's 96 dpi, so that text
// keeps its size on any desktop.
constexpr double PointsToPixels(double points) { return points * 96.0 / 72.0; }

class Scale {
public:
    Scale() = default;
    // `factor` logical pixels per laid-out pixel (15 twips); the layout's corner
    // lies at `origin`, in logical pixels of the widget.
    explicit Scale(qreal factor, QPointF origin = QPointF()) : factor_(factor), origin_(origin) {}

    qreal factor() const { return factor_; }
    QPointF origin() const { return origin_; }

    // The same scale for a right-to-left reader: each control's place mirrored
    // across the box it lies in, `boxTwips` wide (its window or its frame).
    Scale mirroredIn(double boxTwips) const;
    // The same, but the controls that begin left of `keptRight` (the playing field
    // and all it holds) keep their order: they move as one, to where mirroring puts
    // the band from `keptLeft` to `keptRight`.
    Scale mirroredIn(double boxTwips, double keptLeft, double keptRight) const;

    // A widget's geometry inside its parent: each edge rounded from its twips
    // position, so that controls that meet in twips meet in pixels.
    QRect rect(float left, float top, float width, float height) const;
    // A length in logical pixels, rounded.
    int length(float twips) const;
    // A font of the layout at this scale.
    QFont font(const Font& font) const;

    // A point of the layout in the widget's logical pixels, not rounded.
    QPointF point(double xTwips, double yTwips) const;
    // A point of the widget in the layout's twips.
    QPointF twips(QPointF logical) const;
    // The twips box of every place of the layout that maps into `logical`: mirrored
    // with a kept band, a box of the widget can show parts of both sides.
    QRectF twips(const QRectF& logical) const;
    // A length in device pixels, not rounded.
    double devicePixels(double twips, const QTransform& device) const;

    // For painting: a rectangle whose edges lie on device pixels, each snapped from
    // its twips position. `device` maps the widget's logical pixels to the device
    // pixels of the window (DeviceTransform).
    QRectF snapped(float left, float top, float width, float height, const QTransform& device) const;
    template <typename Control>
    QRectF snapped(const Control& c, const QTransform& device) const {
        return snapped(c.Left, c.Top, c.Width, c.Height, device);
    }
    // The width of a one-pixel outline at this scale: a whole number of device
    // pixels, at least one, so that all four sides are equally thick.
    qreal outlineWidth(const QTransform& device) const;

private:
    // The Left, twips, that a control of `left` and `width` is drawn at.
    double placedLeft(double left, double width) const;

    qreal factor_ = 1.0;
    QPointF origin_;
    bool mirrored_ = false;
    double box_ = 0;  // twips
    // Twips: controls that begin left of it are kept, and move by keptShift_.
    double keptRight_ = -std::numeric_limits<double>::infinity();
    double keptShift_ = 0;
};

// The transform from a widget's logical pixels to the device pixels of its window:
// a child's place in its window counts, since at a fractional device pixel ratio
// it need not lie on a device pixel.
QTransform DeviceTransform(const QWidget* widget);

// Draws a rectangle's outline inside its bounds, `width` thick on every side.
void DrawOutline(QPainter& painter, const QRectF& r, qreal width, const QColor& colour);

}  // namespace crumbleton
