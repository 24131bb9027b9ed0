// The sounds as made, mixed and chosen for the rules' events, without a device.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects.h"
#include "fake_toolkit.h"
#include "frm_game.h"
#include "mixer.h"
#include "synth.h"

namespace crumbleton::sound {
namespace {

// Built once, on the first call, and shared by every test below, so each test reads the same
// rendered sounds.
const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

// The largest absolute sample, or 0 for an empty vector.
float Peak(const std::vector<float>& samples) {
    float most = 0;
    for (float s : samples) most = std::max(most, std::abs(s));
    return most;
}

// Zero crossings in the first `seconds`: twice the pitch, for a plain tone.
int Crossings(const Pcm& pcm, float seconds) {
    int n = 0;
    // The window is cut to the sound's own length when `seconds` reaches past its end; `seconds *
    // kSampleRate` is truncated to whole frames.
    const auto frames = std::min(pcm.frames(), static_cast<std::size_t>(seconds * kSampleRate));
    // Starting at 1 compares each sample with the one before; zero counts as non-negative, so a
    // run of zeros adds no crossings.
    for (std::size_t i = 1; i < frames; ++i)
        if ((pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0)) ++n;
    return n;
}

TEST(SoundBankTest, EverySoundIsShortAndSoftAndNeitherStartsNorEndsWithAClick) {
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        SCOPED_TRACE(i);
        const Pcm& pcm = *Bank()[static_cast<SoundId>(i)];
        ASSERT_EQ(pcm.channels, 1);
        ASSERT_GT(pcm.frames(), 0u);
        // No sound may last more than two seconds.
        EXPECT_LE(pcm.frames(), 2u * kSampleRate);
        const float peak = Peak(pcm.samples);
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        // A sound must start near zero and have its last millisecond (kSampleRate / 1000 frames)
        // quiet, so that neither edge clicks; the tail needs at least that many frames.
        EXPECT_LT(std::abs(pcm.samples.front()), 0.01f);
        const std::vector<float> tail(pcm.samples.end() - kSampleRate / 1000, pcm.samples.end());
        EXPECT_LT(Peak(tail), 0.01f);
    }
}

TEST(SoundBankTest, AStrongerBrickRingsLower) {
    // A ceiling above any real count, so the first strength always passes and later ones must fall
    // strictly below the one before.
    int above = 1 << 30;
    for (int strikes = 1; strikes <= 4; ++strikes) {
        // In 0.05 s a lower pitch crosses zero fewer times, so each extra strike left must give
        // fewer crossings.
        const int crossings = Crossings(*Bank()[BrickStruckSound(strikes)], 0.05f);
        EXPECT_LT(crossings, above) << strikes << " strikes left";
        above = crossings;
    }
}

// Everything the mixer gives until it falls silent, as floats of full scale.
std::vector<std::int16_t> RenderAll(Mixer& mixer) {
    std::vector<std::int16_t> out;
    // 500 stereo frames, interleaved left then right.
    std::vector<std::int16_t> block(2 * 500);
    // Whole blocks are appended, so the result is a multiple of 1000 samples and may end in
    // silence after the last sound.
    while (!mixer.silent()) {
        mixer.render(block);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

TEST(MixerTest, OneSoundPassesAsItIsPlacedByItsPan) {
    const Pcm& pcm = *Bank()[SoundId::PaddleFace];
    struct Case {
        float pan, left, right;  // each side's part of the sound
    };
    // A full pan gives its side about 1.414 times the centre's part and the other side nothing;
    // the centre gives both sides the sound at its level.
    for (const Case& c : {Case{-1, 1.414f, 0}, Case{0, 1, 1}, Case{1, 0, 1.414f}}) {
        SCOPED_TRACE(c.pan);
        Mixer mixer;
        mixer.add({Bank()[SoundId::PaddleFace], c.pan, 1});
        const std::vector<std::int16_t> out = RenderAll(mixer);
        ASSERT_GE(out.size(), 2 * pcm.frames());
        for (std::size_t i = 0; i < pcm.frames(); i += 7) {
            // Full-scale int16 of the sample after the master gain.
            const float expected = pcm.samples[i] * Mixer::kMasterGain * 32767;
            // The mixer's output runs kLookAhead frames behind its input; each frame takes two
            // interleaved slots.
            const std::size_t at = 2 * (i + Mixer::kLookAhead);
            // Allowed error: 2 steps plus 0.1 % of the expected value.
            ASSERT_NEAR(out[at], expected * c.left, 2 + 0.001f * std::abs(expected)) << i;
            ASSERT_NEAR(out[at + 1], expected * c.right, 2 + 0.001f * std::abs(expected)) << i;
        }
    }
}

TEST(MixerTest, ManySoundsAtOnceAreTurnedDownNotClipped) {
    Mixer mixer;
    // Four more voices than the mixer holds, alternating two loud sounds, every third panned hard
    // left.
    for (std::size_t i = 0; i < Mixer::kMostVoices + 4; ++i)
        mixer.add({Bank()[i % 2 ? SoundId::BallLost : SoundId::GameWon], i % 3 == 0 ? -1.0f : 0.0f, 1});
    const std::vector<std::int16_t> out = RenderAll(mixer);
    int most = 0;
    for (std::int16_t s : out) most = std::max(most, std::abs(static_cast<int>(s)));
    EXPECT_LT(most, 0.9 * 32767);
    EXPECT_GT(most, 0.5 * 32767) << "turned down, not lost";
    // A clipped wave sits flat at its ceiling; a limited one only touches it.
    for (std::size_t i = 4; i < out.size(); i += 2) {
        const auto atCeiling = [&](std::size_t j) { return std::abs(static_cast<int>(out[j])) >= most - 1; };
        ASSERT_FALSE(atCeiling(i) && atCeiling(i - 2) && atCeiling(i - 4))
            << "flat at frame " << i / 2 << ": " << out[i - 4] << " " << out[i - 2] << " " << out[i];
    }
}

// A cue that adds a 0.25-amplitude 440 Hz sine to the left slots only; its phase carries across
// calls, so blocks join without a jump.
class Tone440 : public Cue {
public:
    void addTo(std::span<float> stereo) override {
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            stereo[i] += 0.25f * std::sin(phase_);
            phase_ += 2 * 3.14159265f * 440 / kSampleRate;
        }
    }

private:
    float phase_ = 0;
};

TEST(MixerTest, SilentOnceTheSoundsEndUnlessACuePlays) {
    Mixer mixer;
    EXPECT_TRUE(mixer.silent());
    mixer.add({Bank()[SoundId::WallBounce], 0, 1});
    EXPECT_FALSE(mixer.silent());
    const std::vector<std::int16_t> out = RenderAll(mixer);
    // The mixer must fall silent within one block of the sound's end.
    EXPECT_LT(out.size(), 2 * Bank()[SoundId::WallBounce]->frames() + 1000);

    auto cue = std::make_shared<Tone440>();
    mixer.setCue(cue);
    EXPECT_FALSE(mixer.silent());
    std::vector<std::int16_t> block(2 * 480);
    mixer.render(block);
    int left = 0, right = 0;
    for (std::size_t i = 0; i < block.size(); i += 2) {
        left = std::max(left, std::abs(static_cast<int>(block[i])));
        right = std::max(right, std::abs(static_cast<int>(block[i + 1])));
    }
    EXPECT_GT(left, 3000) << "the cue is heard, on its side";
    // The cue writes only even slots, so the right channel stays exactly zero.
    EXPECT_EQ(right, 0);
    mixer.setCue(nullptr);
    EXPECT_TRUE(mixer.silent());
}

// Which sound each chosen voice is.
std::vector<SoundId> Sounds(std::span<const Voice> voices) {
    // A voice is matched back to its sound by comparing sample data with every bank entry; one
    // matching none is dropped.
    std::vector<SoundId> ids;
    for (const Voice& v : voices)
        for (std::size_t i = 0; i < kSoundCount; ++i)
            if (v.pcm->samples == Bank()[static_cast<SoundId>(i)]->samples)
                ids.push_back(static_cast<SoundId>(i));
    return ids;
}

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override { game.Form_Load(); }
    std::vector<SoundId> Choose(std::initializer_list<TickEvent> events) {
        return Sounds(effects.choose(game, std::span<const TickEvent>(events.begin(), events.size()), true));
    }
    testing::FakeToolkit toolkit;
    frmGame game{toolkit};
    Effects effects;
};

TEST_F(EffectsTest, EachStrikeSaysTheStrengthLeftAndLikeSoundsOfOneTickSoundOnce) {
    using K = EventKind;
    // A struck brick with two strikes left picks the two-strike sound.
    EXPECT_EQ(Choose({{K::BrickStruck, 3, 2}}), std::vector{SoundId::BrickStruck2});
    // Two bricks gone in one tick, and a third struck with one strike left.
    EXPECT_EQ(Choose({{K::BrickStruck, 3, 0},
                      {K::BrickGone, 3},
                      {K::BrickStruck, 4, 0},
                      {K::BrickGone, 4},
                      {K::BrickStruck, 10, 1}}),
              (std::vector{SoundId::BrickGone, SoundId::BrickStruck1}));
}

TEST_F(EffectsTest, ABallStuckInAPaddleIsHeardOnceAndTheNextReturnAgain) {
    // The ball sunk into the bottom paddle's face, which turns it on tick after tick
    // as it slides along the paddle.
    game.shpBall.Left = 3300, game.shpBall.Top = 8900;
    game.BallSpeedX = 50, game.BallSpeedY = 50;
    game.lblMessage.Visible = false;
    int bounces = 0;
    std::size_t heard = 0;
    for (int tick = 0; tick < 6; ++tick) {
        game.Timer1_Timer();
        for (const TickEvent& e : game.Events().Events()) bounces += e.kind == EventKind::PaddleBounce;
        // Counts voices chosen over all six ticks: one bounce sound despite several bounce events.
        heard += effects.choose(game, game.Events().Events(), true).size();
    }
    ASSERT_GE(bounces, 3) << "the rules bounce it on several ticks";
    EXPECT_EQ(heard, 1u);

    // A flight away and back: heard again.
    for (int call = 0; call <= Effects::kRepeatCalls; ++call) EXPECT_TRUE(Choose({}).empty());
    EXPECT_EQ(Choose({{EventKind::PaddleBounce, 0, 0}}), std::vector{SoundId::PaddleFace});
    // The other paddle is another surface.
    EXPECT_EQ(Choose({{EventKind::PaddleBounce, 1, 1}}), std::vector{SoundId::PaddleEnd});
}

}  // namespace
}  // namespace crumbleton::sound
