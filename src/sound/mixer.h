#pragma once
// Mixes the sounds that play at once, and a continuous cue, into the 16-bit stereo
// stream the device plays. No Qt and no device: the audio thread calls it, and
// tests call it directly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "synth.h"

namespace crumbleton::sound {

// A sound that plays on for as long as it is set (a guide for the ear, say). It is
// called on the audio thread: it must not block, and should not allocate.
class Cue {
public:
    virtual ~Cue() = default;
    // Adds the next frames into `stereo` (left, right interleaved, in [-1, 1]).
    virtual void addTo(std::span<float> stereo) = 0;
};

// One sound as the mixer plays it: mono placed by pan (-1 left, 0 centre, 1 right),
// stereo as it is; both under gain.
struct Voice {
    std::shared_ptr<const Pcm> pcm;
    float pan = 0;
    float gain = 1;
};

class Mixer {
public:
    // The most sounds heard at once; a further one replaces the one nearest its end.
    static constexpr std::size_t kMostVoices = 16;
    // Each sound's part of full scale: a few at once stay clear of the limiter.
    static constexpr float kMasterGain = 0.6f;
    // Every sound comes out this many frames after it went in (1 ms): the limiter
    // hears that far ahead.
    static constexpr std::size_t kLookAhead = kSampleRate / 1000;

    void add(const Voice& voice);
    void setCue(std::shared_ptr<Cue> cue) { cue_ = std::move(cue); }
    // Nothing sounds and nothing will until a sound is added or a cue is set.
    bool silent() const;
    // The next frames into `out` (left, right interleaved); silence once nothing
    // plays. Loud moments are turned down smoothly rather than clipped.
    void render(std::span<std::int16_t> out);

private:
    struct Playing {
        std::shared_ptr<const Pcm> pcm;
        float left = 0, right = 0;
        std::size_t frame = 0;
    };
    std::array<Playing, kMostVoices> voices_{};
    std::shared_ptr<Cue> cue_;
    std::array<float, 2 * 256> block_{};
    // The limiter: what it has heard ahead of the output, and its level.
    std::array<float, 2 * kLookAhead> delay_{};
    std::size_t delayAt_ = 0;
    std::array<float, kLookAhead> needed_ = Ones();  // the level each sample ahead needs
    std::size_t flush_ = 0;                          // frames until the look-ahead holds only silence
    float limiterGain_ = 1;
    static constexpr std::array<float, kLookAhead> Ones() {
        std::array<float, kLookAhead> ones{};
        ones.fill(1.0f);
        return ones;
    }
};

}  // namespace crumbleton::sound
