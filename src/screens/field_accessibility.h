#pragma once
// What a screen reader finds in the playing field, which is painted as one widget.
// The field takes the focus, so that a screen reader names it and tells its keys.
// Under it: an object for each thing the player follows (the lives, the points, the
// countdown, the start message, the power-up in play and the pause), a status bar
// that sums them up, for reading on request, and a notification that speaks what
// just happened. Screen readers speak a shown notification at once, while they
// ignore changes of text that has no focus: each handler call that changes
// something the player must hear shows the notification once, with one sentence
// for each change; nothing is shown where nothing changed.
// The same accessibility factory presents a window menu's entries that switch
// something on or off as check boxes with their state.

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "frm_game.h"
#include "tick_events.h"

class QAccessibleEvent;

namespace crumbleton {

class GameView;

// One thing of the field as a screen reader is told it.
class FieldItem : public QObject {
    Q_OBJECT
public:
    FieldItem(QObject* parent, const char* name, QAccessible::Role role = QAccessible::StaticText)
        : QObject(parent), role(role) {
        setObjectName(name);
    }

    const QAccessible::Role role;
    QString text, description;
    bool shown = false;  // on view; off view it has no words
    QRect rect;          // logical pixels of the view
};

// The window's own state, apart from the game's.
struct WindowState {
    bool paused = false;
    bool fullScreen = false;
    bool brickMarks = false;
    bool sound = true;
    bool guidance = false;
    int speed = 100;  // percent
};

class FieldAccessibility {
public:
    // Items start as the game stands; the view owns them.
    FieldAccessibility(const frmGame& game, GameView* view);

    // After anything that may have changed the game or the window's state. `events`
    // are those of a handler call that has just run, told once: none elsewhere.
    void update(const WindowState& window, std::span<const TickEvent> events = {});

    // The last words of the notification; empty until something was told.
    QString lastTold() const;

    // Called with every event raised, as it goes to the screen reader; for tests,
    // since Qt hands events on only while an assistive technology listens.
    using EventObserver = std::function<void(QAccessibleEvent*)>;
    void setEventObserver(EventObserver observer) { observer_ = std::move(observer); }

private:
    void set(FieldItem& item, const QString& text, bool shown, bool announce);
    void raise(QAccessibleEvent&& event);
    void read(bool paused, bool announce);
    // What the window's state and the game's events tell since the last update.
    QStringList news(const WindowState& window, std::span<const TickEvent> events);
    void tell(const QStringList& sentences);

    const frmGame& game_;
    GameView* view_;
    EventObserver observer_;
    FieldItem *lives_, *points_, *countdown_, *message_, *powerUp_, *paused_, *status_, *notice_;
    WindowState window_;
    bool windowKnown_ = false;
    double livesTold_ = 0, pointsTold_ = 0;
    bool counting_ = false, messageShown_ = false;
};

}  // namespace crumbleton
