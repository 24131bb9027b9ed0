#pragma once
// What the game's model leaves to the desktop: the desktop colours and the fonts
// the machine lacks.

#include <QColor>
#include <QFont>
#include <QPalette>

#include "controls.h"

namespace crumbleton {

// Maps the game's font names onto the open fonts that the setup installs.
// Call once, after the QApplication exists and before any window is built.
void InstallFontSubstitutes();

// Puts the faces that draw `language`'s script natively ahead of the desktop's own
// fallback, for the characters the game's fonts lack; other languages keep the
// desktop's choice. Call when the language changes, before any window is built.
void UseScriptFacesOf(const QString& language);

QColor ToQColor(Colour colour, const QPalette& palette);
// The font's family, weight and underline; its size is the scale's (Scale::font).
QFont ToQFont(const Font& font);

// A colour's relative luminance, as the web's accessibility guidelines define it:
// from 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);

// The contrast ratio of two opaque colours by their relative luminance, as the web's
// accessibility guidelines define it: from 1 (alike) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` where it contrasts at least `ratio`:1 with `background`, otherwise
// black or white, whichever contrasts more.
QColor ContrastingOn(const QColor& background, const QColor& wanted, double ratio);

// The colour to write with on `background`: ContrastingOn at 4.5:1.
QColor ReadableOn(const QColor& background, const QColor& wanted);

// A label's text colour on its background. The desktop's own pairs stay as the
// desktop made them; where the game chose either colour, the text stays readable.
QColor TextColour(Colour text, Colour background, const QPalette& palette);

}  // namespace crumbleton
