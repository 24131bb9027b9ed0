/*
 * Builds every game sound from tones, with no recorded samples. Synthesize sizes a mono buffer to
 * end where its latest tone ends, then sums each tone into it through AddTone. AddTone steps
 * phase, pitch and level one sample at a time and takes the shape from Wave. SoundBank's
 * constructor synthesizes one Pcm for each of the 18 SoundIds and keeps each as a shared const
 * Pcm, so every play shares those samples. BrickStruckSound maps strikes left onto the four
 * consecutive struck-brick ids.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crumbleton::sound {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Where the fall has left a tone quiet enough to end without a click.
constexpr float kTail = 0.001f;

float Wave(Waveform wave, float phase) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(phase);
        // With t as the fraction of a cycle, the triangle runs from -1 at t = 0 up to 1 at t = 0.5
        // (|0.5 - 1| = 0.5, times 4, minus 1) and back down.
        case Waveform::Triangle: {
            const float t = phase / kTwoPi;
            return 4 * std::abs(t - std::floor(t + 0.5f)) - 1;
        }
        case Waveform::Bell:
            // A struck bar: the fundamental and its inharmonic overtone, fainter.
            return 0.75f * std::sin(phase) + 0.25f * std::sin(2.76f * phase);
    }
    // Reached only by a value outside the enum: silence.
    return 0;
}

void AddTone(std::vector<float>& out, const Tone& tone) {
    // Start and length are truncated to whole samples, the same way Synthesize sizes the buffer,
    // so every write lands inside it; a 0.02 s delay is 960 samples and a 0.05 s tone is 2400.
    const auto start = static_cast<std::size_t>(tone.delay * kSampleRate);
    const auto length = static_cast<std::size_t>(tone.seconds * kSampleRate);
    // The rise in samples, at least one so the division below never divides by zero; the default
    // 0.004 s is 192 samples.
    const float attack = std::max(tone.attack * kSampleRate, 1.0f);
    // The fall reaches kTail at the tone's end.
    const float fall = std::log(kTail) / static_cast<float>(length);
    // A glide by equal steps of pitch, as the ear hears it. Pitch and level change
    // by a constant factor a sample: the game window waits for every sound to be
    // made, and this keeps that to milliseconds.
    const float glide = std::pow(tone.endHz / tone.startHz, 1.0f / static_cast<float>(length));
    // For 2400 samples, fall is ln(0.001)/2400, about -0.00288 per sample, so the level ends at a
    // thousandth of tone.level.
    const float decay = std::exp(fall);
    float hz = tone.startHz;
    float level = tone.level;
    float phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // A linear ramp from 0 to 1 over the attack, after which only the decay shapes the level.
        const float rise = std::min(1.0f, static_cast<float>(i) / attack);
        out[start + i] += level * rise * Wave(tone.wave, phase);
        // Wrapping keeps the phase within one cycle, so its float steps stay fine-grained even
        // through a 1.2 s tone.
        phase = std::fmod(phase + kTwoPi * hz / kSampleRate, kTwoPi);
        hz *= glide;
        level *= decay;
    }
}

// Equal temperament from A4.
constexpr float Note(int semitonesFromA4) {
    // Note(3) is 440 * 2^(3/12), about 523.3 Hz; Note(-21) is about 130.8 Hz.
    return 440.0f * static_cast<float>(std::exp2(semitonesFromA4 / 12.0));
}
// Semitone offsets from A4 for the notes the bank uses.
constexpr int C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19, G6 = 22, C7 = 27;

}  // namespace

// The frame count is the largest start-plus-length over the tones. An empty list gives an empty
// mono Pcm.
Pcm Synthesize(std::initializer_list<Tone> tones) {
    std::size_t frames = 0;
    for (const Tone& tone : tones)
        frames = std::max(frames, static_cast<std::size_t>(tone.delay * kSampleRate) +
                                      static_cast<std::size_t>(tone.seconds * kSampleRate));
    Pcm pcm;
    pcm.samples.assign(frames, 0.0f);
    for (const Tone& tone : tones) AddTone(pcm.samples, tone);
    return pcm;
}

// Strikes below 1 give BrickStruck1, and those above 4 give BrickStruck4; 3 gives BrickStruck1 +
// 2, which is BrickStruck3. This depends on the four ids staying consecutive in SoundId.
SoundId BrickStruckSound(int strikesLeft) {
    const int clamped = std::clamp(strikesLeft, 1, 4);
    return static_cast<SoundId>(static_cast<int>(SoundId::BrickStruck1) + clamped - 1);
}

// Each make call fills the bank slot for its id; a later call for the same id would replace the
// earlier one.
SoundBank::SoundBank() {
    const auto make = [this](SoundId id, std::initializer_list<Tone> tones) {
        sounds_[static_cast<std::size_t>(id)] = std::make_shared<const Pcm>(Synthesize(tones));
    };
    // Bounces are the most frequent sounds: short, soft and low in the ear's most
    // sensitive band.
    make(SoundId::WallBounce, {{.startHz = 700, .endHz = 560, .seconds = 0.05f, .level = 0.3f}});
    make(SoundId::PaddleFace, {{.startHz = 520, .endHz = 470, .seconds = 0.09f, .level = 0.45f},
                               {.startHz = 1040, .endHz = 940, .seconds = 0.05f, .level = 0.08f}});
    // Off a paddle's end: the same knock with a fifth above it, so the sideways turn is heard.
    make(SoundId::PaddleEnd, {{.startHz = 520, .endHz = 470, .seconds = 0.09f, .level = 0.35f},
                              {.startHz = 780, .endHz = 705, .seconds = 0.09f, .level = 0.2f}});
    make(SoundId::ShieldBounce,
         {{.startHz = 300, .endHz = 250, .seconds = 0.12f, .level = 0.4f, .wave = Waveform::Triangle},
          {.startHz = 450, .endHz = 375, .seconds = 0.1f, .level = 0.15f}});
    // Struck bricks ring like bars: one strike left rings highest.
    const std::array<float, 4> struckHz = {Note(E6), Note(C6), Note(G5), Note(E5)};
    // Index strikes-1 picks E6 for one strike left and E5 for four; start and end are equal, so
    // the bell does not glide.
    for (int strikes = 1; strikes <= 4; ++strikes)
        make(BrickStruckSound(strikes), {{.startHz = struckHz[static_cast<std::size_t>(strikes - 1)],
                                          .endHz = struckHz[static_cast<std::size_t>(strikes - 1)],
                                          .seconds = 0.16f,
                                          .level = 0.35f,
                                          .wave = Waveform::Bell}});
    // A falling sweep with a faint bell 20 ms in.
    make(SoundId::BrickGone, {{.startHz = 1100, .endHz = 380, .seconds = 0.12f, .level = 0.35f},
                              {.startHz = Note(G6),
                               .endHz = Note(G6),
                               .seconds = 0.1f,
                               .level = 0.12f,
                               .delay = 0.02f,
                               .wave = Waveform::Bell}});
    // C, E and G, 60 ms apart, each overlapping the next; the sound lasts 0.26 s.
    make(SoundId::PowerUpReleased,
         {{.startHz = Note(C5), .endHz = Note(C5), .seconds = 0.1f, .level = 0.3f},
          {.startHz = Note(E5), .endHz = Note(E5), .seconds = 0.1f, .level = 0.3f, .delay = 0.06f},
          {.startHz = Note(G5), .endHz = Note(G5), .seconds = 0.14f, .level = 0.3f, .delay = 0.12f}});
    // The same rising arpeggio an octave up, held longest on a final C7.
    make(SoundId::PowerUpCaught,
         {{.startHz = Note(C6), .endHz = Note(C6), .seconds = 0.08f, .level = 0.25f},
          {.startHz = Note(E6), .endHz = Note(E6), .seconds = 0.08f, .level = 0.25f, .delay = 0.05f},
          {.startHz = Note(G6), .endHz = Note(G6), .seconds = 0.08f, .level = 0.25f, .delay = 0.1f},
          {.startHz = Note(C7), .endHz = Note(C7), .seconds = 0.2f, .level = 0.22f, .delay = 0.15f}});
    // Two falling triangle notes; the second starts before the first ends and glides down a
    // semitone.
    make(SoundId::PowerUpLost, {{.startHz = Note(-2),
                                 .endHz = Note(-2),
                                 .seconds = 0.14f,
                                 .level = 0.3f,
                                 .wave = Waveform::Triangle},
                                {.startHz = Note(-7),
                                 .endHz = Note(-8),
                                 .seconds = 0.22f,
                                 .level = 0.3f,
                                 .delay = 0.12f,
                                 .wave = Waveform::Triangle}});
    // A two-octave drop from 440 to 110 Hz over half a second, with a slower 10 ms rise than the
    // default.
    make(SoundId::BallLost, {{.startHz = 440,
                              .endHz = 110,
                              .seconds = 0.5f,
                              .level = 0.45f,
                              .wave = Waveform::Triangle,
                              .attack = 0.01f}});
    // A short upward sweep, the reverse of a bounce's fall.
    make(SoundId::Serve, {{.startHz = 330, .endHz = 880, .seconds = 0.09f, .level = 0.3f}});
    make(SoundId::LargePaddleEnds,
         {{.startHz = Note(E5), .endHz = Note(E5), .seconds = 0.12f, .level = 0.3f},
          {.startHz = Note(C5), .endHz = Note(C5), .seconds = 0.2f, .level = 0.3f, .delay = 0.1f}});
    make(SoundId::WinBegins,
         {{.startHz = Note(C5), .endHz = Note(C5), .seconds = 0.3f, .level = 0.25f},
          {.startHz = Note(E5), .endHz = Note(E5), .seconds = 0.3f, .level = 0.25f, .delay = 0.1f},
          {.startHz = Note(G5), .endHz = Note(G5), .seconds = 0.3f, .level = 0.25f, .delay = 0.2f},
          {.startHz = Note(C6), .endHz = Note(C6), .seconds = 0.6f, .level = 0.25f, .delay = 0.3f}});
    // C, E and G start together, with C6 joining 150 ms later, so the buffer is 1.35 s long.
    make(SoundId::GameWon,
         {{.startHz = Note(C5), .endHz = Note(C5), .seconds = 1.2f, .level = 0.2f},
          {.startHz = Note(E5), .endHz = Note(E5), .seconds = 1.2f, .level = 0.2f},
          {.startHz = Note(G5), .endHz = Note(G5), .seconds = 1.2f, .level = 0.2f},
          {.startHz = Note(C6), .endHz = Note(C6), .seconds = 1.2f, .level = 0.15f, .delay = 0.15f}});
    // Three descending notes 250 ms apart, then a long low note that glides down a semitone; the
    // sound ends at 0.75 + 0.9 = 1.65 s.
    make(
        SoundId::GameLost,
        {{.startHz = Note(-2), .endHz = Note(-2), .seconds = 0.3f, .level = 0.3f, .wave = Waveform::Triangle},
         {.startHz = Note(-6),
          .endHz = Note(-6),
          .seconds = 0.3f,
          .level = 0.3f,
          .delay = 0.25f,
          .wave = Waveform::Triangle},
         {.startHz = Note(-9),
          .endHz = Note(-9),
          .seconds = 0.3f,
          .level = 0.3f,
          .delay = 0.5f,
          .wave = Waveform::Triangle},
         {.startHz = Note(-21),
          .endHz = Note(-22),
          .seconds = 0.9f,
          .level = 0.35f,
          .delay = 0.75f,
          .wave = Waveform::Triangle}});
}

}  // namespace crumbleton::sound
