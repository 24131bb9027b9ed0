#include "desktop.h"

#include <QFontDatabase>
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

// The faces that draw the player's script natively, and that script.
struct ScriptFaceList {
    QStringList faces;
    QFontDatabase::WritingSystem script = QFontDatabase::Any;
};

ScriptFaceList& ScriptFaces() {
    static ScriptFaceList faces;
    return faces;
}

// `families` with the script's faces ahead of the first that draws the script
// only as a stand-in (DejaVu draws Arabic, crudely), or last where none draws it.
// The faces lack Latin letters or come after every face that has them, so that
// Latin keeps the face it has in every other language.
QStringList WithScriptFaces(QStringList families) {
    const ScriptFaceList& script = ScriptFaces();
    if (script.faces.isEmpty()) return families;
    const auto drawsScript = [&](const QString& family) {
        return QFontDatabase::writingSystems(family).contains(script.script);
    };
    const qsizetype at = std::find_if(families.begin(), families.end(), drawsScript) - families.begin();
    return families.mid(0, at) + script.faces + families.mid(at);
}

}  // namespace

void UseScriptFacesOf(const QString& language) {
    ScriptFaceList script;
    switch (QLocale(language).language()) {
        // Kanji and hanzi share code points: the desktop's fallback draws them in
        // whichever shapes its first CJK face has, so each language that writes them
        // names its own.
        case QLocale::Japanese:
            script = {{"VL PGothic", "VL Gothic", "IPAPGothic", "Noto Sans CJK JP"}, QFontDatabase::Japanese};
            break;
        case QLocale::Chinese:
            script = {{"WenQuanYi Micro Hei", "Noto Sans CJK SC"}, QFontDatabase::SimplifiedChinese};
            break;
        // Arabic in the plain (sans) style of Arabic screens, cut for interfaces: its
        // lines are no taller than Latin ones need, and its letters stay open at the
        // option buttons' small size. Naskh, the book style, after it.
        case QLocale::Arabic:
            script = {{"Noto Sans Arabic UI", "Noto Naskh Arabic UI"}, QFontDatabase::Arabic};
            break;
        // Hangul has a script of its own, but the Chinese face has it too: named, the
        // Korean face draws it whichever CJK face the desktop has first.
        case QLocale::Korean:
            script = {{"NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR"}, QFontDatabase::Korean};
            break;
        // The UI cuts, whose marks above and below stay within the lines that the
        // game's Latin faces measure: the desktop's fallback may take a taller face.
        case QLocale::Hindi:
            script = {{"Noto Sans Devanagari UI", "Noto Sans Devanagari", "Lohit Devanagari"},
                      QFontDatabase::Devanagari};
            break;
        case QLocale::Thai:
            script = {{"Noto Sans Thai UI", "Noto Sans Thai", "Loma"}, QFontDatabase::Thai};
            break;
        default:
            break;
    }
    if (script.faces == ScriptFaces().faces) return;
    ScriptFaces() = script;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // Menus and message boxes take the application's font: it gets the faces too,
    // around the face its family (maybe a generic name) stands for, and loses them again.
    static const QStringList applicationFamilies = QGuiApplication::font().families()
                                                   << QFontInfo(QGuiApplication::font()).family();
    QFont application = QGuiApplication::font();
    application.setFamilies(WithScriptFaces(applicationFamilies));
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
    if (!ScriptFaces().faces.isEmpty())
        f.setFamilies(WithScriptFaces(QStringList{name} + QFont::substitutes(name)));
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    return f;
}

}  // namespace crumbleton
