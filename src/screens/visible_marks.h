#pragma once
// Marks that are not text, outlines and the round marks of option buttons, seen
// on any desktop: where their colour is the desktop's, it must stand out 3:1 from
// what lies under it, as the web's accessibility guidelines ask of such marks.

#include <QColor>
#include <QPalette>

#include "controls.h"

namespace crumbleton {

// The colour a mark is drawn in on `background`: ContrastingOn at 3:1.
QColor VisibleOn(const QColor& background, const QColor& wanted);

// The colour an outline of colour `border` is drawn in over `under`. A colour the
// game chose stays as it is; a desktop colour is kept only where it can be seen.
QColor OutlineColour(Colour border, Colour under, const QPalette& palette);

}  // namespace crumbleton
