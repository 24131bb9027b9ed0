// The real game window playing through a real sound server (a private PulseAudio
// with a null sink, started by with_sound_server.sh), its sink recorded: each
// event is heard within a frame tick of the tick that raised it, and Sound off is
// silence. Without a server the game plays on, silent and quiet.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "audio_output.h"
#include "game_window.h"
#include "navigator.h"
#include "server_helpers.h"
#include "window_helpers.h"

namespace crumbleton {
namespace {

using testing::Recorder;
using testing::SpinUntil;

// The recording around an event: 0.1 s of silence before it.
constexpr std::size_t kQuietBefore = testing::kRecordRate / 10;

bool Raised(const frmGame& game, EventKind kind) {
    const auto events = game.Events().Events();
    return std::any_of(events.begin(), events.end(), [&](const TickEvent& e) { return e.kind == kind; });
}

void PutBall(frmGame& g, float left, float top, int speedX, int speedY) {
    g.shpBall.Left = left, g.shpBall.Top = top;
    g.BallSpeedX = static_cast<std::int16_t>(speedX), g.BallSpeedY = static_cast<std::int16_t>(speedY);
    g.lblMessage.Visible = false;
}

// Where the next ticks raise the event. Field 120 to 8895 across, 120 to 9975
// down; ball 275 square; the bottom paddle 3360 to 5055 across, 9000 to 9255
// down; brick 12 spans 5160 to 6495 and 3840 to 4095.
struct EventCase {
    const char* name;
    EventKind kind;
    void (*arrange)(frmGame&);
};

const EventCase kEventCases[] = {
    {"paddle bounce", EventKind::PaddleBounce, [](frmGame& g) { PutBall(g, 4000, 8600, 50, 50); }},
    {"brick struck", EventKind::BrickStruck, [](frmGame& g) { PutBall(g, 5500, 4300, 50, -50); }},
    {"lost ball", EventKind::BallLost, [](frmGame& g) { PutBall(g, 4000, 9400, 50, 50); }},
};

class SoundServerTest : public testing::GameScreenTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("SOUND_TEST_SINK")) GTEST_SKIP() << "no private sound server";
        ASSERT_TRUE(recorder.started()) << "parec";
        GameScreenTest::SetUp();
        window->setPaused(true);
        // The server is asked at the first sound: a silent one asks it here.
        window->audio().play({});
        ASSERT_TRUE(SpinUntil([&] { return window->audio().open(); })) << "the sound server";
    }

    // Plays the case from silence; the recorded frame the event was raised at
    // (as far as the recording had come then), or nothing.
    std::optional<std::size_t> Play(const EventCase& c) {
        if (!recorder.waitForSilence(kQuietBefore)) return std::nullopt;
        c.arrange(game());
        std::optional<std::size_t> raisedAt;
        window->setTickObserver([&] {
            if (!raisedAt && Raised(game(), c.kind)) raisedAt = recorder.take();
        });
        window->setPaused(false);
        const bool raised = SpinUntil([&] { return raisedAt.has_value(); });
        window->setPaused(true);
        window->setTickObserver({});
        if (!raised) return std::nullopt;
        return raisedAt;
    }

    Recorder recorder;
};

TEST_F(SoundServerTest, EachEventIsHeardWithinATickOfIt) {
    for (const EventCase& c : kEventCases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::size_t> raised = Play(c);
        ASSERT_TRUE(raised) << "the event";
        // A sound this late would not be the event's.
        ASSERT_TRUE(recorder.waitForFrames(*raised + 10 * testing::kTickFrames));
        const std::optional<std::size_t> heard = recorder.onset(*raised - kQuietBefore, recorder.frames());
        ASSERT_TRUE(heard) << "no sound";
        // The recording reaches the test a little after the server played it, so
        // the event is placed late in it: the lag measured is at most the real one
        // plus that delivery.
        const auto lag = static_cast<long>(*heard) - static_cast<long>(*raised);
        std::printf("%s: heard %.1f ms after the event\n", c.name, 1000.0 * lag / testing::kRecordRate);
        RecordProperty(std::string(c.name) + " lag frames", std::to_string(lag));
        EXPECT_LE(lag, static_cast<long>(testing::kTickFrames));
    }
}

TEST_F(SoundServerTest, SoundOffIsSilenceAndOnAgainIsHeard) {
    QTest::keyClick(window, Qt::Key_S);
    ASSERT_FALSE(window->sound());
    std::size_t from = recorder.take();
    for (const EventCase& c : kEventCases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::size_t> raised = Play(c);
        ASSERT_TRUE(raised) << "the event";
        ASSERT_TRUE(recorder.waitForFrames(*raised + 10 * testing::kTickFrames));
    }
    EXPECT_EQ(recorder.peak(from, recorder.frames()), 0);

    QTest::keyClick(window, Qt::Key_S);
    ASSERT_TRUE(window->sound());
    const std::optional<std::size_t> raised = Play(kEventCases[0]);
    ASSERT_TRUE(raised);
    ASSERT_TRUE(recorder.waitForFrames(*raised + 10 * testing::kTickFrames));
    EXPECT_GE(recorder.peak(*raised, recorder.frames()), testing::kHeard);
}

// Run where no server answers (PULSE_SERVER names a socket that is not there).
TEST(NoSoundServerTest, TheGamePlaysOnSilentlyAndSaysNothing) {
    if (!qEnvironmentVariableIsEmpty("SOUND_TEST_SINK")) GTEST_SKIP() << "a sound server is running";
    testing::loggedMessages.clear();
    Navigator navigator;
    navigator.Show(Screen::Game);
    GameWindow* window = navigator.gameWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const std::string lives = window->game().lblLives.Caption;
    // A serve, and a ball lost: the events whose sounds go nowhere.
    QTest::keyClick(window, Qt::Key_Space);
    PutBall(window->game(), 4000, 9400, 50, 50);
    ASSERT_TRUE(SpinUntil([&] { return window->game().lblLives.Caption != lives; }));
    // And a tick after it: the game did not wait on the sound.
    int ticks = 0;
    window->setTickObserver([&] { ++ticks; });
    EXPECT_TRUE(SpinUntil([&] { return ticks >= 3; }));
    window->setTickObserver({});
    EXPECT_FALSE(window->audio().open());
    for (const QString& message : testing::loggedMessages)
        EXPECT_FALSE(message.contains("pulse", Qt::CaseInsensitive) ||
                     message.contains("audio", Qt::CaseInsensitive))
            << message.toStdString();
}

}  // namespace
}  // namespace crumbleton
