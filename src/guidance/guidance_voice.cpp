#include "guidance_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crumbleton {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// How fast the tone wavers while no paddle is under the ball, hertz, and how deep.
constexpr double kWaverRate = 4;
constexpr float kWaverDepth = 0.6f;
// The second harmonic and the fifth, of the tone's level: warm, not pure.
constexpr float kHarmonic = 0.2f, kFifth = 0.45f;

// The step of a glide towards its target that takes `seconds` to get about two
// thirds of the way, per frame.
float GlideStep(float sampleRate, float seconds) { return 1 - std::exp(-1 / (sampleRate * seconds)); }

}  // namespace

GuidanceVoice::GuidanceVoice(int sampleRate) : sampleRate_(static_cast<float>(sampleRate)) {}

float GuidanceVoice::PitchFor(float closeness) {
    return kLowPitch * std::pow(kHighPitch / kLowPitch, std::clamp(closeness, 0.0f, 1.0f));
}

std::uint64_t GuidanceVoice::Pack(const Target& target) {
    const auto pan =
        static_cast<std::uint16_t>(std::lround((std::clamp(target.pan, -1.0f, 1.0f) + 1) * 32767));
    const auto closeness =
        static_cast<std::uint16_t>(std::lround(std::clamp(target.closeness, 0.0f, 1.0f) * 65535));
    return std::uint64_t{pan} | std::uint64_t{closeness} << 16 | std::uint64_t{target.sounding} << 32 |
           std::uint64_t{target.overPaddle} << 33;
}

GuidanceVoice::Target GuidanceVoice::Unpack(std::uint64_t word) {
    return {static_cast<float>(word & 0xFFFF) / 32767 - 1, static_cast<float>((word >> 16) & 0xFFFF) / 65535,
            ((word >> 32) & 1) != 0, ((word >> 33) & 1) != 0};
}

void GuidanceVoice::setCue(const GuidanceCue& cue) {
    target_.store(Pack({cue.pan, cue.closeness, cue.sounding, cue.overPaddle}));
}

GuidanceCue GuidanceVoice::cue() const {
    const Target target = Unpack(target_.load());
    return {target.sounding, target.pan, target.closeness, target.overPaddle};
}

void GuidanceVoice::duck(std::chrono::milliseconds time) {
    duckRequest_.store(std::max(1L, long(time.count())));
}

bool GuidanceVoice::mix(std::span<float> stereo) {
    const Target target = Unpack(target_.load());
    if (const long ms = duckRequest_.exchange(0); ms > 0)
        duckLeft_ = std::max(duckLeft_, static_cast<long>(sampleRate_ * static_cast<float>(ms) / 1000));
    if (!target.sounding && level_ <= kSilent) {
        level_ = 0;
        return false;
    }
    const float pitchStep = GlideStep(sampleRate_, 0.02f), panStep = GlideStep(sampleRate_, 0.02f);
    const float levelStep = GlideStep(sampleRate_, 0.015f), chordStep = GlideStep(sampleRate_, 0.03f);
    const float duckStep = GlideStep(sampleRate_, 0.08f);
    const float pitchTarget = PitchFor(target.closeness);
    const float levelTarget = target.sounding ? 1.0f : 0.0f;
    const float chordTarget = target.overPaddle ? 1.0f : 0.0f;

    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        pitch_ += (pitchTarget - pitch_) * pitchStep;
        pan_ += (target.pan - pan_) * panStep;
        level_ += (levelTarget - level_) * levelStep;
        chord_ += (chordTarget - chord_) * chordStep;
        duckGain_ += ((duckLeft_ > 0 ? kDuckedLevel : 1.0f) - duckGain_) * duckStep;
        if (duckLeft_ > 0) --duckLeft_;

        phase_ = std::fmod(phase_ + kTwoPi * pitch_ / sampleRate_, kTwoPi);
        fifthPhase_ = std::fmod(fifthPhase_ + kTwoPi * 1.5 * pitch_ / sampleRate_, kTwoPi);
        waverPhase_ = std::fmod(waverPhase_ + kTwoPi * kWaverRate / sampleRate_, kTwoPi);
        const float waver =
            1 - (1 - chord_) * kWaverDepth * 0.5f * (1 - static_cast<float>(std::cos(waverPhase_)));
        const float tone = static_cast<float>(std::sin(phase_) + kHarmonic * std::sin(2 * phase_) +
                                              chord_ * kFifth * std::sin(fifthPhase_)) /
                           (1 + kHarmonic + kFifth);
        const float sample = kLevel * level_ * duckGain_ * waver * tone;
        // Equal power: the sum of the channels' powers is the same at every place.
        const float angle = (std::clamp(pan_, -1.0f, 1.0f) + 1) * static_cast<float>(std::numbers::pi / 4);
        stereo[i] += sample * std::cos(angle);
        stereo[i + 1] += sample * std::sin(angle);
    }
    return true;
}

}  // namespace crumbleton
