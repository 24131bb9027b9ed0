#include "field_accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "captions.h"
#include "game_view.h"
#include "powerups/in_play.h"
#include "scale.h"
#include "shown_text.h"
#include "window_commands.h"

namespace crumbleton {

namespace {

// A thing of the field: text to read, and nothing to do with it.
class FieldItemAccessible : public QAccessibleObject {
public:
    explicit FieldItemAccessible(FieldItem* item) : QAccessibleObject(item) {}

    FieldItem* item() const { return static_cast<FieldItem*>(object()); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(item()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // A thing off view has no words, rather than being hidden: this toolkit tells a
    // screen reader when an object starts showing but never that it is visible
    // again, and the screen reader's review leaves out what it still thinks hidden.
    // The notification is always hidden: it is spoken as it shows, and what it said
    // is not to stay in the review, where it would soon be out of date.
    QString text(QAccessible::Text t) const override {
        const bool said = item()->shown || item()->role == QAccessible::Notification;
        if (t == QAccessible::Name) return said ? item()->text : QString();
        if (t == QAccessible::Description) return said ? item()->description : QString();
        return QString();
    }
    QRect rect() const override {
        const auto* view = static_cast<const QWidget*>(item()->parent());
        return QRect(view->mapToGlobal(item()->rect.topLeft()), item()->rect.size());
    }
    QAccessible::Role role() const override { return item()->role; }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto* view = static_cast<const QWidget*>(item()->parent());
        s.invisible = !view->isVisible() || item()->role == QAccessible::Notification;
        s.readOnly = true;
        return s;
    }
};

// The playing field, whose children are the things it shows.
class FieldAccessible : public QAccessibleWidget {
public:
    explicit FieldAccessible(GameView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

    int childCount() const override { return static_cast<int>(items().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<FieldItem*> all = items();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(items().indexOf(static_cast<FieldItem*>(child->object())));
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                //: What a screen reader calls the game window's playing field.
                return QCoreApplication::translate("GameWindow", "Playing field");
            case QAccessible::Description:
                //: What a screen reader says of the playing field: the keys of the game,
                //: and how the audio guidance sounds.
                return QCoreApplication::translate(
                    "GameWindow",
                    "Left and Right arrows steer both paddles; Space serves the ball. "
                    "G switches the audio guidance: a tone heard left or right as the ball is "
                    "from the paddles, higher as it nears them, with a chord when a paddle is "
                    "under it. D steps the game speed through 100, 75 and 50 %.");
            default:
                return QAccessibleWidget::text(t);
        }
    }

private:
    QList<FieldItem*> items() const { return widget()->findChildren<FieldItem*>(Qt::FindDirectChildrenOnly); }
};

// A menu with entries that switch something on or off. The toolkit's own menu
// tells such an entry's state only while it is on (this toolkit has no checkable
// state for screen readers), and finds only plain menu items among its children:
// here each entry that switches is a check box, on or off, and the menu finds it.
bool HasToggles(const QMenu* menu) {
    const QList<QAction*> actions = menu->actions();
    return std::any_of(actions.begin(), actions.end(), [](const QAction* a) { return a->isCheckable(); });
}

class ToggleMenuAccessible : public QAccessibleWidget {
public:
    explicit ToggleMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index])
                                                    : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    // The menu bar's entry that opens it.
    QAccessibleInterface* parent() const override {
        QAction* opener = menu()->menuAction();
        for (QObject* object : opener->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(object)) {
                QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
                const int index = static_cast<int>(bar->actions().indexOf(opener));
                if (barInterface != nullptr && index >= 0) return barInterface->child(index);
            }
        }
        return QAccessibleWidget::parent();
    }
};

class MenuEntryAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    MenuEntryAccessible(QMenu* menu, QAction* action) : QAccessibleObject(action), menu_(menu) {}

    QAction* action() const { return static_cast<QAction*>(object()); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString(action()->text()).remove(QRegularExpression("&(?!&)"));
        if (t == QAccessible::Accelerator) return action()->shortcut().toString(QKeySequence::NativeText);
        return QString();
    }
    QRect rect() const override {
        const QRect r = menu_->actionGeometry(action());
        return QRect(menu_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        if (action()->isSeparator()) return QAccessible::Separator;
        return action()->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.checkable = action()->isCheckable();
        s.checked = action()->isChecked();
        s.focusable = !action()->isSeparator();
        s.focused = menu_->isVisible() && menu_->activeAction() == action();
        s.invisible = !menu_->isVisible() || !action()->isVisible();
        s.disabled = !action()->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && !action()->isSeparator())
            return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QStringList actionNames() const override {
        return {action()->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (actionNames().contains(name)) action()->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* menu_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* item = qobject_cast<FieldItem*>(object)) return new FieldItemAccessible(item);
    if (auto* menu = qobject_cast<QMenu*>(object); menu != nullptr && HasToggles(menu))
        return new ToggleMenuAccessible(menu);
    if (auto* action = qobject_cast<QAction*>(object)) {
        auto* menu = qobject_cast<QMenu*>(action->parent());
        // Not the action that stands for the menu itself in the menu bar.
        if (menu != nullptr && action != menu->menuAction() && HasToggles(menu))
            return new MenuEntryAccessible(menu, action);
    }
    if (auto* view = dynamic_cast<GameView*>(object)) return new FieldAccessible(view);
    return nullptr;
}

// The points are told each time they pass a multiple of this.
constexpr double kPointsTold = 1000;

// Whole seconds, rounded up: a screen reader hears the countdown's second change,
// not its every hundredth.
QString Seconds(const std::string& caption) {
    return QString::number(static_cast<long>(std::ceil(CaptionToNumber(caption))));
}

}  // namespace

FieldAccessibility::FieldAccessibility(const frmGame& game, GameView* view) : game_(game), view_(view) {
    // Installed once for the program; every game window shares it.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&Factory), true);
    // Focus on the field is what makes a screen reader name it and tell its keys
    // on entering the game; the keys still reach the window through it.
    view->setFocusPolicy(Qt::StrongFocus);
    view->setFocus();
    lives_ = new FieldItem(view, "lives");
    points_ = new FieldItem(view, "points");
    countdown_ = new FieldItem(view, "countdown");
    message_ = new FieldItem(view, "message");
    powerUp_ = new FieldItem(view, "powerUp");
    paused_ = new FieldItem(view, "paused");
    paused_->description = PauseHint();
    status_ = new FieldItem(view, "status", QAccessible::StatusBar);
    notice_ = new FieldItem(view, "notice", QAccessible::Notification);
    read(false, false);
    livesTold_ = CaptionToNumber(game.lblLives.Caption);
    pointsTold_ = CaptionToNumber(game.lblPoints.Caption);
    counting_ = game.lblTime.Visible;
    messageShown_ = game.lblMessage.Visible;
}

void FieldAccessibility::update(const WindowState& window, std::span<const TickEvent> events) {
    // The window's state at its first showing is where it starts, not news.
    if (!windowKnown_) window_ = window;
    windowKnown_ = true;
    read(window.paused, true);
    tell(news(window, events));
}

QString FieldAccessibility::lastTold() const { return notice_->text; }

void FieldAccessibility::raise(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
    if (observer_) observer_(&event);
}

void FieldAccessibility::set(FieldItem& item, const QString& text, bool shown, bool announce) {
    const bool changed = shown != item.shown || (shown && text != item.text);
    item.text = text;
    item.shown = shown;
    // Kept current for reading on request (a screen reader caches the names it
    // read); no screen reader speaks these by themselves.
    if (announce && changed) raise(QAccessibleEvent(&item, QAccessible::NameChanged));
}

void FieldAccessibility::read(bool paused, bool announce) {
    const frmGame& g = game_;
    const Scale scale = view_->sceneScale();
    const QTransform device = DeviceTransform(view_);
    const auto place = [&](FieldItem& item, float left, float top, float width, float height) {
        item.rect = scale.snapped(left, top, width, height, device).toAlignedRect();
    };
    const auto labelled = [](const Label& title, const QString& number) {
        return ShownCaption(title.Caption).trimmed() + ' ' + number;
    };

    place(*lives_, g.lblLives.Left, g.lblLives.Top, g.lblLives.Width, g.lblLives.Height);
    set(*lives_, labelled(g.lblLivesF, QString::fromStdString(g.lblLives.Caption)), true, announce);

    place(*points_, g.lblPoints.Left, g.lblPoints.Top, g.lblPoints.Width, g.lblPoints.Height);
    set(*points_, labelled(g.lblPointsF, QString::fromStdString(g.lblPoints.Caption)), true, announce);

    place(*countdown_, g.lblTime.Left, g.lblTime.Top, g.lblTime.Width, g.lblTime.Height);
    const bool counting = g.lblTime.Visible;
    set(*countdown_, labelled(g.lblTimer, counting ? Seconds(g.lblTime.Caption) : QString()).trimmed(),
        counting, announce);

    place(*message_, g.lblMessage.Left, g.lblMessage.Top, g.lblMessage.Width, g.lblMessage.Height);
    set(*message_, ShownCaption(g.lblMessage.Caption), g.lblMessage.Visible, announce);

    const PowerUpInPlay powerUp = InPlay(g);
    QString powerUpText;
    if (powerUp.image != nullptr) {
        place(*powerUp_, powerUp.image->Left, powerUp.image->Top, kIconTwips, kIconTwips);
        const QString name = ShownCaption(powerUp.legend->Caption).trimmed();
        switch (powerUp.stage) {
            case PowerUpStage::Caught:
                //: What a screen reader says once the bottom paddle has caught the power-up
                //: (%1: "Extra Life", "Large Paddle" or "Shield").
                powerUpText = QCoreApplication::translate("GameWindow", "Power up caught: %1").arg(name);
                break;
            case PowerUpStage::Falling:
            case PowerUpStage::Gone:  // no longer shown; its last words stay
                //: What a screen reader says while the power-up falls (%1: its name).
                powerUpText = QCoreApplication::translate("GameWindow", "Power up falling: %1").arg(name);
                break;
            case PowerUpStage::Waiting:
                //: What a screen reader says of the power-up waiting on the black brick (%1: its name).
                powerUpText =
                    QCoreApplication::translate("GameWindow", "Power up on the black brick: %1").arg(name);
                break;
        }
    }
    // A caught power-up stays on view for a screen reader, to be heard as caught.
    const bool powerUpShown = powerUp.image != nullptr && powerUp.stage != PowerUpStage::Gone;
    set(*powerUp_, powerUpText, powerUpShown, announce);

    place(*paused_, g.shpField.Left, g.shpField.Top, g.shpField.Width, g.shpField.Height);
    set(*paused_, QCoreApplication::translate("GameWindow", "Paused"), paused, announce);

    // The status bar sums up what the panel beside the field shows, in its order.
    QStringList status{lives_->text, points_->text};
    if (powerUpShown) status << powerUpText;
    if (counting) status << countdown_->text;
    status_->rect = notice_->rect = view_->rect();
    set(*status_, status.join(QStringLiteral(", ")), true, announce);
}

namespace {

// The window's switches, with a screen reader's words for each way they turn.
struct Switch {
    bool WindowState::*state;
    const char* onWords;
    const char* offWords;
};
constexpr Switch kSwitches[] = {
    //: A screen reader's words when the game window comes to fill the screen.
    {&WindowState::fullScreen, QT_TRANSLATE_NOOP("GameWindow", "Full screen on"),
     //: A screen reader's words when the game window no longer fills the screen.
     QT_TRANSLATE_NOOP("GameWindow", "Full screen off")},
    //: A screen reader's words when the marks on the bricks are switched on.
    {&WindowState::brickMarks, QT_TRANSLATE_NOOP("GameWindow", "Brick strength marks on"),
     //: A screen reader's words when the marks on the bricks are switched off.
     QT_TRANSLATE_NOOP("GameWindow", "Brick strength marks off")},
    //: A screen reader's words when the sound effects are switched on.
    {&WindowState::sound, QT_TRANSLATE_NOOP("GameWindow", "Sound on"),
     //: A screen reader's words when the sound effects are switched off.
     QT_TRANSLATE_NOOP("GameWindow", "Sound off")},
    //: A screen reader's words when the tone that follows the ball is switched on.
    {&WindowState::guidance, QT_TRANSLATE_NOOP("GameWindow", "Audio guidance on"),
     //: A screen reader's words when the tone that follows the ball is switched off.
     QT_TRANSLATE_NOOP("GameWindow", "Audio guidance off")},
};

}  // namespace

QStringList FieldAccessibility::news(const WindowState& window, std::span<const TickEvent> events) {
    const frmGame& g = game_;
    const auto legend = [&g](std::int16_t powerUp) {
        const Label* labels[] = {&g.Label1, &g.lblLife, &g.Label2};  // by PowerUp
        return ShownCaption(labels[static_cast<std::size_t>(powerUp) % std::size(labels)]->Caption).trimmed();
    };
    QStringList told;
    const double lives = CaptionToNumber(g.lblLives.Caption), points = CaptionToNumber(g.lblPoints.Caption);
    // The last life's loss is the lost game's message to tell.
    const bool over = lives <= 0;
    for (const TickEvent& event : events) {
        switch (event.kind) {
            case EventKind::BallLost:
                if (over) break;
                //: A screen reader's words when a ball is lost (%1: the lives left).
                told << QCoreApplication::translate("GameWindow", "Ball lost, lives: %1").arg(event.value);
                break;
            case EventKind::PowerUpReleased:
                told << QCoreApplication::translate("GameWindow", "Power up falling: %1")
                            .arg(legend(event.subject));
                break;
            case EventKind::PowerUpCaught:
                told << QCoreApplication::translate("GameWindow", "Power up caught: %1")
                            .arg(legend(event.subject));
                break;
            case EventKind::PowerUpLost:
                //: A screen reader's words when the power-up fell past the paddle (%1: its name).
                told << QCoreApplication::translate("GameWindow", "Power up lost: %1")
                            .arg(legend(event.subject));
                break;
            case EventKind::LargePaddleEnds:
                //: A screen reader's words when the large paddle's countdown runs out (%1: "Large Paddle").
                told << QCoreApplication::translate("GameWindow", "Power up over: %1")
                            .arg(legend(static_cast<std::int16_t>(PowerUp::LargePaddle)));
                break;
            case EventKind::WinBegins:
                //: A screen reader's words when the last brick breaks and the win begins.
                told << QCoreApplication::translate("GameWindow", "Last brick cleared");
                break;
            default:
                break;
        }
    }
    const bool lifeLost = std::any_of(events.begin(), events.end(),
                                      [](const TickEvent& e) { return e.kind == EventKind::BallLost; });
    if (lives > livesTold_ && !lifeLost) told << lives_->text;
    livesTold_ = lives;
    // Every strike scores; told at each thousand, the points would drown the rest.
    if (std::floor(points / kPointsTold) > std::floor(pointsTold_ / kPointsTold)) told << points_->text;
    pointsTold_ = points;
    if (g.lblTime.Visible && !counting_) told << countdown_->text;
    counting_ = g.lblTime.Visible;
    if (g.lblMessage.Visible && !messageShown_ && !over) told << message_->text;
    messageShown_ = g.lblMessage.Visible;

    if (window.paused && !window_.paused) told << paused_->text + QStringLiteral(". ") + paused_->description;
    //: A screen reader's words when the pause ends.
    if (!window.paused && window_.paused) told << QCoreApplication::translate("GameWindow", "Playing");
    for (const Switch& entry : kSwitches) {
        const bool on = window.*entry.state;
        if (on != window_.*entry.state)
            told << QCoreApplication::translate("GameWindow", on ? entry.onWords : entry.offWords);
    }
    if (window.speed != window_.speed)
        //: A screen reader's words when the game's speed is changed (%1: 100, 75 or 50).
        told << QCoreApplication::translate("GameWindow", "Game speed %1 %").arg(window.speed);
    window_ = window;
    return told;
}

void FieldAccessibility::tell(const QStringList& sentences) {
    // Hidden, the game has nobody to tell; what it would say is still current once shown.
    if (sentences.isEmpty() || !view_->isVisible()) return;
    notice_->text = sentences.join(QStringLiteral(". "));
    raise(QAccessibleEvent(notice_, QAccessible::NameChanged));
    raise(QAccessibleEvent(notice_, QAccessible::ObjectShow));
}

}  // namespace crumbleton
