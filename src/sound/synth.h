#pragma once
// The game's sounds, made here from tones: no recorded samples. Pure arithmetic on
// float PCM, so that every sound can be heard about in a test without a device.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace crumbleton::sound {

// Every sound, and the stream the device plays, runs at this rate.
inline constexpr int kSampleRate = 48000;

// A sound ready to play: float samples in [-1, 1], mono or stereo interleaved
// (left, right).
struct Pcm {
    std::vector<float> samples;
    int channels = 1;
    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

enum class Waveform : std::uint8_t { Sine, Triangle, Bell };

// One note of a sound: a glide from startHz to endHz under a short rise and an
// exponential fall, starting `delay` seconds into the sound.
struct Tone {
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.1f;
    float level = 0.5f;
    float delay = 0;
    Waveform wave = Waveform::Sine;
    float attack = 0.004f;  // seconds of rise: a softer edge than a click
};

// The tones summed into one mono sound, as long as its last tone.
Pcm Synthesize(std::initializer_list<Tone> tones);

enum class SoundId : std::uint8_t {
    WallBounce,
    PaddleFace,
    PaddleEnd,
    ShieldBounce,
    BrickStruck1,  // one strike left: the highest of the struck bricks
    BrickStruck2,
    BrickStruck3,
    BrickStruck4,
    BrickGone,
    PowerUpReleased,
    PowerUpCaught,
    PowerUpLost,
    BallLost,
    Serve,
    LargePaddleEnds,
    WinBegins,
    GameWon,
    GameLost,
    Count
};
inline constexpr std::size_t kSoundCount = static_cast<std::size_t>(SoundId::Count);

// A struck brick's sound for the strikes it still takes (1 and up): a stronger brick
// sounds lower.
SoundId BrickStruckSound(int strikesLeft);

// Every sound of the game, made once.
class SoundBank {
public:
    SoundBank();
    const std::shared_ptr<const Pcm>& operator[](SoundId id) const {
        return sounds_[static_cast<std::size_t>(id)];
    }

private:
    std::array<std::shared_ptr<const Pcm>, kSoundCount> sounds_;
};

}  // namespace crumbleton::sound
