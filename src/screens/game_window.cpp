#include "game_window.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "audio_output.h"
#include "effects.h"
#include "field_accessibility.h"
#include "form_layout.h"
#include "game_view.h"
#include "guidance_player.h"
#include "scale.h"
#include "screen_fit.h"

namespace crumbleton {

namespace {

// How long a window keeps its size before a drag that resized it counts as over.
constexpr std::chrono::milliseconds kResizeSettled{500};

// The game's key codes (those of the desktop it was made for).
std::optional<int> GameKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyReturn;
        case Qt::Key_Escape:
            return kKeyEscape;
        default:
            break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    return std::nullopt;
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// The keys the game plays with; the rules are told of the others too, which they
// ignore, and those go on to the window.
bool IsGameKey(int code) { return code == kKeyLeft || code == kKeyRight || code == kKeySpace; }

// A command's keys as its entry's shortcuts: the key that only ends it counts while it is on.
QList<QKeySequence> Shortcuts(const WindowCommandEntry& entry, bool on) {
    QList<QKeySequence> keys;
    for (Qt::Key key : entry.toggleKeys) keys << key;
    if (on && entry.offKey != Qt::Key_unknown) keys << entry.offKey;
    return keys;
}

}  // namespace

GameWindow::GameWindow(Toolkit& toolkit, QWidget* parent)
    : QMainWindow(parent),
      game_(toolkit),
      audio_(std::make_unique<sound::AudioOutput>()),
      effects_(std::make_unique<sound::Effects>()) {
    setObjectName("frmGame");
    setWindowTitle(ShownCaption(game_.Caption));
    //: What a screen reader calls the game's window (the title stays the game's name).
    setAccessibleName(QCoreApplication::translate("GameWindow", "Crumbleton Game"));
    view_ = new GameView(game_, this);
    view_->readStateFrom([this] { return paused_; }, [this] { return brickMarks_; });
    setCentralWidget(view_);

    QMenu* file = menuBar()->addMenu(ShownCaption(game_.mnuFile.Caption));
    const auto addItem = [&](const MenuItem& item, void (frmGame::*handler)()) {
        QAction* action = file->addAction(ShownCaption(item.Caption));
        connect(action, &QAction::triggered, this, [this, handler] {
            (game_.*handler)();
            showGame();
        });
    };
    addItem(game_.mnuFileReset, &frmGame::mnuFileReset_Click);
    addItem(game_.mnuFileMenu, &frmGame::mnuFileMenu_Click);
    addItem(game_.mnuFileExit, &frmGame::mnuFileExit_Click);

    //: The game window's second menu, after "File": pause, full screen, the
    //: bricks' marks and sound. The & marks the access key (Alt+letter).
    QMenu* view = menuBar()->addMenu(QCoreApplication::translate("GameWindow", "&View"));
    for (const WindowCommandEntry& entry : WindowCommands()) {
        QAction* action = view->addAction(QCoreApplication::translate("GameWindow", entry.menuEntry));
        action->setCheckable(true);
        action->setShortcutContext(Qt::WindowShortcut);
        // A held key would switch it on every repeat.
        action->setAutoRepeat(false);
        connect(action, &QAction::triggered, this, [this, &entry] {
            (this->*entry.set)(!(this->*entry.isOn)());
            showState();
        });
        commandActions_.emplace_back(&entry, action);
    }
    for (const WindowChoiceEntry& entry : WindowChoices()) {
        // An entry of the View menu like the others, which opens the values' menu.
        QAction* step = view->addAction(QCoreApplication::translate("GameWindow", entry.menuEntry));
        auto* submenu = new QMenu(view);
        step->setMenu(submenu);
        auto* values = new QActionGroup(submenu);
        for (int index = 0; index < std::ssize(entry.values); ++index) {
            QAction* action =
                submenu->addAction(QCoreApplication::translate("GameWindow", entry.values[index]));
            action->setCheckable(true);
            values->addAction(action);
            connect(action, &QAction::triggered, this, [this, &entry, index] {
                (this->*entry.choose)(index);
                showState();
            });
            choiceActions_.push_back({&entry, index, action});
        }
        step->setShortcut(entry.stepKey);
        step->setShortcutContext(Qt::WindowShortcut);
        step->setAutoRepeat(false);
        connect(step, &QAction::triggered, this, [this, &entry] {
            (this->*entry.choose)(((this->*entry.chosen)() + 1) % static_cast<int>(entry.values.size()));
            showState();
        });
    }
    // The rally waits under an open menu: the paddles too, whatever the player lets
    // go of while the menu has the keyboard.
    for (QMenu* menu : {file, view}) connect(menu, &QMenu::aboutToShow, this, &GameWindow::stopPaddles);

    placeOnScreen(
        *new ScreenFit(this, [this](QScreen* screen, const QRect& wanted) { fitTo(screen, wanted); }));

    game_.Form_Load();
    accessibility_ = std::make_unique<FieldAccessibility>(game_, view_);
    guidancePlayer_ = std::make_unique<GuidancePlayer>(*audio_);
    // Whoever starts the game with a screen reader running most likely plays by ear.
    guidance_ = QAccessible::isActive();
    showState();
    settled_.setSingleShot(true);
    settled_.setInterval(kResizeSettled);
    connect(&settled_, &QTimer::timeout, this, [] {
#ifdef __GLIBC__
        // The window's pictures of the sizes it was dragged through are freed, but the
        // C library keeps the freed memory for itself; handed back to the system here.
        malloc_trim(0);
#endif
    });
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameWindow::tick);
    startTicks();
}

GameWindow::~GameWindow() = default;

void GameWindow::placeOnScreen(ScreenFit& fit) {
    const int menuHeight = menuBar()->sizeHint().height();
    const QPoint corner =
        Scale().rect(game_.WindowLeft, game_.WindowTop, 0, 0).topLeft() - QPoint(0, menuHeight);
    fit.fit(ScreenAt(corner), QRect(corner, view_->sizeHint() + QSize(0, menuHeight)));
}

void GameWindow::fitTo(QScreen* screen, const QRect& wanted) {
    // That size where the screen has room for it, else as large as it has.
    const QSize size = wanted.size();
    const int menuHeight = menuBar()->sizeHint().height();
    const qreal scale = FittingScale(this, size, screen, menuHeight);
    const QSize laidOut = (QSizeF(size - QSize(0, menuHeight)) * scale).toSize();
    const QSize view =
        laidOut.scaled(laidOut.boundedTo(letFitSmallScreens(view_, screen)), Qt::KeepAspectRatio);
    // The menu bar's entries may need more width than so small a field.
    MoveWindow(this, QRect(wanted.topLeft(), (view + QSize(0, menuHeight)).expandedTo(minimumSizeHint())),
               screen);
}

QSize GameWindow::letFitSmallScreens(QWidget* view, const QScreen* screen) {
    // The field stays legible down to a quarter of its laid-out size; a screen
    // smaller still gets a window that fits it, full screen too, legible or not.
    const QSize legible = view->sizeHint() / 4;
    QSize room = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (screen != nullptr) {
        const QMargins frame = FrameMargins(this);
        room = (screen->availableGeometry().size() -
                QSize(frame.left() + frame.right(),
                      frame.top() + frame.bottom() + menuBar()->minimumSizeHint().height()))
                   .expandedTo(QSize(1, 1));
    }
    view->setMinimumSize(legible.scaled(legible.boundedTo(room), Qt::KeepAspectRatio));
    return room;
}

void GameWindow::setFullScreen(bool on) { setWindowState(windowState().setFlag(Qt::WindowFullScreen, on)); }

void GameWindow::setBrickMarks(bool on) {
    if (on == brickMarks_) return;
    brickMarks_ = on;
    view_->update();
    showState();
}

void GameWindow::setSound(bool on) {
    sound_ = on;
    showState();
}

void GameWindow::hearEvents() {
    const std::span<const TickEvent> events = game_.Events().Events();
    if (heard_ >= events.size()) return;
    if (sound_)
        for (const sound::Voice& voice : effects_->choose(game_, events.subspan(heard_), heard_ == 0))
            audio_->play(voice);
    heard_ = events.size();
}

void GameWindow::setGuidance(bool on) {
    guidance_ = on;
    showState();
}

void GameWindow::setSpeed(int index) {
    speed_ = std::clamp(index, 0, static_cast<int>(std::size(kGameSpeeds)) - 1);
    // A stopped timer (paused, asleep, ended) takes the new period when it starts.
    if (timer_.isActive()) startTicks();
    showState();
}

void GameWindow::startTicks() { timer_.start(TickPeriodAt(kGameSpeeds[speed_])); }

void GameWindow::guide() {
    const bool waiting = paused_ || !isVisible() || menuOpen();
    guidancePlayer_->set(guidance_ && !waiting ? CueFor(game_) : GuidanceCue{});
}

GuidanceCue GameWindow::guidanceCue() const { return guidancePlayer_->cue(); }

void GameWindow::showGame() {
    hearEvents();
    heard_ = 0;
    view_->refresh();
    showState(game_.Events().Events());
}

void GameWindow::showState(std::span<const TickEvent> events) {
    for (const auto& [entry, index, action] : choiceActions_)
        action->setChecked((this->*entry->chosen)() == index);
    for (const auto& [entry, action] : commandActions_) {
        const bool on = (this->*entry->isOn)();
        action->setChecked(on);
        // Asked after every tick: the shortcut map is changed only when the keys change.
        if (QList<QKeySequence> keys = Shortcuts(*entry, on); keys != action->shortcuts())
            action->setShortcuts(keys);
    }
    if (accessibility_) {
        const QString before = accessibility_->lastTold();
        accessibility_->update({paused_, fullScreen(), brickMarks_, sound_, guidance_, kGameSpeeds[speed_]},
                               events);
        // The tone makes room for what the screen reader is told now.
        if (guidancePlayer_ && accessibility_->lastTold() != before)
            guidancePlayer_->duckUnder(accessibility_->lastTold());
    }
    if (guidancePlayer_) guide();
}

void GameWindow::stopTicking() {
    ticking_ = false;
    timer_.stop();
}

void GameWindow::paintNow() {
    // The box waits for the player: what led to it is heard now.
    hearEvents();
    view_->repaint();
    // A screen reader too hears what led to the message box before the box itself.
    showState();
}

void GameWindow::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused_) {
        // Paddles still on resume, whatever was held: the key's repeat restarts them.
        stopPaddles();
        timer_.stop();
    } else if (ticking_ && !sleeping_) {
        startTicks();
    }
    view_->update();
    showState();
}

bool GameWindow::menuOpen() const {
    // A popup is a window of its own, so its ancestry is walked by hand.
    for (const QWidget* w = QApplication::activePopupWidget(); w != nullptr; w = w->parentWidget())
        if (w == menuBar()) return true;
    return false;
}

void GameWindow::tick() {
    // The ball must not fly on unseen under a menu the player is reading.
    if (menuOpen()) return guide();
    game_.Timer1_Timer();
    showGame();
    if (tickObserver_) tickObserver_();
    sleepIfAtRest();
}

void GameWindow::sleepIfAtRest() {
    // Every tick of a game at rest would only apply the colours again: skipped,
    // they cost a laptop its battery. Its next tick, on waking, applies them.
    if (isVisible() || !ticking_ || !game_.AtRest()) return;
    sleeping_ = true;
    timer_.stop();
}

void GameWindow::wake() {
    if (!sleeping_) return;
    sleeping_ = false;
    if (!ticking_) return;
    if (!paused_) startTicks();
    tick();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (!forwardKey(*event)) QMainWindow::keyPressEvent(event);
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!forwardKey(*event)) QMainWindow::keyReleaseEvent(event);
}

bool GameWindow::forwardKey(const QKeyEvent& key) {
    const std::optional<int> code = GameKeyCode(key.key());
    if (!code) return false;
    // Paused, the game takes no key.
    if (paused_) return IsGameKey(*code);
    const int shift = ShiftState(key.modifiers());
    if (key.type() == QEvent::KeyPress) {
        // Auto-repeated presses are real key-downs to the game: they restart
        // the paddles after a lost ball.
        game_.Form_KeyDown(*code, shift);
    } else {
        // Only a real release is a key-up; the toolkit's auto-repeat releases are not.
        if (key.isAutoRepeat()) return IsGameKey(*code);
        game_.Form_KeyUp(*code, shift);
    }
    showGame();
    return IsGameKey(*code);
}

void GameWindow::stopPaddles() {
    // The release of a key held while the window lost the keyboard never arrives
    // here. The paddles' speed tells which arrow was pressed last.
    if (game_.PaddleSpeed == 0) return;
    game_.Form_KeyUp(game_.PaddleSpeed < 0 ? kKeyLeft : kKeyRight, 0);
}

void GameWindow::changeEvent(QEvent* event) {
    // A ball in flight waits for a player who has turned to another window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        stopPaddles();
        if (isVisible() && ballInFlight()) setPaused(true);
    } else if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized() && ballInFlight()) setPaused(true);
        showState();
    }
    QMainWindow::changeEvent(event);
}

void GameWindow::hideEvent(QHideEvent* event) {
    stopPaddles();
    // Left for another screen (not minimised): the game left behind waits for its
    // serve, and the hidden screen's tick must run on.
    if (!event->spontaneous()) setPaused(false);
    QMainWindow::hideEvent(event);
}

void GameWindow::showEvent(QShowEvent* event) {
    // Seen again: as it would be had it ticked all along.
    wake();
    QMainWindow::showEvent(event);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    settled_.start();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    game_.mnuFileMenu_Click();
    showGame();
    event->ignore();
}

}  // namespace crumbleton
