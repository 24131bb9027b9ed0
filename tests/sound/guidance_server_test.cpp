// The audio guidance heard through a real sound server (a private PulseAudio with
// a null sink, started by with_sound_server.sh), its sink recorded: over a rally,
// the recording's balance of left and right follows where the ball is against the
// paddles. Sound effects are off, so that the tone alone is heard. Waits on ticks
// and on recorded frames.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

#include "audio_output.h"
#include "game_window.h"
#include "navigator.h"
#include "server_helpers.h"
#include "window_helpers.h"

namespace crumbleton {
namespace {

using testing::Recorder;
using testing::SpinUntil;

// The rally's length in ticks: about ten seconds, three crossings of the field.
constexpr int kRallyTicks = 600;
// How far the tone may be found from where its tick's time places it, either
// way, and the step in which that lag is searched, in recorded frames.
// Ticks judged together.
constexpr std::size_t kBlock = 4;
constexpr long kLongestLag = testing::kRecordRate / 5, kLagStep = testing::kRecordRate / 1000;

struct Tick {
    std::size_t recorded;  // frames recorded when it ran
    long frame;            // where the tick falls in the recording
    double pan;            // the ball against the paddle it heads for, as the cue has it, -1 to 1
    double ballX;          // the ball's centre, twips
};

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const auto n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) ma += a[i] / n, mb += b[i] / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

class GuidanceServerTest : public testing::GameScreenTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("SOUND_TEST_SINK")) GTEST_SKIP() << "no private sound server";
        ASSERT_TRUE(recorder.started()) << "parec";
        GameScreenTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The server is asked at the first sound: a silent one asks it here.
        window->audio().play({});
        ASSERT_TRUE(SpinUntil([&] { return window->audio().open(); })) << "the sound server";
    }

    // The recording's balance over `frames` from `from`: (R² - L²) / (R² + L²),
    // -1 all left, 1 all right; NaN where it is silent.
    double Balance(std::size_t from, std::size_t frames) const {
        const QByteArray& bytes = recorder.bytes();
        double left = 0, right = 0;
        for (std::size_t f = from; f < from + frames; ++f) {
            std::int16_t s[2];
            std::memcpy(s, bytes.constData() + f * 4, sizeof s);
            left += double(s[0]) * s[0];
            right += double(s[1]) * s[1];
        }
        if (left + right < frames * double(testing::kHeard) * testing::kHeard) return std::nan("");
        return (right - left) / (right + left);
    }

    // Steers as a test may, with the model in view: the paddles wait while the ball
    // leaves the other paddle, so that it wanders across them, and then meet it.
    void Steer() {
        const frmGame& g = game();
        if (g.BallSpeedY == 0) {
            QTest::keyClick(window, Qt::Key_Space);
            return;
        }
        const Shape& ball = g.shpBall;
        const Shape& paddle = g.shpPaddle[g.BallSpeedY > 0 ? 0 : 1];
        const float gap = g.BallSpeedY > 0 ? paddle.Top - ball.Top : ball.Top - paddle.Top;
        const float offset = ball.Left + ball.Width / 2 - (paddle.Left + paddle.Width / 2);
        Qt::Key wanted = Qt::Key_unknown;
        if (gap < 4500 && std::abs(offset) > 300) wanted = offset < 0 ? Qt::Key_Left : Qt::Key_Right;
        if (wanted != held_ && held_ != Qt::Key_unknown) QTest::keyRelease(window, held_);
        if (wanted != Qt::Key_unknown) QTest::keyPress(window, wanted);
        held_ = wanted;
    }

    Recorder recorder;
    Qt::Key held_ = Qt::Key_unknown;
};

TEST_F(GuidanceServerTest, TheBalanceOfTheRecordingFollowsTheBallOverARally) {
    window->setSound(false);
    window->setGuidance(true);
    std::vector<Tick> ticks;
    window->setTickObserver([&] {
        const GuidanceCue cue = window->guidanceCue();
        const Shape& ball = game().shpBall;
        if (cue.sounding) ticks.push_back({recorder.take(), 0, cue.pan, ball.Left + ball.Width / 2});
        Steer();
    });
    testing::MessageCloser closer;
    QTest::keyClick(window, Qt::Key_Space);
    const bool rallied = SpinUntil([&] { return ticks.size() >= kRallyTicks; }, 4 * kRallyTicks);
    ASSERT_TRUE(rallied);
    EXPECT_TRUE(closer.seen.empty()) << "the test's steering lost the game";
    window->setTickObserver({});
    window->setPaused(true);
    // Placed by the frames recorded when it ran: the recording arrives in bursts,
    // so a tick is judged with the three after it.
    for (Tick& t : ticks) t.frame = static_cast<long>(t.recorded);
    ASSERT_TRUE(recorder.waitForFrames(static_cast<std::size_t>(ticks.back().frame + kLongestLag) +
                                       testing::kTickFrames));

    // The tick's tone reaches the recording some frames from where the clock puts
    // the tick: the lag at which the balance follows the ball best.
    double best = -2, linear = -2, bestX = -2;
    long bestLag = 0;
    for (long lag = -kLongestLag; lag <= kLongestLag; lag += kLagStep) {
        std::vector<double> balance, panned, pan, ballX;
        for (std::size_t k = 0; k + kBlock <= ticks.size(); k += kBlock) {
            const Tick& t = ticks[k];
            if (t.frame + lag < 0) continue;
            const double b = Balance(static_cast<std::size_t>(t.frame + lag), kBlock * testing::kTickFrames);
            if (std::isnan(b)) continue;
            balance.push_back(b);
            double p = 0, x = 0;
            for (std::size_t i = k; i < k + kBlock; ++i)
                p += ticks[i].pan / kBlock, x += ticks[i].ballX / kBlock;
            // Equal-power panning puts the balance at sin(pan pi / 2).
            panned.push_back(std::sin(p * std::numbers::pi / 2));
            pan.push_back(p);
            ballX.push_back(x);
        }
        if (balance.size() < ticks.size() / kBlock / 2) continue;
        const double r = Correlation(balance, panned);
        if (r > best) {
            best = r, bestLag = lag;
            linear = Correlation(balance, pan), bestX = Correlation(balance, ballX);
        }
    }
    std::printf(
        "guidance over %zu ticks, at a lag of %.1f ms: correlation of the recording's balance with "
        "the panned place of the ball against the paddles %.3f, with that place itself %.3f, with the "
        "ball's x alone %.3f\n",
        ticks.size(), 1000.0 * bestLag / testing::kRecordRate, best, linear, bestX);
    RecordProperty("correlation", std::to_string(best));
    EXPECT_GT(best, 0.95);
    EXPECT_LT(std::abs(bestLag), kLongestLag);
}

}  // namespace
}  // namespace crumbleton
