// What a screen reader finds: every window and control named for what it is, the
// game's state as objects with text, and the events that announce a change, raised
// once per change and never on a tick that changes nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

#include "all_windows.h"
#include "field_accessibility.h"
#include "layout.h"
#include "window_helpers.h"

namespace crumbleton {
namespace {

using testing::AllWindows;
using testing::MessageCloser;
using ::testing::UnorderedElementsAre;

// The interfaces under `root`, depth first, `root` included.
std::vector<QAccessibleInterface*> Tree(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> all{root};
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        EXPECT_NE(child, nullptr) << root->text(QAccessible::Name).toStdString() << " child " << i;
        if (child == nullptr) continue;
        EXPECT_EQ(child->parent(), root) << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(root->indexOfChild(child), i);
        for (QAccessibleInterface* below : Tree(child)) all.push_back(below);
    }
    return all;
}

std::vector<QAccessibleInterface*> WithRole(QAccessibleInterface* root, QAccessible::Role role) {
    std::vector<QAccessibleInterface*> found;
    for (QAccessibleInterface* i : Tree(root))
        if (i->role() == role) found.push_back(i);
    return found;
}

QString Name(QAccessibleInterface* i) { return i->text(QAccessible::Name); }

TEST(AccessibleTreeTest, EveryWindowSaysWhichScreenItIsAndKeepsItsTitle) {
    AllWindows all;
    const Navigator& n = all.navigator;
    const std::pair<QWidget*, QString> cases[] = {
        {n.startWindow(), "Crumbleton Start Menu"},
        {n.instructionsWindow(), "Crumbleton Instructions"},
        {n.colourWindow(), "Crumbleton Colour Options"},
        {n.gameWindow(), "Crumbleton Game"},
    };
    for (const auto& [window, name] : cases) {
        EXPECT_EQ(Name(QAccessible::queryAccessibleInterface(window)), name);
        EXPECT_THAT(window->windowTitle().toStdString(), ::testing::StartsWith("Crumbleton"));
    }
}

TEST(AccessibleTreeTest, EveryControlIsNamedForWhatItDoes) {
    AllWindows all;
    const Navigator& n = all.navigator;
    // Whatever a player may reach or read has a name, in every window (the field's
    // things have words only while on view: the field's own tests hold those).
    for (QWidget* window :
         std::vector<QWidget*>{n.startWindow(), n.instructionsWindow(), n.colourWindow(), n.gameWindow()}) {
        for (QAccessibleInterface* i : Tree(QAccessible::queryAccessibleInterface(window))) {
            if (qobject_cast<FieldItem*>(i->object()) != nullptr) continue;
            switch (i->role()) {
                case QAccessible::CheckBox:
                case QAccessible::PushButton:
                case QAccessible::RadioButton:
                case QAccessible::Grouping:
                case QAccessible::Graphic:
                case QAccessible::StaticText:
                case QAccessible::MenuItem:
                case QAccessible::Canvas:
                    EXPECT_FALSE(Name(i).trimmed().isEmpty())
                        << window->objectName().toStdString() << ": role " << i->role();
                    break;
                default:
                    break;
            }
        }
    }

    // The colour groups by what they colour, and each colour by its group: three
    // groups offer "Pink".
    QAccessibleInterface* colours = QAccessible::queryAccessibleInterface(n.colourWindow());
    std::vector<QString> groups;
    std::map<QString, QStringList> coloursByGroup;
    for (QAccessibleInterface* group : WithRole(colours, QAccessible::Grouping)) {
        groups.push_back(Name(group));
        for (int c = 0; c < group->childCount(); ++c) {
            QAccessibleInterface* option = group->child(c);
            if (option->role() != QAccessible::RadioButton) continue;
            // A screen reader names the group as the focus enters it: the option
            // does not say it again.
            EXPECT_FALSE(option->text(QAccessible::Description).contains(Name(group)))
                << Name(option).toStdString();
            coloursByGroup[Name(group)] << Name(option);
        }
    }
    EXPECT_THAT(groups, UnorderedElementsAre("Colours", "Ball Colour", "Paddle Colour", "Background Colour"));
    EXPECT_EQ(coloursByGroup["Ball Colour"].count("Pink"), 1);
    EXPECT_EQ(coloursByGroup["Paddle Colour"].count("Pink"), 1);
    EXPECT_EQ(coloursByGroup["Background Colour"].count("Pink"), 1);

    // The instructions' pictures are pictures of what they show.
    QStringList pictures;
    for (QAccessibleInterface* i :
         WithRole(QAccessible::queryAccessibleInterface(n.instructionsWindow()), QAccessible::Graphic))
        pictures << Name(i);
    EXPECT_THAT(pictures,
                UnorderedElementsAre(
                    "The left and right arrow keys",
                    "The ball leaving the field past the bottom paddle, an arrow pointing down at it",
                    "A compact disc", "A banana", "A burning match"));

    // The View menu's entries switch things on and off: each a check box, with its
    // key, whose state follows the window's.
    auto* game = static_cast<GameWindow*>(n.gameWindow());
    game->setBrickMarks(true);
    std::map<QString, bool> toggles;
    for (QAccessibleInterface* i :
         WithRole(QAccessible::queryAccessibleInterface(game), QAccessible::CheckBox)) {
        EXPECT_TRUE(i->state().checkable);
        toggles[Name(i) + " " + i->text(QAccessible::Accelerator)] = i->state().checked;
    }
    EXPECT_EQ(toggles, (std::map<QString, bool>{{"Pause P", false},
                                                {"Full Screen F11", false},
                                                {"Brick Strength Marks B", true},
                                                {"Sound S", true},
                                                {"Audio Guidance G", false}}));
    game->setBrickMarks(false);
}

// What a screen reader is told of the field, event by event.
struct Seen {
    QAccessible::Event type;
    QString object, name;
    bool operator==(const Seen&) const = default;
};

class FieldAccessibilityTest : public testing::GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        window->accessibility().setEventObserver([this](QAccessibleEvent* event) {
            sinceTick.push_back(
                {event->type(), event->object()->objectName(), Name(event->accessibleInterface())});
        });
        window->setTickObserver([this] { perTick.push_back(std::exchange(sinceTick, {})); });
    }

    QAccessibleInterface* field() const { return QAccessible::queryAccessibleInterface(window->view()); }
    // The field's objects by their object names, with their words.
    std::map<QString, QString> items() const {
        std::map<QString, QString> all;
        QAccessibleInterface* f = field();
        for (int i = 0; i < f->childCount(); ++i)
            all[f->child(i)->object()->objectName()] = Name(f->child(i));
        return all;
    }
    // Ticks until `done` holds, then `after` more.
    void TickUntil(const std::function<bool()>& done, int after = 0) {
        sinceTick.clear();
        perTick.clear();
        ASSERT_TRUE(testing::SpinUntil(done));
        const std::size_t ticks = perTick.size() + after;
        ASSERT_TRUE(testing::SpinUntil([&] { return perTick.size() >= ticks; }));
    }
    // Every event of every tick since the last TickUntil, and those since the last
    // tick, with how many ticks raised any.
    std::vector<Seen> Raised(int* ticksWithEvents = nullptr) const {
        std::vector<Seen> all;
        int with = 0;
        for (const auto& tick : perTick) {
            with += !tick.empty();
            all.insert(all.end(), tick.begin(), tick.end());
        }
        all.insert(all.end(), sinceTick.begin(), sinceTick.end());
        if (ticksWithEvents) *ticksWithEvents = with;
        return all;
    }
    // What the notification spoke, in order: its words each time it was shown.
    static std::vector<QString> Told(const std::vector<Seen>& raised) {
        std::vector<QString> told;
        for (const Seen& seen : raised)
            if (seen.object == "notice" && seen.type == QAccessible::ObjectShow) told.push_back(seen.name);
        return told;
    }
    // How many times an object's words changed, and to what.
    static std::vector<QString> Renamed(const std::vector<Seen>& raised, const QString& object) {
        std::vector<QString> names;
        for (const Seen& seen : raised)
            if (seen.object == object && seen.type == QAccessible::NameChanged) names.push_back(seen.name);
        return names;
    }

    std::vector<Seen> sinceTick;
    std::vector<std::vector<Seen>> perTick;
};

// The game's power-up picture: the one on the waiting spot.
Image& PowerUp(frmGame& g) {
    for (Image* image : {&g.imgLive, &g.imgBananna, &g.imgshield})
        if (image->Left == kWaitingLeft) return *image;
    ADD_FAILURE() << "no power-up placed";
    return g.imgLive;
}

QString LegendName(frmGame& g, const Image& image) {
    if (&image == &g.imgLive) return "Extra Life";
    if (&image == &g.imgBananna) return "Large Paddle";
    return "Shield";
}

TEST_F(FieldAccessibilityTest, TheFieldHasTheFocusAndShowsWhatThePlayerFollows) {
    frmGame& g = game();
    ASSERT_EQ(field()->role(), QAccessible::Canvas);
    EXPECT_EQ(Name(field()), "Playing field");
    // Focused, a screen reader speaks the field's name and its keys on entering the game.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == window->view(); }));
    EXPECT_TRUE(field()->state().focused);
    EXPECT_TRUE(field()
                    ->text(QAccessible::Description)
                    .startsWith("Left and Right arrows steer both paddles; Space serves the ball. G switches "
                                "the audio guidance"));

    const QString powerUp = "Power up on the black brick: " + LegendName(g, PowerUp(g));
    // What is off view has no words, and the notification has said nothing yet.
    const std::map<QString, QString> fresh{
        {"lives", "Lives: 3"},
        {"points", "Points: 0"},
        {"countdown", ""},
        {"message", "Press SPACE To Start"},
        {"powerUp", powerUp},
        {"paused", ""},
        {"status", "Lives: 3, Points: 0, " + powerUp},
        {"notice", ""},
    };
    EXPECT_EQ(items(), fresh);
    for (int i = 0; i < field()->childCount(); ++i) {
        QAccessibleInterface* item = field()->child(i);
        const std::string name = item->object()->objectName().toStdString();
        const QAccessible::Role role = name == "status"   ? QAccessible::StatusBar
                                       : name == "notice" ? QAccessible::Notification
                                                          : QAccessible::StaticText;
        EXPECT_EQ(item->role(), role) << name;
        // A screen reader's review finds all but the notification, whose words would
        // stay there out of date.
        EXPECT_EQ(item->state().invisible, name == "notice") << name;
        // Read-only text offers nothing to do with it.
        EXPECT_EQ(item->actionInterface(), nullptr) << name;
        EXPECT_EQ(item->valueInterface(), nullptr) << name;
        // Where the field shows it, for a magnifier to follow.
        EXPECT_TRUE(window->view()->rect().contains(
            QRect(window->view()->mapFromGlobal(item->rect().topLeft()), item->rect().size())))
            << name;
    }

    // Served, paused, the large paddle's countdown running.
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_P);
    auto now = items();
    EXPECT_EQ(now["message"], "");
    EXPECT_EQ(now["paused"], "Paused");
    g.lblTimer.Visible = g.lblTime.Visible = true;
    g.lblTime.Caption = "17.35";
    QTest::keyClick(window, Qt::Key_P);
    now = items();
    EXPECT_EQ(now["countdown"], "Power Up Time: 18");
    EXPECT_EQ(now["paused"], "");
    EXPECT_EQ(now["status"], "Lives: 3, Points: 0, " + powerUp + ", Power Up Time: 18");
}

// Each change the player must hear shows the notification once, in the tick that
// makes it, with one sentence per change; the objects that hold the words change
// once each.
TEST_F(FieldAccessibilityTest, WhatHappensInPlayIsToldOnce) {
    struct Case {
        const char* name;
        std::string points;  // before the case
        std::function<void(frmGame&)> setUp;
        std::function<bool(frmGame&)> done;
        std::function<std::vector<QString>(frmGame&)> told;
    };
    frmGame& g = game();
    const Case cases[] = {
        {"a ball lost at the bottom edge, the start message shown again", "0",
         [](frmGame& g) {
             g.lblMessage.Visible = false;
             g.shpBall.Left = 1000, g.shpBall.Top = 9600;
             g.BallSpeedX = 50, g.BallSpeedY = 50;
         },
         [](frmGame& g) { return g.lblLives.Caption == "2"; },
         [](frmGame&) { return std::vector<QString>{"Ball lost, lives: 2. Press SPACE To Start"}; }},
        {"a strike that scores no thousand", "0",
         [](frmGame& g) {
             g.shpBall.Left = 500, g.shpBall.Top = 6480 + 255 + 10;
             g.BallSpeedX = 50, g.BallSpeedY = -50;
         },
         [](frmGame& g) { return g.lblPoints.Caption == "100"; },
         [](frmGame&) { return std::vector<QString>{}; }},
        {"a strike that makes the points 1000", "900",
         [](frmGame& g) {
             g.shpBall.Left = 500, g.shpBall.Top = 6480 + 255 + 10;
             g.BallSpeedX = 50, g.BallSpeedY = -50;
         },
         [](frmGame& g) { return g.lblPoints.Caption == "1000"; },
         [](frmGame&) { return std::vector<QString>{"Points: 1000"}; }},
        {"the released power-up caught by the bottom paddle", "0",
         [](frmGame& g) {
             g.Brick[kBlackBrick].Visible = false;
             Image& p = PowerUp(g);
             p.Top = g.shpPaddle[0].Top - p.Height - 10;
             g.shpPaddle[0].Left = p.Left - 500;
             (&p == &g.imgLive      ? g.LifeFalling
              : &p == &g.imgBananna ? g.BananaFalling
                                    : g.ShieldFalling) = 45;
         },
         [](frmGame& g) { return !PowerUp(g).Visible; },
         [](frmGame& g) {
             // The extra life's catch adds a life, and the large paddle's starts its countdown.
             const Image& p = PowerUp(g);
             const QString also = &p == &g.imgLive      ? ". Lives: 4"
                                  : &p == &g.imgBananna ? ". Power Up Time: 20"
                                                        : "";
             return std::vector<QString>{"Power up caught: " + LegendName(g, p) + also};
         }},
        {"the large paddle's countdown running out", "0",
         [](frmGame& g) {
             g.shpPaddle[0].Width = g.shpPaddle[1].Width = kLargePaddleWidth;
             g.lblTimer.Visible = g.lblTime.Visible = true;
             g.lblTime.Caption = "0.05";
         },
         [](frmGame& g) { return g.lblTime.Caption == "0"; },
         [](frmGame&) { return std::vector<QString>{"Power up over: Large Paddle"}; }},
        {"the strike on the last brick, which makes the points 6900 and begins the win", "6800",
         [](frmGame& g) {
             // One brick of one strike left, of the lowest row, the ball under its middle.
             Shape* last = &g.Brick[0];
             for (Shape& brick : g.Brick) {
                 if (brick.Top > last->Top) last = &brick;
                 brick.Visible = false;
             }
             last->Visible = true;
             last->FillColor = kOrange;
             g.shpBall.Left = last->Left + last->Width / 2 - g.shpBall.Width / 2;
             g.shpBall.Top = last->Top + last->Height + 10;
             g.BallSpeedX = 0, g.BallSpeedY = -50;
         },
         [](frmGame& g) { return g.lblPoints.Caption == "6900"; },
         [](frmGame&) { return std::vector<QString>{"Last brick cleared"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game, which leaves a win under way too.
        testing::ChooseMenuItem(window, "&Reset");
        // Points and a countdown given by hand are told as they appear, before the case starts.
        g.lblPoints.Caption = c.points;
        if (c.points != "0") TickUntil([] { return true; }, 1);
        c.setUp(g);
        if (g.lblTime.Visible) TickUntil([] { return true; }, 1);
        TickUntil([&] { return c.done(g); }, 5);
        const std::vector<Seen> raised = Raised();
        EXPECT_EQ(Told(raised), c.told(g));
        for (const QString object : {"lives", "points"}) {
            const std::vector<QString> renamed = Renamed(raised, object);
            EXPECT_LE(renamed.size(), 1u) << object.toStdString();
            if (!renamed.empty()) {
                EXPECT_EQ(renamed.back(), items()[object]);
            }
        }
    }
}

// The window's own commands are told as they switch, by keys or by the menu.
TEST_F(FieldAccessibilityTest, PauseAndTheViewCommandsAreTold) {
    std::vector<QString> told;
    window->accessibility().setEventObserver([&](QAccessibleEvent* event) {
        if (event->type() == QAccessible::ObjectShow && event->object()->objectName() == "notice")
            told.push_back(Name(event->accessibleInterface()));
    });
    QTest::keyClick(window, Qt::Key_P);
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_B);
    testing::ChooseMenuItem(window, "&Brick Strength Marks");
    for (Qt::Key key : {Qt::Key_S, Qt::Key_S, Qt::Key_G, Qt::Key_G, Qt::Key_D, Qt::Key_D, Qt::Key_D})
        QTest::keyClick(window, key);
    EXPECT_EQ(told, (std::vector<QString>{"Paused. P, Pause or Space to play on", "Playing",
                                          "Brick strength marks on", "Brick strength marks off", "Sound off",
                                          "Sound on", "Audio guidance on", "Audio guidance off",
                                          "Game speed 75 %", "Game speed 50 %", "Game speed 100 %"}));
    EXPECT_EQ(window->accessibility().lastTold(), "Game speed 100 %");
}

TEST_F(FieldAccessibilityTest, NothingIsToldOnTicksThatChangeNoneOfIt) {
    // The paddles and the parked ball move on every tick; none of it is told.
    QTest::keyPress(window, Qt::Key_Right);
    TickUntil([] { return true; }, 20);
    QTest::keyRelease(window, Qt::Key_Right);
    EXPECT_EQ(Raised(), std::vector<Seen>{});

    // The large paddle's countdown drops every tick: its words change by the
    // second, not the tick, and the notification says nothing of it.
    frmGame& g = game();
    g.shpPaddle[0].Width = g.shpPaddle[1].Width = kLargePaddleWidth;
    g.lblTimer.Visible = g.lblTime.Visible = true;
    g.lblTime.Caption = "18.5";
    TickUntil([] { return true; }, 1);
    TickUntil([] { return true; }, 120);
    int ticksWithEvents = 0;
    const std::vector<Seen> raised = Raised(&ticksWithEvents);
    EXPECT_THAT(Renamed(raised, "countdown"), ::testing::Contains("Power Up Time: 18"));
    EXPECT_EQ(Told(raised), std::vector<QString>{});
    EXPECT_LE(ticksWithEvents, 3) << "over 120 ticks";
}

TEST(EndOfGameMessageTest, BothMessagesAreAlertsWithTheirText) {
    Navigator navigator;
    std::vector<std::pair<QAccessible::Role, QString>> seen;
    MessageCloser closer([&] {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget());
        QString names;
        for (QAccessibleInterface* part : Tree(box)) names += Name(part) + '|';
        seen.emplace_back(box->role(), names);
    });
    navigator.ShowMessage(" Game Over!!", " You Lose!", MessageIcon::Critical);
    navigator.ShowMessage(" congratulations, You Win!!", " Winner", MessageIcon::None);
    ASSERT_EQ(seen.size(), 2u);
    const char* texts[] = {" Game Over!!", " congratulations, You Win!!"};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, QAccessible::AlertMessage);
        EXPECT_THAT(seen[i].second.toStdString(), ::testing::HasSubstr(texts[i]));
    }
}

}  // namespace
}  // namespace crumbleton
