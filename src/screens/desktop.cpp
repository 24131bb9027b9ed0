#include "desktop.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace crumbleton {

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Californian FB", {"Linux Libertine O", "Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Bell MT", {"Linux Libertine O", "Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Garamond", {"EB Garamond", "EB Garamond 12", "Liberation Serif"});
}

namespace {

QStringList& ScriptFaces() {
    static QStringList faces;
    return faces;
}

}  // namespace

void UseScriptFacesOf(const QString& language) {
    // Kanji and hanzi share code points: the desktop's fallback draws them in whichever
    // shapes its first CJK face has, so each language that writes them names its own.
    QStringList faces;
    switch (QLocale(language).language()) {
        case QLocale::Japanese:
            faces = {"VL PGothic", "VL Gothic", "IPAPGothic", "Noto Sans CJK JP"};
            break;
        case QLocale::Chinese:
            faces = {"WenQuanYi Micro Hei", "Noto Sans CJK SC"};
            break;
        // Hangul has a script of its own, but the Chinese face has it too: named, the
        // Korean face draws it whichever CJK face the desktop has first.
        case QLocale::Korean:
            faces = {"NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR"};
            break;
        // The UI cuts, whose marks above and below stay within the lines that the
        // game's Latin faces measure: the desktop's fallback may take a taller face.
        case QLocale::Hindi:
            faces = {"Noto Sans Devanagari UI", "Noto Sans Devanagari", "Lohit Devanagari"};
            break;
        case QLocale::Thai:
            faces = {"Noto Sans Thai UI", "Noto Sans Thai", "Loma"};
            break;
        default:
            break;
    }
    if (faces == ScriptFaces()) return;
    ScriptFaces() = faces;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // Menus and message boxes take the application's font: it gets the faces too, after
    // the face its family (maybe a generic name) stands for, and loses them again.
    static const QStringList applicationFamilies = QGuiApplication::font().families()
                                                   << QFontInfo(QGuiApplication::font()).family();
    QFont application = QGuiApplication::font();
    application.setFamilies(applicationFamilies + faces);
    QGuiApplication::setFont(application);
}

QColor ToQColor(Colour colour, const QPalette& palette) {
    switch (colour) {
        case kButtonFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case kActiveTitleBarText:
            return palette.color(QPalette::Active, QPalette::HighlightedText);
        case kWindowText:
            return palette.color(QPalette::Active, QPalette::WindowText);
        case kButtonText:
            return palette.color(QPalette::Active, QPalette::ButtonText);
        default:
            return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                          static_cast<int>((colour >> 16) & 0xFF));
    }
}

namespace {

// The contrast the guidelines ask of normal text.
constexpr double kReadableContrast = 4.5;

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ContrastingOn(const QColor& background, const QColor& wanted, double ratio) {
    if (ContrastRatio(wanted, background) >= ratio) return wanted;
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor ReadableOn(const QColor& background, const QColor& wanted) {
    return ContrastingOn(background, wanted, kReadableContrast);
}

QColor TextColour(Colour text, Colour background, const QPalette& palette) {
    const QColor wanted = ToQColor(text, palette);
    if (IsDesktopColour(text) && IsDesktopColour(background)) return wanted;
    return ReadableOn(ToQColor(background, palette), wanted);
}

QFont ToQFont(const Font& font) {
    const QString name = QString::fromStdString(font.Name);
    QFont f(name);
    // After the substitutes, so that Latin text keeps its face.
    if (!ScriptFaces().isEmpty()) f.setFamilies(QStringList{name} + QFont::substitutes(name) + ScriptFaces());
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    return f;
}

}  // namespace crumbleton
