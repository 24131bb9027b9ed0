#pragma once
// The game screen's window: shows the model, drives its frame tick, forwards the
// keyboard and the "File" menu to the game's handlers, and runs its own commands
// (the "View" menu and their keys).

#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "frm_game.h"
#include "guidance_cue.h"
#include "window_commands.h"

class QAction;
class QKeyEvent;
class QScreen;

namespace crumbleton {

class FieldAccessibility;
class GuidancePlayer;
namespace sound {
class AudioOutput;
class Effects;
}  // namespace sound
class GameView;
class ScreenFit;

// The period the toolkit really delivers for the model's 1 ms timer: about 60
// ticks a second, the pace the game's per-tick steps were made for.
inline constexpr std::chrono::milliseconds kTickPeriod{16};

// The game's speeds, percent of that pace, the first at every start. Slower, a
// tick comes less often; every step it takes stays as it is.
inline constexpr int kGameSpeeds[] = {100, 75, 50};
// A tick's period at a speed, in the timer's whole milliseconds: 16, 21 (76 %) and 32.
constexpr std::chrono::milliseconds TickPeriodAt(int percent) { return kTickPeriod * 100 / percent; }

class GameWindow : public QMainWindow {
public:
    // Creates the game screen and runs its load step; the timer runs from here on,
    // whether the window is shown or hidden.
    explicit GameWindow(Toolkit& toolkit, QWidget* parent = nullptr);
    ~GameWindow() override;

    frmGame& game() { return game_; }
    GameView* view() const { return view_; }
    // Stops the frame tick for good: the program is ending.
    void stopTicking();
    // Paints the scene now, not once the event loop turns: a tick that opens a
    // modal message box has not finished, and behind the box the screen must show
    // what led to it (the last life gone).
    void paintNow();

    // A paused game runs no tick and takes no arrow or space until resumed (P,
    // Pause or space). The pause is the window's, not the game's: the rules never
    // see it, and leaving the screen ends it. An open menu of the window also
    // holds the ticks, apart from the pause: it shows no "Paused", and opening or
    // closing it neither starts nor ends a pause.
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    // The window fills its screen, or is a window again.
    bool fullScreen() const { return isFullScreen(); }
    void setFullScreen(bool on);
    // Marks on every brick telling the strikes it still takes; off until switched on,
    // and on until switched off or the program ends.
    bool brickMarks() const { return brickMarks_; }
    void setBrickMarks(bool on);
    // A tone that follows the ball, for playing by ear (see GuidanceVoice); on at
    // start where an assistive technology is listening, and until switched.
    bool guidance() const { return guidance_; }
    void setGuidance(bool on);
    // What the tone now tells.
    GuidanceCue guidanceCue() const;
    // The game's speed, an index of kGameSpeeds; the first at every start.
    int speed() const { return speed_; }
    void setSpeed(int index);
    // The period the tick's timer runs at.
    std::chrono::milliseconds tickPeriod() const { return timer_.intervalAsDuration(); }

    // The rules' events heard as sounds; on at every start, until switched off.
    bool sound() const { return sound_; }
    void setSound(bool on);
    // The sound device, for anything else the window plays.
    sound::AudioOutput& audio() const { return *audio_; }

    // What a screen reader is told of the field; see FieldAccessibility.
    FieldAccessibility& accessibility() const { return *accessibility_; }
    // A hidden game at rest sleeps: it runs no timer until it is shown or something
    // it reads changes, and then catches up with one tick (see wake()).
    bool sleeping() const { return sleeping_; }
    // Runs the tick a sleeping game missed, and ticks on if it moves; for anything
    // that changes what a tick reads (the colour options).
    void wake();
    // Called after every tick of the timer; for measuring programs.
    void setTickObserver(std::function<void()> observer) { tickObserver_ = std::move(observer); }

protected:
    // The game's keys, as the focus in this window passes them on: the rules take
    // them only while no menu is open, since an open menu has the keyboard.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The frame's close control leaves the game as the menu's "Menu" does.
    void closeEvent(QCloseEvent* event) override;

private:
    // The laid-out size and place, or as near as the screen allows.
    void placeOnScreen(ScreenFit& fit);
    // The client area (menu bar included) at `wanted`, or as near as `screen` allows.
    void fitTo(QScreen* screen, const QRect& wanted);
    // Lowers the least size of `view` where `screen` has no room for it; returns
    // the room the screen has for it.
    QSize letFitSmallScreens(QWidget* view, const QScreen* screen);
    // Passes a key to the rules: true if it is one of the keys they play with.
    bool forwardKey(const QKeyEvent& key);
    // The menu's checks and what a screen reader is told, after anything may have
    // changed: `events` are those of the game's handler that has just run, if one has.
    void showState(std::span<const TickEvent> events = {});
    // The field and its state as the game now stands, after a tick, a key or a menu command.
    void showGame();
    void tick();
    // Plays the sounds of the last handler call's events not yet heard.
    void hearEvents();
    // After a tick: stops the timer where the game is hidden and at rest.
    void sleepIfAtRest();
    // A menu of the window's menu bar, or a submenu of one, is open.
    bool menuOpen() const;
    // Lets go of the arrow steering the paddles, as its release would.
    void stopPaddles();
    bool ballInFlight() const { return game_.BallSpeedX != 0 || game_.BallSpeedY != 0; }
    // Starts the tick's timer at the chosen speed.
    void startTicks();
    // The guidance cue as the game now stands, silent where the game waits.
    void guide();

    frmGame game_;
    GameView* view_ = nullptr;
    QTimer timer_;
    QTimer settled_;       // fires once the window has kept its size for a moment
    bool ticking_ = true;  // false once the program ends
    bool paused_ = false;
    bool brickMarks_ = false;
    bool guidance_ = false;
    int speed_ = 0;
    bool sleeping_ = false;
    std::function<void()> tickObserver_;
    std::vector<std::pair<const WindowCommandEntry*, QAction*>> commandActions_;
    struct ChoiceAction {
        const WindowChoiceEntry* entry;
        int index;
        QAction* action;
    };
    std::vector<ChoiceAction> choiceActions_;
    std::unique_ptr<FieldAccessibility> accessibility_;
    std::unique_ptr<sound::AudioOutput> audio_;
    std::unique_ptr<sound::Effects> effects_;
    bool sound_ = true;
    std::size_t heard_ = 0;  // of the last handler call's events, those already played
    std::unique_ptr<GuidancePlayer> guidancePlayer_;  // plays through audio_
};

}  // namespace crumbleton
