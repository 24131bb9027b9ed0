// The player's language: which one the desktop's list chooses, the translations
// complete, every text of every window translated, and every one fitting its control.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "all_windows.h"
#include "desktop.h"
#include "form_layout.h"
#include "language.h"
#include "start_window.h"
#include "window_helpers.h"

namespace crumbleton {
namespace {

using testing::AllWindows;
using testing::Grab;
using testing::MessageCloser;
using testing::Region;

const QString kTranslationDir = CRUMBLETON_UI_TEST_DIR "/../../translations";
const QString kPackagingDir = CRUMBLETON_UI_TEST_DIR "/../../packaging";

// The game's languages as translations/languages.txt lists them, sorted.
QStringList ListedLanguages() {
    QFile file(kTranslationDir + "/languages.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList languages;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith('#')) languages << line;
    }
    languages.sort();
    return languages;
}

const QStringList kLanguages = ListedLanguages();

// The player's language for as long as it lives: the game's translator and Qt's.
class Language {
public:
    explicit Language(QTranslator* game) : game_(game) {
        QCoreApplication::installTranslator(game_.get());
        UseScriptFacesOf(game_->language());
        if (game_->language().isEmpty()) return;
        if (qt_.load(QLocale(game_->language()), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
    }
    explicit Language(const QString& name) : Language(Load(name)) {}
    ~Language() {
        UseScriptFacesOf({});
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(game_.get());
    }

private:
    static QTranslator* Load(const QString& name) {
        auto* translator = new QTranslator;
        EXPECT_TRUE(translator->load("crumbleton_" + name, ":/i18n")) << name.toStdString();
        return translator;
    }
    std::unique_ptr<QTranslator> game_;
    QTranslator qt_;
};

// The texts a player reads in the windows' widgets, each with where it is.
std::vector<std::pair<QString, QString>> WidgetTexts(const AllWindows& all) {
    std::vector<std::pair<QString, QString>> texts;
    for (QWidget* window : all.windows()) {
        texts.emplace_back(window->objectName() + " title", window->windowTitle());
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) ||
                qobject_cast<QGroupBox*>(child))
                texts.emplace_back(window->objectName() + "." + child->objectName(), ShownText(child));
        }
        if (auto* bar = window->findChild<QMenuBar*>()) {
            for (QAction* menu : bar->actions()) {
                texts.emplace_back("menu", menu->text());
                for (QAction* item : menu->menu()->actions()) texts.emplace_back("menu item", item->text());
            }
        }
    }
    return texts;
}

// The game screen's labels that hold text, not a number.
std::vector<const Label*> TextLabels(const frmGame& g) {
    std::vector<const Label*> labels;
    for (const ControlRef& control : g.StackingOrder()) {
        if (const auto* label = std::get_if<const Label*>(&control)) {
            if (*label != &g.lblLives && *label != &g.lblPoints && *label != &g.lblTime)
                labels.push_back(*label);
        }
    }
    return labels;
}

TEST(LanguageChoiceTest, TheFirstLanguageOfTheDesktopsListThatTheGameHas) {
    struct Case {
        QStringList preferred;
        std::optional<QString> chosen;  // none: English
    };
    const Case cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},  // a country the game has no file of
        {{"en-US", "de-DE"}, std::nullopt},
        {{"en"}, std::nullopt},
        {{"fi-FI", "ja-JP", "fr"}, "ja"},  // a language the game lacks is passed over
        {{"fi-FI"}, std::nullopt},
        {{"ko-KR"}, "ko"},
        {{"pt-BR"}, "pt_BR"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"C"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::string what = c.preferred.join(':').toStdString();
        EXPECT_EQ(ChooseLanguage(c.preferred), c.chosen) << what;
    }
}

// A list of languages as a test's message shows it.
std::string Names(const QStringList& languages) { return languages.join(' ').toStdString(); }

// The list of languages, the program's translations and the .ts files name the same
// languages, and the desktop entry and the AppStream file carry each of them, and no
// other, in every text they translate.
TEST(LanguageListTest, EveryPlaceHasEveryListedLanguageAndNoOther) {
    ASSERT_GE(kLanguages.size(), 12);
    QStringList built = GameLanguages();
    built.sort();
    EXPECT_EQ(Names(built), Names(kLanguages)) << "the program";
    QStringList sources = QDir(kTranslationDir).entryList({"crumbleton_*.ts"}, QDir::Files);
    sources.replaceInStrings(".ts", "").replaceInStrings("crumbleton_", "");
    sources.sort();
    EXPECT_EQ(Names(sources), Names(kLanguages)) << "the .ts files";

    // The desktop entry: Key[pt_BR]=..., each translated key in every language.
    QFile desktop(kPackagingDir + "/org.crumbleton.crumbleton.desktop");
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, QStringList> desktopLanguages;
    const QRegularExpression localised(R"(^(\w+)\[([^\]]+)\]=(.*)$)");
    while (!desktop.atEnd()) {
        const QRegularExpressionMatch key = localised.match(QString::fromUtf8(desktop.readLine()).trimmed());
        if (!key.hasMatch()) continue;
        EXPECT_FALSE(key.captured(3).isEmpty()) << key.captured(0).toStdString();
        desktopLanguages[key.captured(1)] << key.captured(2);
    }
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        QStringList languages = desktopLanguages[key];
        languages.sort();
        EXPECT_EQ(Names(languages), Names(kLanguages)) << "desktop entry " << key;
    }
    EXPECT_EQ(desktopLanguages.size(), 4u);

    // AppStream: each English summary and paragraph followed by its translations,
    // named the BCP 47 way (pt-BR).
    QStringList appStreamNames = kLanguages;
    appStreamNames.replaceInStrings("_", "-");
    QFile metainfo(kPackagingDir + "/org.crumbleton.crumbleton.metainfo.xml.in");
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    std::vector<std::pair<QString, QStringList>> texts;  // each English text's languages
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() != u"summary" && xml.name() != u"p") continue;
        const QString language = xml.attributes().value("xml:lang").toString();
        const QString text = xml.readElementText().simplified();
        EXPECT_FALSE(text.isEmpty()) << xml.name().toString().toStdString() << " " << language.toStdString();
        if (language.isEmpty())
            texts.emplace_back(text, QStringList());
        else if (!texts.empty())
            texts.back().second << language;
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(texts.size(), 3u) << "the summary and two paragraphs";
    for (auto& [english, languages] : texts) {
        languages.sort();
        EXPECT_EQ(Names(languages), Names(appStreamNames)) << "AppStream: " << english.left(40).toStdString();
    }
}

// Every entry of every .ts file translated and current: no unfinished, vanished or
// obsolete entry, no empty translation, and the menu's access keys kept.
TEST(TranslationFilesTest, EveryEntryIsFinished) {
    for (const QString& language : kLanguages) {
        QFile file(kTranslationDir + "/crumbleton_" + language + ".ts");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
        QXmlStreamReader xml(&file);
        QString context, source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto where = [&] {
                return (language + " " + context + " \"" + source + "\"").toStdString();
            };
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                ++messages;
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QString type = xml.attributes().value("type").toString();
                EXPECT_TRUE(type.isEmpty()) << where() << " is " << type.toStdString();
                const QString translation = xml.readElementText();
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where();
                EXPECT_EQ(source.count('&'), translation.count('&')) << where() << ": access key";
            }
        }
        EXPECT_FALSE(xml.hasError()) << language.toStdString() << ": " << xml.errorString().toStdString();
        EXPECT_GT(messages, 0) << language.toStdString();
    }
}

// Marks every text that the .ts files hold, and translates no other: a text that
// bypasses the translator, or that lupdate cannot see, shows unmarked. Right to
// left, Qt lays the windows out mirrored and every text reads from the right.
class PseudoTranslator : public QTranslator {
public:
    explicit PseudoTranslator(Qt::LayoutDirection direction = Qt::LeftToRight) : direction_(direction) {
        QFile file(kTranslationDir + "/crumbleton_de.ts");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"name") context = xml.readElementText();
            if (xml.name() == u"source") known_.insert(context + '\x1f' + xml.readElementText());
        }
        EXPECT_FALSE(known_.isEmpty());
    }
    static bool Marked(const QString& text) { return text.startsWith(kOpen) && text.endsWith(kClose); }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QString text = QString::fromUtf8(source);
        if (!known_.contains(QString::fromUtf8(context) + '\x1f' + text)) return {};
        if (text == QLatin1String("QT_LAYOUT_DIRECTION"))
            return direction_ == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
        if (direction_ == Qt::RightToLeft) {
            // Written in Hebrew letters, one for each Latin one, so as long as English:
            // what is cut is cut by the mirrored places, not by a longer text.
            QString hebrew;
            for (QChar c : text)
                hebrew +=
                    c.isLetter() && c.unicode() < 0x80 ? QChar(0x5d0 + (c.toLower().unicode() - 'a')) : c;
            return kOpen + hebrew + kClose;
        }
        // Accented and 40 % longer, as translations often are.
        QString accented;
        for (QChar c : text)
            accented += c == 'a' ? QChar(0xe5) : c == 'e' ? QChar(0xe9) : c == 'o' ? QChar(0xf6) : c;
        return kOpen + accented + QString(text.size() * 2 / 5, QChar(0xb7)) + kClose;
    }
    bool isEmpty() const override { return false; }

private:
    inline static const QString kOpen = QString(QChar(0x27e6)), kClose = QString(QChar(0x27e7));
    Qt::LayoutDirection direction_;
    QSet<QString> known_;
};

TEST(PseudoLanguageTest, NoWindowShowsAnUntranslatedText) {
    AllWindows english;
    GameWindow* englishGame = english.navigator.gameWindow();
    const QImage englishView = Grab(englishGame->view());
    englishGame->setPaused(true);
    const QImage englishPaused = Grab(englishGame->view());

    auto* pseudo = new PseudoTranslator;
    Language language(pseudo);
    AllWindows all;
    for (const auto& [where, text] : WidgetTexts(all)) {
        if (text.isEmpty()) continue;
        EXPECT_TRUE(PseudoTranslator::Marked(text)) << where.toStdString() << ": " << text.toStdString();
    }

    // The game screen paints its labels: each text looks different from the English
    // one, and each number the same.
    GameWindow* game = all.navigator.gameWindow();
    frmGame& g = game->game();
    const QImage view = Grab(game->view());
    for (const Label* label : TextLabels(g)) {
        if (!label->Visible) continue;
        EXPECT_NE(Region(view, *label), Region(englishView, *label)) << label->Caption;
        EXPECT_TRUE(PseudoTranslator::Marked(ShownCaption(label->Caption))) << label->Caption;
    }
    for (const Label* number : {&g.lblLives, &g.lblPoints})
        EXPECT_EQ(Region(view, *number), Region(englishView, *number));
    // The hidden ones, as the large paddle shows them.
    EXPECT_TRUE(PseudoTranslator::Marked(ShownCaption(g.lblTimer.Caption)));
    // The band across the middle of the field that says the game is paused: its
    // title above, the keys to play on below.
    game->setPaused(true);
    const QImage paused = Grab(game->view());
    const Shape& f = g.shpField;
    const float band = f.Height / 6, top = f.Top + (f.Height - band) / 2;
    EXPECT_NE(Region(paused, f.Left, top, f.Width, band * 0.6f),
              Region(englishPaused, f.Left, top, f.Width, band * 0.6f))
        << "the pause's title";
    EXPECT_NE(Region(paused, f.Left, top + band * 0.7f, f.Width, band * 0.3f),
              Region(englishPaused, f.Left, top + band * 0.7f, f.Width, band * 0.3f))
        << "the keys to play on";

    // Both end-of-game messages.
    MessageCloser closer;
    all.navigator.ShowMessage(" Game Over!!", " You Lose!", MessageIcon::Critical);
    all.navigator.ShowMessage(" congratulations, You Win!!", " Winner", MessageIcon::None);
    ASSERT_EQ(closer.seen.size(), 2u);
    for (const MessageCloser::Seen& seen : closer.seen) {
        EXPECT_TRUE(PseudoTranslator::Marked(seen.text)) << seen.text.toStdString();
        EXPECT_TRUE(PseudoTranslator::Marked(seen.title)) << seen.title.toStdString();
    }
}

// Qt's own texts follow the language: the message box's button among them.
TEST(QtTextsTest, TheMessageBoxButtonSpeaksThePlayersLanguage) {
    const std::pair<const char*, QString> cases[] = {{"zh_CN", QString::fromUtf8("确定")}, {"tr", "Tamam"}};
    for (const auto& [name, ok] : cases) {
        Language language{QString(name)};
        Navigator navigator;
        QString button;
        MessageCloser closer([&] {
            button = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                         ->button(QMessageBox::Ok)
                         ->text();
        });
        navigator.ShowMessage(" Game Over!!", " You Lose!", MessageIcon::Critical);
        EXPECT_EQ(button.remove('&').toStdString(), ok.toStdString()) << name;
    }
}

// The face that draws `text` in `font`, where one face draws it all.
QString FaceDrawing(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) faces.insert(run.rawFont().familyName());
    return faces.size() == 1 ? *faces.begin() : QString("%1 faces").arg(faces.size());
}

// Each script the Latin faces lack is drawn in one face made for it: Japanese and
// Korean not in the Chinese face the desktop falls back on for kanji, kana and
// Hangul, Arabic not in the stand-in the desktop falls back on (DejaVu Sans, whose
// Arabic is rough), in every one of the game's fonts and the menus' font, while
// Latin letters keep the face they have in every other language. Hebrew is in the
// game's own faces.
TEST(TranslationFontTest, EachScriptTakesAFaceOfItsOwnAndLatinKeepsItsOwn) {
    struct Case {
        const char* language;
        QString text;
        QFontDatabase::WritingSystem script;
        // The language whose face must not draw it ("en": the desktop's own fallback).
        const char* notAsIn;
    };
    const Case cases[] = {
        {"ja", QString::fromUtf8("遊び方"), QFontDatabase::Japanese, "zh_CN"},
        {"ko", QString::fromUtf8("벽돌깨기"), QFontDatabase::Korean, "zh_CN"},
        {"hi", QString::fromUtf8("कैसे खेलें"), QFontDatabase::Devanagari, nullptr},
        {"th", QString::fromUtf8("วิธีเล่น"), QFontDatabase::Thai, nullptr},
        {"ar", QString::fromUtf8("المعززات"), QFontDatabase::Arabic, "en"},
        {"he", QString::fromUtf8("בונוסים"), QFontDatabase::Hebrew, nullptr},
    };
    const QString latin = "Crumbleton";
    const auto fonts = [] {
        return std::vector<std::pair<std::string, QFont>>{
            {"MS Sans Serif", ToQFont({"MS Sans Serif", 12, true, false})},
            {"Californian FB", ToQFont({"Californian FB", 18, false, false})},
            {"Garamond", ToQFont({"Garamond", 12, false, false})},
            {"application", QGuiApplication::font()}};
    };
    std::map<std::string, QString> englishLatin;
    for (const auto& [name, font] : fonts()) englishLatin[name] = FaceDrawing(font, latin);
    for (const Case& c : cases) {
        std::map<std::string, QString> other;
        if (c.notAsIn) {
            std::optional<Language> language;
            if (std::string_view(c.notAsIn) != "en") language.emplace(c.notAsIn);
            for (const auto& [name, font] : fonts()) other[name] = FaceDrawing(font, c.text);
        }
        Language language{QString(c.language)};
        for (const auto& [name, font] : fonts()) {
            const std::string where = std::string(c.language) + " " + name;
            const QString face = FaceDrawing(font, c.text);
            EXPECT_FALSE(face.isEmpty() || face.endsWith(" faces")) << where << ": " << face.toStdString();
            EXPECT_TRUE(QFontDatabase::writingSystems(face).contains(c.script))
                << where << ": " << face.toStdString();
            if (c.notAsIn) {
                EXPECT_NE(face.toStdString(), other[name].toStdString()) << where << " as in " << c.notAsIn;
            }
            EXPECT_EQ(FaceDrawing(font, latin).toStdString(), englishLatin[name].toStdString()) << where;
        }
    }
}

// Each line of text a widget paints, with the font, place and clip it was painted
// with: recorded from the widget's own paint, not worked out again.
class TextRecording : public QPaintDevice {
public:
    struct Line {
        QString text;
        QFont font;
        QPointF at;            // the baseline's start, in the painter's coordinates
        QTransform transform;  // from those to the widget's logical pixels
        QRectF clip;           // the clip's bounds, in the painter's coordinates
    };

    explicit TextRecording(QWidget* widget) : size_(widget->size()) { widget->render(this); }
    const std::vector<Line>& lines() const { return engine_.lines; }

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return std::numeric_limits<int>::max();
            default:
                return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            QPainter* p = painter();
            lines.push_back({item.text(), item.font(), at, p->worldTransform(),
                             p->hasClipping() ? p->clipBoundingRect() : QRectF()});
        }
        Type type() const override { return QPaintEngine::User; }
        std::vector<Line> lines;
    };
    QSize size_;
    mutable Engine engine_;
};

// The game screen's label whose box `clip` is, named by its twips: the same in
// either direction, though right to left the box lies elsewhere.
QString LabelPlace(GameView* view, const QRectF& clip) {
    const frmGame& g = static_cast<GameWindow*>(view->window())->game();
    const Scale scale = view->sceneScale();
    const QTransform device = DeviceTransform(view);
    for (const ControlRef& control : g.StackingOrder()) {
        const auto* label = std::get_if<const Label*>(&control);
        if (label && scale.snapped(**label, device).toAlignedRect() == clip.toAlignedRect())
            return QString("view %1,%2 %3x%4")
                .arg((*label)->Left)
                .arg((*label)->Top)
                .arg((*label)->Width)
                .arg((*label)->Height);
    }
    return QString("view box %1,%2").arg(clip.x()).arg(clip.y());
}

// The game screen's painted labels fit their boxes: each line of text, painted
// again as the view painted it but without the clip that keeps it to its label,
// has every pixel inside that label's box. A text too large for its box would be
// cut there, out of sight of a test that only looks inside the box.
// Each line's size is told to `seen` with the label box it is in.
void ExpectEveryLineInsideItsBox(
    GameView* view, const std::string& language,
    const std::function<void(const QString& box, const QString& text, int pixels)>& seen) {
    const qreal ratio = view->devicePixelRatioF();
    const TextRecording recording(view);
    int lines = 0;
    for (const TextRecording::Line& line : recording.lines()) {
        if (line.text.trimmed().isEmpty()) continue;
        ++lines;
        seen(LabelPlace(view, line.clip), line.text, line.font.pixelSize());
        const std::string where = language + " \"" + line.text.toStdString() + "\"";
        ASSERT_FALSE(line.clip.isEmpty()) << where << ": no label box to keep it in";
        QImage alone(view->size() * ratio, QImage::Format_RGB32);
        alone.setDevicePixelRatio(ratio);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setWorldTransform(line.transform);
        painter.setFont(line.font);
        painter.setPen(Qt::black);
        painter.drawText(line.at, line.text);
        painter.end();
        QRect ink;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (alone.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
        // The box in device pixels, and one more around it: a text drawn from the very
        // edge of its box, as a left-aligned label's is, puts the tip of a V or a T
        // (a glyph that reaches back past its start) one device pixel beyond it.
        // A text that does not fit runs further.
        const QRectF box = line.transform.mapRect(line.clip);
        const QRect boxPixels = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
        EXPECT_TRUE(boxPixels.adjusted(-1, -1, 1, 1).contains(ink))
            << where << " in " << line.font.family().toStdString() << " " << line.font.pixelSize()
            << " px: ink (" << ink.x() << ", " << ink.y() << ") " << ink.width() << " x " << ink.height()
            << " outside its box (" << boxPixels.x() << ", " << boxPixels.y() << ") " << boxPixels.width()
            << " x " << boxPixels.height();
    }
    EXPECT_GT(lines, 0) << language << ": the view painted no text";
}

// Whether `text` fits `room` in `font` with `flags`.
bool Fits(const QFont& font, const QString& text, const QSize& room, int flags) {
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The named controls of `window`, by window and name.
std::map<QString, const QWidget*> NamedControls(const QWidget* window) {
    std::map<QString, const QWidget*> controls;
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
            controls[window->objectName() + "." + control->objectName()] = control;
    return controls;
}

// No control of `window` lies over another of its frame, or reaches out of its
// frame, where at its English place (in `english`) it does not: a text that grew
// its box took only free room.
void ExpectNothingOverAnother(const QWidget* window, const std::map<QString, QRect>& english,
                              const QString& language) {
    const std::map<QString, const QWidget*> controls = NamedControls(window);
    for (auto a = controls.begin(); a != controls.end(); ++a) {
        const auto laidOut = english.find(a->first);
        if (laidOut == english.end()) continue;
        const QWidget* frame = a->second->parentWidget();
        const std::string where = (language + " " + a->first).toStdString();
        if (frame->rect().contains(laidOut->second)) {
            EXPECT_TRUE(frame->rect().contains(a->second->geometry())) << where << " out of its frame";
        }
        for (auto b = std::next(a); b != controls.end(); ++b) {
            const auto otherLaidOut = english.find(b->first);
            if (b->second->parentWidget() != frame || otherLaidOut == english.end() ||
                laidOut->second.intersects(otherLaidOut->second))
                continue;
            EXPECT_FALSE(a->second->geometry().intersects(b->second->geometry()))
                << where << " over " << b->first.toStdString();
        }
    }
}

// In every language, every text fits its control at no less than the legible size:
// neither cut nor over another control, where an option button grew for it. English
// is the layout's own: its texts are held to fitting only.
// With CRUMBLETON_TEXT_SIZES set it prints the smallest text size each language
// reaches, in logical pixels, beside the size that text's place has in English.
TEST(TranslationFitTest, EveryTextFitsItsControlLegibly) {
    QStringList languages = kLanguages;
    languages.prepend("en");
    std::map<QString, int> english;  // each place's text size in English
    std::map<QString, QRect> englishPlaces;
    struct Smallest {
        int pixels = std::numeric_limits<int>::max();
        QString place, text;
    };
    // The smallest size, and the text shrunk the most against its place's English size.
    std::vector<std::pair<QString, std::pair<Smallest, Smallest>>> table;
    for (const QString& name : languages) {
        std::optional<Language> language;
        if (name != "en") language.emplace(name);
        Smallest smallest, shrunk;
        double least = 1;
        const auto seen = [&](const QString& place, const QString& text, int pixels) {
            if (name == "en") english.emplace(place, pixels);
            if (pixels < smallest.pixels) smallest = {pixels, place, text};
            const auto laidOut = english.find(place);
            if (laidOut != english.end() && pixels < least * laidOut->second) {
                least = double(pixels) / laidOut->second;
                shrunk = {pixels, place, text};
            }
        };
        AllWindows all;
        for (QWidget* window : all.windows()) {
            // Each window at its laid-out size on the test's large desktop.
            const int legible = LegiblePixels(Scale());
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control) &&
                    !qobject_cast<QGroupBox*>(control))
                    continue;
                const QString text = ShownText(control);
                if (text.isEmpty()) continue;
                seen(window->objectName() + "." + control->objectName(), text, control->font().pixelSize());
                const std::string where = (name + " " + window->objectName() + "." + control->objectName() +
                                           ": \"" + text + "\" in " + control->font().family())
                                              .toStdString();
                EXPECT_TRUE(Fits(control->font(), text, TextRoom(control), TextFlags(control)))
                    << where << " at " << control->font().pixelSize() << " px";
                if (language) {
                    EXPECT_GE(control->font().pixelSize(), legible) << where;
                }
            }
            if (!language) {
                for (const auto& [place, control] : NamedControls(window))
                    englishPlaces[place] = control->geometry();
            }
            ExpectNothingOverAnother(window, englishPlaces, name);
        }

        // The game screen's painted labels, at the laid-out size, the hidden one shown.
        frmGame& g = all.navigator.gameWindow()->game();
        g.lblTimer.Visible = true;
        ExpectEveryLineInsideItsBox(all.navigator.gameWindow()->view(), name.toStdString(), seen);
        table.emplace_back(name, std::pair(smallest, shrunk));
        // The pause's two lines across the field.
        const Scale laidOut;
        const int field = laidOut.rect(0, 0, g.shpField.Width, 0).width();
        QFont pause = laidOut.font({"MS Sans Serif", 24, true, false});
        EXPECT_LE(QFontMetrics(pause).horizontalAdvance(QCoreApplication::translate("GameWindow", "Paused")),
                  field);
        pause.setPixelSize(pause.pixelSize() / 2);
        pause.setBold(false);
        EXPECT_LE(QFontMetrics(pause).horizontalAdvance(
                      QCoreApplication::translate("GameWindow", "P, Pause or Space to play on")),
                  field)
            << name.toStdString();
    }
    if (!qEnvironmentVariableIsSet("CRUMBLETON_TEXT_SIZES")) return;
    // Sizes in logical pixels; a place's English size follows the slash.
    std::printf("Text sizes at scale %g: the smallest, and the text shrunk the most\n",
                QGuiApplication::primaryScreen()->devicePixelRatio());
    const auto row = [&](const Smallest& s) {
        const auto laidOut = english.find(s.place);
        return QString("%1/%2 px \"%3\" (%4)")
            .arg(s.pixels)
            .arg(laidOut == english.end() ? QString("?") : QString::number(laidOut->second))
            .arg(s.text.simplified(), s.place);
    };
    for (const auto& [name, sizes] : table)
        std::printf("%-6s %-60s %s\n", qPrintable(name), qPrintable(row(sizes.first)),
                    sizes.second.text.isEmpty() ? "none shrunk" : qPrintable(row(sizes.second)));
}

// Where `box` (twips of the game screen) is drawn right to left: mirrored across
// the window, or, inside the field, moved with the field.
QRectF MirroredTwips(const frmGame& g, const QRectF& box) {
    const float fieldRight = g.shpField.Left + g.shpField.Width;
    const double left = box.left() < fieldRight ? box.left() + g.ClientWidth - fieldRight - g.shpField.Left
                                                : g.ClientWidth - box.right();
    return QRectF(left, box.top(), box.width(), box.height());
}

template <typename Control>
QRectF Twips(const Control& c) {
    return QRectF(c.Left, c.Top, c.Width, c.Height);
}

QImage Region(const QImage& grab, const QRectF& twips) {
    return testing::Region(grab, float(twips.x()), float(twips.y()), float(twips.width()),
                           float(twips.height()));
}

// The ink's horizontal extent in `image`: the columns with a pixel unlike its corner.
std::pair<int, int> InkColumns(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) first = std::min(first, x), last = std::max(last, x);
    return {first, last};
}

// Right to left, every window is laid out mirrored and every text reads from the
// right, but the playing field, its paddles and the picture of the arrow keys are
// drawn as they are, and Left still moves the paddles left.
TEST(PseudoLanguageTest, RightToLeftMirrorsTheWindowsButNotTheFieldOrTheKeys) {
    // What English shows, taken before the language changes: a change of direction
    // reaches every window already open.
    std::map<QString, QRect> englishPlaces;
    std::map<QString, QImage> englishPictures;
    QImage englishView;
    const auto hideWhatDiffers = [](GameWindow* game) {
        // The power-up is chosen at random, and the start message is text.
        frmGame& g = game->game();
        for (Image* image : {&g.imgLive, &g.imgBananna, &g.imgshield}) image->Visible = false;
        g.lblMessage.Visible = false;
        return Grab(game->view());
    };
    {
        AllWindows english;
        for (QWidget* window : english.windows())
            for (QWidget* control : window->findChildren<QWidget*>())
                if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
                    englishPlaces[window->objectName() + "." + control->objectName()] = control->geometry();
        for (const char* picture : {"Image1", "Image5"})
            englishPictures[picture] =
                Grab(testing::Control<QWidget>(english.navigator.instructionsWindow(), picture));
        englishView = hideWhatDiffers(english.navigator.gameWindow());
    }

    Language language(new PseudoTranslator(Qt::RightToLeft));
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    AllWindows all;
    for (const auto& [where, text] : WidgetTexts(all)) {
        if (text.isEmpty()) continue;
        EXPECT_TRUE(PseudoTranslator::Marked(text)) << where.toStdString() << ": " << text.toStdString();
    }
    // Nothing cut where the painted texts moved: each line inside its label's box.
    all.navigator.gameWindow()->game().lblTimer.Visible = true;
    ExpectEveryLineInsideItsBox(all.navigator.gameWindow()->view(), "right to left",
                                [](const QString&, const QString&, int) {});
    all.navigator.gameWindow()->game().lblTimer.Visible = false;

    // Each control of the three laid-out windows in the mirror image of its English
    // place, across its frame or its window; an option button whose marked text
    // is longer may have grown, to the left.
    int placed = 0;
    for (QWidget* window : all.windows()) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const auto english = englishPlaces.find(window->objectName() + "." + control->objectName());
            if (english == englishPlaces.end() || dynamic_cast<GameView*>(control)) continue;
            ++placed;
            const QRect mirrored =
                QStyle::visualRect(Qt::RightToLeft, control->parentWidget()->rect(), english->second);
            QRect ungrown = control->geometry();
            if (qobject_cast<QRadioButton*>(control))
                ungrown.setLeft(std::max(ungrown.left(), mirrored.left()));
            EXPECT_EQ(ungrown, mirrored) << english->first.toStdString();
        }
    }
    EXPECT_GT(placed, 40);

    // Their pictures, the arrow keys among them, are not mirrored.
    for (const auto& [name, picture] : englishPictures)
        EXPECT_TRUE(Grab(testing::Control<QWidget>(all.navigator.instructionsWindow(), name.toUtf8())) ==
                    picture)
            << name.toStdString();

    // A text shorter than its label stands at the label's right.
    auto* howTo = testing::Control<QLabel>(all.navigator.instructionsWindow(), "lblHowTo1");
    howTo->setText(QString(QChar(0x5d0)));
    const auto [howToFirst, howToLast] = InkColumns(Grab(howTo));
    EXPECT_LT(howTo->width() - 1 - howToLast, howToFirst) << "the instructions' text";

    // The game screen: the field drawn as in English, where mirroring puts it; the
    // panel mirrored, its legend's pictures as in English.
    GameWindow* game = all.navigator.gameWindow();
    frmGame& g = game->game();
    const QImage view = hideWhatDiffers(game);
    EXPECT_TRUE(Region(view, MirroredTwips(g, Twips(g.shpField))) == Region(englishView, Twips(g.shpField)))
        << "the field as in English, where mirroring puts it";
    EXPECT_FALSE(Region(view, Twips(g.shpField)) == Region(englishView, Twips(g.shpField)))
        << "the field still at its English place";
    for (const Image* picture : {&g.Image1, &g.Image2, &g.Image3})
        EXPECT_TRUE(Region(view, MirroredTwips(g, Twips(*picture))) == Region(englishView, Twips(*picture)))
            << "a legend's picture at " << picture->Top;
    // The panel's labels name their boxes from the right.
    EXPECT_GT(MirroredTwips(g, Twips(g.lblLivesF)).left(), MirroredTwips(g, Twips(g.lblLives)).right());
    g.lblLivesF.Caption = "1";
    const auto [livesFirst, livesLast] =
        InkColumns(Region(Grab(game->view()), MirroredTwips(g, Twips(g.lblLivesF))));
    EXPECT_LT(g.lblLivesF.Width / kTwipsPerPixel - 1 - livesLast, livesFirst) << "the lives' label";

    // Left moves the paddles left on the screen, as the model has them go.
    game->game().Timer1_Timer();
    const auto paddleLeftEdge = [&] {
        const QImage shown = Grab(game->view());
        const QColor fill = ToQColor(g.shpPaddle[0].FillColor, game->view()->palette());
        const int y =
            int((g.shpPaddle[0].Top + g.shpPaddle[0].Height / 2) / kTwipsPerPixel * shown.devicePixelRatio());
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == fill) return x;
        return -1;
    };
    const int before = paddleLeftEdge();
    ASSERT_GE(before, 0);
    QTest::keyPress(game, Qt::Key_Left);
    game->game().Timer1_Timer();
    QTest::keyRelease(game, Qt::Key_Left);
    EXPECT_EQ(g.shpPaddle[0].Left, 3360 - 105);
    EXPECT_EQ(paddleLeftEdge(), before - int(105 / kTwipsPerPixel * view.devicePixelRatio()));
}

// Right to left, the Latin key names in a text read from the right as the words
// around them do, and each is still written left to right ("Alt+V", not "V+Alt"):
// where the neutral signs between them would run them together, a direction mark
// keeps them apart.
TEST(RightToLeftTextTest, LatinKeyNamesKeepTheirOrder) {
    const QRegularExpression keyName(QString::fromUtf8("[\\p{Latin}\\d←→]+(\\+[\\p{Latin}\\d←→]+)*"));
    for (const QString language : {"ar", "he"}) {
        QFile file(kTranslationDir + "/crumbleton_" + language + ".ts");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
        QXmlStreamReader xml(&file);
        int names = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"translation") continue;
            const QString text = xml.readElementText();
            if (text == QLatin1String("RTL")) continue;
            QTextLayout layout(text, QGuiApplication::font());
            QTextOption option;
            option.setTextDirection(Qt::RightToLeft);
            layout.setTextOption(option);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const auto centre = [&](qsizetype i) {
                QRectF glyphs;
                for (const QGlyphRun& run : layout.glyphRuns(int(i), 1)) glyphs |= run.boundingRect();
                return glyphs.center().x();
            };
            std::optional<qreal> leftOfPrevious;
            for (auto match = keyName.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch name = match.next();
                const std::string where =
                    (language + " \"" + text + "\": \"" + name.captured() + "\"").toStdString();
                ++names;
                qreal left = std::numeric_limits<qreal>::max(), right = std::numeric_limits<qreal>::lowest();
                for (qsizetype i = name.capturedStart(); i < name.capturedEnd(); ++i) {
                    const qreal x = centre(i);
                    EXPECT_GT(x, right) << where << " is written left to right";
                    left = std::min(left, x), right = std::max(right, x);
                }
                if (leftOfPrevious) {
                    EXPECT_LT(right, *leftOfPrevious) << where << " comes after the one before";
                }
                leftOfPrevious = left;
            }
        }
        EXPECT_GT(names, 0) << language.toStdString();
    }
}

}  // namespace
}  // namespace crumbleton
