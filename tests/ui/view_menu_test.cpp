// The game window's menus and its own commands: the View menu shows each command
// with its key and does what the key does; the menus take the keyboard as in every
// Qt program, in every language; --help, the README and the manual page name every
// command.

#include <gtest/gtest.h>

#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <map>

#include "command_line.h"
#include "language.h"
#include "window_commands.h"
#include "window_helpers.h"

namespace crumbleton {
namespace {

using testing::Grab;

bool On(GameWindow* window, const WindowCommandEntry& entry) { return (window->*entry.isOn)(); }

// Full screen is the window system's to grant, in its time; the rest is at once.
bool Becomes(GameWindow* window, const WindowCommandEntry& entry, bool on) {
    return testing::SpinUntil([&] { return On(window, entry) == on; });
}

QAction* Entry(GameWindow* window, const WindowCommandEntry& entry) {
    const QString text = QCoreApplication::translate("GameWindow", entry.menuEntry);
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == text) return item;
    ADD_FAILURE() << "no menu entry " << text.toStdString();
    return nullptr;
}

// The access key of a menu's or an entry's text: the key Alt goes with, upper case.
int AccessKey(const QString& text) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

// A key of any alphabet typed on `widget`, as a keyboard of that alphabet gives it.
void TypeKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(key), QString(QChar(key)).toLower(), modifiers);
}

class ViewMenuTest : public testing::GameScreenTest {
protected:
    ViewMenuTest() { ticking = false; }
    void SetUp() override {
        GameScreenTest::SetUp();
        // Window shortcuts and the menu bar's access keys act in the active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QMenu* menu(int index) const { return window->menuBar()->actions().at(index)->menu(); }
};

TEST_F(ViewMenuTest, EachEntryShowsItsKeyAndDoesWhatTheKeyDoes) {
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[1]->text(), "&View");
    EXPECT_EQ(menus[1]->menu()->actions().size(), std::ssize(WindowCommands()) + std::ssize(WindowChoices()));
    for (const WindowCommandEntry& entry : WindowCommands()) {
        SCOPED_TRACE(entry.menuEntry);
        QAction* action = Entry(window, entry);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(entry.toggleKeys.front()));
        // Sound is on at every start, the rest off.
        const bool startsOn = entry.set == &GameWindow::setSound;
        ASSERT_TRUE(Becomes(window, entry, startsOn));
        if (startsOn) action->trigger();
        ASSERT_TRUE(Becomes(window, entry, false));

        // The menu switches it on and the key off, and the other way round; the
        // entry's check follows either.
        action->trigger();
        EXPECT_TRUE(Becomes(window, entry, true));
        EXPECT_TRUE(action->isChecked());
        for (Qt::Key key : entry.toggleKeys) {
            const std::string name = QKeySequence(key).toString().toStdString();
            QTest::keyClick(window, key);
            EXPECT_TRUE(Becomes(window, entry, false)) << name;
            EXPECT_FALSE(action->isChecked());
            QTest::keyClick(window, key);
            EXPECT_TRUE(Becomes(window, entry, true)) << name;
            EXPECT_TRUE(action->isChecked());
        }
        action->trigger();
        EXPECT_TRUE(Becomes(window, entry, false));
        EXPECT_FALSE(action->isChecked());

        // The key that only ends it: not the command while off (Space serves
        // instead), the end while on.
        if (entry.offKey != Qt::Key_unknown) {
            QTest::keyClick(window, entry.offKey);
            EXPECT_TRUE(Becomes(window, entry, false));
            action->trigger();
            ASSERT_TRUE(Becomes(window, entry, true));
            QTest::keyClick(window, entry.offKey);
            EXPECT_TRUE(Becomes(window, entry, false));
        }
        // With Ctrl, the key is another.
        QTest::keyClick(window, entry.toggleKeys.front(), Qt::ControlModifier);
        EXPECT_TRUE(Becomes(window, entry, false));
    }
}

// Left and Right move between the menus, Escape closes them, and none of these
// reaches the game: the rally waits, paused or not, as the menu is read.
TEST_F(ViewMenuTest, TheOpenMenusTakeTheKeyboardAsInEveryQtProgram) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "mid-rally");
        frmGame& g = game();
        QTest::keyClick(window, Qt::Key_Space);
        ASSERT_NE(g.BallSpeedY, 0);
        // An arrow held as the menu opens and let go in it.
        QTest::keyPress(window, Qt::Key_Left);
        window->setPaused(paused);
        const float ballLeft = g.shpBall.Left, paddleLeft = g.shpPaddle[0].Left;

        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu(0); }));
        const struct {
            Qt::Key key;
            QMenu* opens;
        } steps[] = {{Qt::Key_Right, menu(1)},
                     {Qt::Key_Right, menu(0)},
                     {Qt::Key_Left, menu(1)},
                     {Qt::Key_Left, menu(0)}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::activePopupWidget(), step.key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == step.opens; }))
                << QKeySequence(step.key).toString().toStdString();
        }
        QTest::keyRelease(QApplication::activePopupWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        // Escape leaves the menu bar too, and with it the keyboard to the game.
        if (QApplication::focusWidget() == window->menuBar())
            QTest::keyClick(window->menuBar(), Qt::Key_Escape);
        EXPECT_EQ(window->paused(), paused);
        EXPECT_FALSE(window->isFullScreen());
        EXPECT_EQ(g.shpBall.Left, ballLeft);
        EXPECT_EQ(g.shpPaddle[0].Left, paddleLeft);
        EXPECT_EQ(g.PaddleSpeed, 0) << "the paddles drift with no key held";

        // Closed, the arrows are the game's again.
        window->setPaused(false);
        QTest::keyPress(window, Qt::Key_Left);
        EXPECT_LT(g.PaddleSpeed, 0);
        QTest::keyRelease(window, Qt::Key_Left);
        EXPECT_EQ(g.PaddleSpeed, 0);
        g.BallSpeedX = g.BallSpeedY = 0;
    }
}

// A command's key while a menu is open is the menu's: the command waits until the
// menu is closed, and the menu stays by its menu bar.
TEST_F(ViewMenuTest, ACommandKeyWithAMenuOpenLeavesTheMenuWhereItIs) {
    for (int index : {0, 1}) {
        QMenu* open = menu(index);
        SCOPED_TRACE(open->title().toStdString());
        window->menuBar()->setActiveAction(open->menuAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == open; }));
        const QPoint at = open->pos();
        for (Qt::Key key : {Qt::Key_F11, Qt::Key_Pause}) {
            QTest::keyClick(open, key);
            EXPECT_FALSE(window->isFullScreen());
            EXPECT_FALSE(window->paused());
        }
        EXPECT_TRUE(open->isVisible());
        EXPECT_EQ(open->pos(), at);
        open->close();
    }
}

// Every menu and every entry can be reached from the keyboard in every language:
// no two share an access key, and the key of a View entry chooses that entry.
TEST(MenuAccessKeysTest, EveryMenuAndEntryHasItsOwnAccessKeyInEveryLanguage) {
    QStringList languages = GameLanguages();
    languages.prepend(QString());
    ASSERT_GT(languages.size(), 1);
    for (const QString& language : languages) {
        SCOPED_TRACE(language.isEmpty() ? "English" : language.toStdString());
        QTranslator translator;
        if (!language.isEmpty()) {
            ASSERT_TRUE(translator.load("crumbleton_" + language, ":/i18n"));
            QCoreApplication::installTranslator(&translator);
        }
        {
            Navigator navigator;
            navigator.Show(Screen::Game);
            GameWindow* window = navigator.gameWindow();
            window->stopTicking();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            const auto unique = [](const QList<QAction*>& actions) {
                std::map<int, QString> seen;
                for (QAction* action : actions) {
                    const int key = AccessKey(action->text());
                    EXPECT_NE(key, 0) << "no access key: " << action->text().toStdString();
                    const auto [it, fresh] = seen.emplace(key, action->text());
                    EXPECT_TRUE(fresh) << action->text().toStdString() << " and " << it->second.toStdString();
                }
            };
            unique(window->menuBar()->actions());
            for (QAction* menu : window->menuBar()->actions()) unique(menu->menu()->actions());

            // Opened by its access key, the View menu chooses each entry by its own.
            QMenu* view = window->menuBar()->actions().at(1)->menu();
            for (const WindowCommandEntry& entry : WindowCommands()) {
                QAction* action = Entry(window, entry);
                ASSERT_NE(action, nullptr);
                SCOPED_TRACE(action->text().toStdString());
                TypeKey(window, AccessKey(view->title()), Qt::AltModifier);
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == view; }));
                QSignalSpy chosen(action, &QAction::triggered);
                const bool wasOn = On(window, entry);
                TypeKey(view, AccessKey(action->text()));
                EXPECT_EQ(chosen.count(), 1);
                EXPECT_TRUE(Becomes(window, entry, !wasOn));
                (window->*entry.set)(wasOn);
                ASSERT_TRUE(Becomes(window, entry, wasOn));
                while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// The lines of a text from the one matching `from` up to the next matching `to`.
QString Section(const QString& text, const QString& from, const QString& to) {
    const qsizetype start = text.indexOf(QRegularExpression(from, QRegularExpression::MultilineOption));
    EXPECT_GE(start, 0) << from.toStdString();
    const qsizetype end =
        text.indexOf(QRegularExpression(to, QRegularExpression::MultilineOption), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(CommandDocsTest, HelpTheReadmeTheManualPageAndThePauseHintNameEveryCommand) {
    const QString root = CRUMBLETON_UI_TEST_DIR "/../..";
    const QString readme = Section(Read(root + "/README.md"), "^## How to play", "^## ");
    const QString manual =
        Section(Read(root + "/packaging/crumbleton.6.in"), "^\\.SH KEYS", "^\\.SH (?!KEYS)");
    const Launch launch = CheckLaunch(
        {"crumbleton", "--help"}, [](std::string_view) { return std::nullopt; }, "");
    const QString help = QString::fromStdString(launch.output);
    // The menu that holds the commands, and how to open it.
    const QString viewMenu = QString("&View").remove('&');
    EXPECT_TRUE(help.contains(viewMenu + " menu")) << launch.output;
    EXPECT_TRUE(help.contains("Alt+V")) << launch.output;
    EXPECT_TRUE(readme.contains(viewMenu + " menu"));
    EXPECT_TRUE(readme.contains("<kbd>Alt</kbd>+<kbd>V</kbd>"));
    EXPECT_TRUE(manual.contains("Alt+V"));
    for (const WindowCommandEntry& entry : WindowCommands()) {
        QList<Qt::Key> keys(entry.toggleKeys.begin(), entry.toggleKeys.end());
        if (entry.offKey != Qt::Key_unknown) keys << entry.offKey;
        for (Qt::Key key : keys) {
            const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
            const QRegularExpression word("\\b" + name + "\\b");
            EXPECT_TRUE(readme.contains("<kbd>" + name + "</kbd>")) << "README: " << name.toStdString();
            EXPECT_TRUE(manual.contains(
                QRegularExpression("^\\.B[IR]? .*\\b" + name + "\\b", QRegularExpression::MultilineOption)))
                << "manual: " << name.toStdString();
            EXPECT_TRUE(help.contains(word)) << "--help: " << name.toStdString();
        }
        if (entry.isOn == &GameWindow::paused) {
            for (Qt::Key key : keys)
                EXPECT_TRUE(PauseHint().contains(QKeySequence(key).toString(QKeySequence::PortableText)))
                    << "the pause's hint: " << QKeySequence(key).toString().toStdString();
        }
        const QString menuEntry = QString(entry.menuEntry).remove('&');
        EXPECT_TRUE(readme.contains("*" + menuEntry + "*")) << "README: " << menuEntry.toStdString();
        EXPECT_TRUE(manual.contains(menuEntry)) << "manual: " << menuEntry.toStdString();
        EXPECT_TRUE(help.contains(menuEntry)) << "--help: " << menuEntry.toStdString();
    }
    for (const WindowChoiceEntry& entry : WindowChoices()) {
        const QString name = QKeySequence(entry.stepKey).toString(QKeySequence::PortableText);
        EXPECT_TRUE(readme.contains("<kbd>" + name + "</kbd>")) << "README: " << name.toStdString();
        EXPECT_TRUE(manual.contains(
            QRegularExpression("^\\.B[IR]? .*\\b" + name + "\\b", QRegularExpression::MultilineOption)))
            << "manual: " << name.toStdString();
        EXPECT_TRUE(help.contains(QRegularExpression("\\b" + name + "\\b")))
            << "--help: " << name.toStdString();
        QStringList texts{QString(entry.menuEntry).remove('&')};
        for (const char* value : entry.values) texts << QString(value).remove('&');
        for (const QString& text : texts) {
            EXPECT_TRUE(readme.contains(text)) << "README: " << text.toStdString();
            EXPECT_TRUE(manual.contains(text)) << "manual: " << text.toStdString();
            EXPECT_TRUE(help.contains(text)) << "--help: " << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace crumbleton
