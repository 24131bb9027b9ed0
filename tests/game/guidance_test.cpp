// The audio guidance: what the cue tells of the ball, and what the voice makes of it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fake_toolkit.h"
#include "frm_game.h"
#include "guidance_cue.h"
#include "guidance_voice.h"

namespace crumbleton {
namespace {

// The laid-out paddles' centre, twips, and half the field's width.
constexpr float kPaddleCentre = 3360 + 1695.0f / 2, kHalfField = 8775.0f / 2;

struct CueCase {
    const char* name;
    float ballCentre;      // twips
    float ballTop;         // twips
    std::int16_t speedY;   // 50 down, -50 up, 0 parked
    float topPaddleShift;  // moves the top paddle alone, twips, to tell which one counts
    GuidanceCue expected;
};

class CueTest : public ::testing::TestWithParam<CueCase> {
protected:
    testing::FakeToolkit toolkit;
    frmGame game{toolkit};
};

TEST_P(CueTest, FollowsTheBallAgainstThePaddleItHeadsFor) {
    const CueCase& c = GetParam();
    game.shpBall.Left = c.ballCentre - game.shpBall.Width / 2;
    game.shpBall.Top = c.ballTop;
    game.BallSpeedX = c.speedY == 0 ? 0 : 50;
    game.BallSpeedY = c.speedY;
    game.shpPaddle[1].Left += c.topPaddleShift;
    const GuidanceCue cue = CueFor(game);
    EXPECT_EQ(cue.sounding, c.expected.sounding);
    EXPECT_NEAR(cue.pan, c.expected.pan, 1e-3);
    EXPECT_NEAR(cue.closeness, c.expected.closeness, 1e-3);
    EXPECT_EQ(cue.overPaddle, c.expected.overPaddle);
}

// The bottom paddle's face is at Top 9000, the top paddle's at 975; the ball is
// 275 high, so it spans the gap between them from Top 975 to Top 8725.
INSTANTIATE_TEST_SUITE_P(
    Cases, CueTest,
    ::testing::Values(
        CueCase{"Parked", kPaddleCentre, 8520, 0, 0, {}},
        CueCase{"CentredAtTheBottomFace", kPaddleCentre, 8725, 50, 0, {true, 0, 1, true}},
        CueCase{"CentredAtTheTopFaceHeadingDown", kPaddleCentre, 975, 50, 0, {true, 0, 0, true}},
        CueCase{"HalfwayDown", kPaddleCentre, 4850, 50, 0, {true, 0, 0.5f, true}},
        CueCase{"HeadingUpAtTheTopFace", kPaddleCentre, 975, -50, 0, {true, 0, 1, true}},
        CueCase{"PastThePaddleStaysClose", kPaddleCentre, 8900, 50, 0, {true, 0, 1, true}},
        CueCase{"OnThePaddlesRightEnd",
                kPaddleCentre + 847.5f,
                5000,
                50,
                0,
                {true, 847.5f / kHalfField, 4025 / 7750.0f, true}},
        CueCase{"JustPastItsRightEnd",
                kPaddleCentre + 848.5f,
                5000,
                50,
                0,
                {true, 848.5f / kHalfField, 4025 / 7750.0f, false}},
        CueCase{"OverHalfAFieldLeftIsFullLeft", 200, 5000, -50, 1000, {true, -1, 3725 / 7750.0f, false}},
        CueCase{"HeadingUpTheTopPaddleCounts",
                kPaddleCentre,
                5000,
                -50,
                2000,
                {true, -2000 / kHalfField, 3725 / 7750.0f, false}},
        CueCase{"HeadingDownTheBottomPaddleCounts",
                kPaddleCentre,
                5000,
                50,
                2000,
                {true, 0, 4025 / 7750.0f, true}}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr int kRate = 48000;

struct Heard {
    double left = 0, right = 0;  // root mean square
    double pitch = 0;            // hertz, from the left channel's upward zero crossings
    double peak = 0, largestStep = 0;
    std::vector<double> envelope;  // root mean square of each 10 ms
};

// `ms` of the voice, after `settleMs` to let it glide to its cue.
Heard Listen(GuidanceVoice& voice, int ms, int settleMs = 200) {
    std::vector<float> settle(static_cast<std::size_t>(kRate) * settleMs / 1000 * 2);
    voice.mix(settle);
    std::vector<float> buffer(static_cast<std::size_t>(kRate) * ms / 1000 * 2);
    voice.mix(buffer);
    Heard heard;
    int crossings = 0;
    double window = 0;
    const std::size_t frames = buffer.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        const double l = buffer[2 * i], r = buffer[2 * i + 1];
        heard.left += l * l;
        heard.right += r * r;
        window += l * l + r * r;
        if ((i + 1) % (kRate / 100) == 0) {
            heard.envelope.push_back(std::sqrt(window / (kRate / 100)));
            window = 0;
        }
        heard.peak = std::max({heard.peak, std::abs(l), std::abs(r)});
        if (i > 0) {
            const double pl = buffer[2 * i - 2];
            heard.largestStep = std::max(heard.largestStep, std::abs(l - pl));
            if (pl < 0 && l >= 0) ++crossings;
        }
    }
    heard.left = std::sqrt(heard.left / frames);
    heard.right = std::sqrt(heard.right / frames);
    heard.pitch = crossings * 1000.0 / ms;
    return heard;
}

double Spread(const std::vector<double>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

TEST(GuidanceVoiceTest, ItsBalanceFollowsThePanAtAnEvenLoudness) {
    double loudness = -1;
    for (float pan : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(pan);
        GuidanceVoice voice(kRate);
        voice.setCue({true, pan, 0.5f, true});
        const Heard heard = Listen(voice, 500);
        // Equal power: the balance of the channels' powers is sin(pan * pi / 2).
        const double balance = (heard.right * heard.right - heard.left * heard.left) /
                               (heard.right * heard.right + heard.left * heard.left);
        EXPECT_NEAR(balance, std::sin(pan * std::numbers::pi / 2), 0.01);
        const double power = std::hypot(heard.left, heard.right);
        if (loudness < 0) loudness = power;
        EXPECT_NEAR(power, loudness, loudness * 0.02);
    }
}

TEST(GuidanceVoiceTest, ItsPitchRisesTwoOctavesAsTheBallNearsThePaddle) {
    for (float closeness : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(closeness);
        GuidanceVoice voice(kRate);
        // Over no paddle: a plain tone, whose crossings count its pitch.
        voice.setCue({true, 0, closeness, false});
        EXPECT_NEAR(Listen(voice, 1000).pitch, 196 * std::pow(4.0, closeness), 3);
    }
}

// Over a paddle the tone holds steady; elsewhere it wavers, deeply enough to hear.
TEST(GuidanceVoiceTest, OverAPaddleItHoldsSteadyAndElsewhereItWavers) {
    GuidanceVoice voice(kRate);
    voice.setCue({true, 0, 0.5f, true});
    const Heard over = Listen(voice, 1000);
    voice.setCue({true, 0, 0.5f, false});
    const Heard away = Listen(voice, 1000);
    const double overMean = std::hypot(over.left, over.right);
    EXPECT_LT(Spread(over.envelope), 0.1 * overMean);
    EXPECT_GT(Spread(away.envelope), 0.4 * overMean);
}

TEST(GuidanceVoiceTest, SilentWithNoBallInFlightAndFadesRatherThanClicks) {
    GuidanceVoice voice(kRate);
    std::vector<float> buffer(2 * kRate / 10, 0.25f);
    EXPECT_FALSE(voice.mix(buffer)) << "a silent cue works";
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](float s) { return s == 0.25f; }));
    EXPECT_FALSE(voice.audible());

    // A serve, a jump across the field (a new rally), and the ball lost: every
    // change glides, and the cue stays within its level.
    const GuidanceCue steps[] = {
        {true, -1, 0, false}, {true, 1, 1, true}, {true, -1, 0, true}, {false, -1, 0, true}};
    for (const GuidanceCue& cue : steps) {
        voice.setCue(cue);
        const Heard heard = Listen(voice, 300, 0);
        EXPECT_LE(heard.peak, GuidanceVoice::kLevel + 1e-6);
        // The steepest the loudest, highest chord gets is about 0.02 a frame; a
        // click would be a jump well beyond it.
        EXPECT_LT(heard.largestStep, 0.03);
    }
    EXPECT_FALSE(voice.audible());
    EXPECT_FALSE(voice.mix(buffer));
}

// A shorter notice told meanwhile does not cut a longer one's room short.
TEST(GuidanceVoiceTest, DucksUnderSpeechForAsLongAsItLastsAndComesBack) {
    GuidanceVoice voice(kRate);
    voice.setCue({true, 0, 0.5f, true});
    const Heard before = Listen(voice, 300);
    voice.duck(std::chrono::milliseconds(1500));
    Listen(voice, 100, 0);
    voice.duck(std::chrono::milliseconds(200));
    const Heard ducked = Listen(voice, 1000, 200);
    const Heard after = Listen(voice, 300, 500);
    const double level = std::hypot(before.left, before.right);
    EXPECT_NEAR(std::hypot(ducked.left, ducked.right), GuidanceVoice::kDuckedLevel * level, 0.05 * level);
    EXPECT_NEAR(std::hypot(after.left, after.right), level, 0.05 * level);
}

}  // namespace
}  // namespace crumbleton
