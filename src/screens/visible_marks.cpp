/*
 * Picks colours for non-text marks through ContrastingOn at 3:1.
 */
#include "visible_marks.h"

#include "desktop.h"

namespace crumbleton {

namespace {

constexpr double kVisibleContrast = 3.0;

}  // namespace

QColor VisibleOn(const QColor& background, const QColor& wanted) {
    return ContrastingOn(background, wanted, kVisibleContrast);
}

QColor OutlineColour(Colour border, Colour under, const QPalette& palette) {
    const QColor wanted = ToQColor(border, palette);
    // Colours the game chose are returned unchanged; only desktop colours are checked against the
    // colour under them.
    if (!IsDesktopColour(border)) return wanted;
    return VisibleOn(ToQColor(under, palette), wanted);
}

}  // namespace crumbleton
