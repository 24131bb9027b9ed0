#pragma once
// The guidance cue's sound: a soft tone whose stereo place follows the cue's pan
// (equal-power, so its loudness stays even across the field) and whose pitch rises
// two octaves, G3 to G5, as the ball nears the paddle it heads for. While no paddle
// is under the ball the tone wavers four times a second; over a paddle it holds
// steady with a fifth above it, a chord. Every change glides over a few
// milliseconds, so nothing clicks.
//
// setCue() and duck() may be called from one thread while mix() runs on another
// (the audio output's); mix() neither allocates nor locks.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>

#include "guidance_cue.h"

namespace crumbleton {

class GuidanceVoice {
public:
    // Lowest and highest pitch, hertz: far from the paddle, at its face.
    static constexpr float kLowPitch = 196, kHighPitch = 784;
    // The loudest either channel gets, of full scale: soft beside the game's sounds.
    static constexpr float kLevel = 0.15f;
    // How far it drops under speech, of its level.
    static constexpr float kDuckedLevel = 0.25f;

    explicit GuidanceVoice(int sampleRate);

    // What to sound from now on; it glides there.
    void setCue(const GuidanceCue& cue);
    // The cue last set, as the voice holds it (pan and closeness to 1/32767).
    GuidanceCue cue() const;
    // Makes room for a screen reader's speech: the cue drops to kDuckedLevel for
    // `time` from now (or for as long as an earlier duck still lasts), then comes back.
    void duck(std::chrono::milliseconds time);

    // Adds the next frames of the cue to `stereo`, interleaved left, right, in
    // full scale -1 to 1. Returns whether it added anything: a silent cue costs
    // no work.
    bool mix(std::span<float> stereo);
    // The cue sounds or still fades out.
    bool audible() const { return level_ > kSilent || Unpack(target_.load()).sounding; }

    // The pitch the cue heads for at this closeness, hertz.
    static float PitchFor(float closeness);

private:
    static constexpr float kSilent = 1e-4f;
    struct Target {
        float pan = 0, closeness = 0;
        bool sounding = false, overPaddle = false;
    };
    // A target in one word, so that handing it over needs no lock.
    static std::uint64_t Pack(const Target& target);
    static Target Unpack(std::uint64_t word);

    const float sampleRate_;
    std::atomic<std::uint64_t> target_{0};
    std::atomic<long> duckRequest_{0};  // ms; 0 for none since the last mix()
    // The sound as it glides, touched only by mix().
    double phase_ = 0, fifthPhase_ = 0, waverPhase_ = 0;
    float pitch_ = kLowPitch, pan_ = 0, level_ = 0, chord_ = 0, duckGain_ = 1;
    long duckLeft_ = 0;  // frames
};

}  // namespace crumbleton
