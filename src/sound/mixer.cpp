#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crumbleton::sound {

namespace {

// Up to the knee a mix passes as it is; above it, it bends smoothly towards the
// ceiling, which it never reaches.
constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.9f;
// The limiter hears this far ahead (1 ms), and has turned the level down by the
// time a loud moment comes out; it lets it back up over about 50 ms.
const float kRelease = 1 - std::exp(-1.0f / (0.05f * kSampleRate));
constexpr float kAttack = 0.2f;

float Bend(float x) {
    const float size = std::abs(x);
    if (size <= kKnee) return x;
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee)), x);
}

}  // namespace

void Mixer::add(const Voice& voice) {
    if (!voice.pcm || voice.pcm->frames() == 0) return;
    auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Playing& p) { return !p.pcm; });
    if (slot == voices_.end()) {
        slot = std::max_element(voices_.begin(), voices_.end(), [](const Playing& a, const Playing& b) {
            return a.frame * b.pcm->frames() < b.frame * a.pcm->frames();
        });
    }
    // Equal power across the field: a panned sound is as loud as a centred one.
    const float angle = (std::clamp(voice.pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float mono = voice.pcm->channels == 1 ? std::numbers::sqrt2_v<float> : 1.0f;
    *slot = {voice.pcm, voice.gain * mono * std::cos(angle), voice.gain * mono * std::sin(angle), 0};
    if (voice.pcm->channels != 1) slot->left = slot->right = voice.gain;
}

bool Mixer::silent() const {
    return !cue_ &&
           std::none_of(voices_.begin(), voices_.end(), [](const Playing& p) { return p.pcm != nullptr; });
}

void Mixer::render(std::span<std::int16_t> out) {
    while (!out.empty()) {
        const std::size_t n = std::min(out.size() / 2, block_.size() / 2);
        if (n == 0) break;
        std::span<float> block(block_.data(), 2 * n);
        std::fill(block.begin(), block.end(), 0.0f);
        for (Playing& p : voices_) {
            if (!p.pcm) continue;
            const Pcm& pcm = *p.pcm;
            const std::size_t frames = std::min(n, pcm.frames() - p.frame);
            if (pcm.channels == 1) {
                for (std::size_t i = 0; i < frames; ++i) {
                    const float s = pcm.samples[p.frame + i];
                    block[2 * i] += s * p.left;
                    block[2 * i + 1] += s * p.right;
                }
            } else {
                const auto c = static_cast<std::size_t>(pcm.channels);
                for (std::size_t i = 0; i < frames; ++i) {
                    block[2 * i] += pcm.samples[(p.frame + i) * c] * p.left;
                    block[2 * i + 1] += pcm.samples[(p.frame + i) * c + 1] * p.right;
                }
            }
            p.frame += frames;
            if (p.frame >= pcm.frames()) p = {};
        }
        if (cue_) cue_->addTo(block);
        for (std::size_t i = 0; i < n; ++i) {
            float left = block[2 * i] * kMasterGain;
            float right = block[2 * i + 1] * kMasterGain;
            // The level the loudest sample ahead needs is reached well before that
            // sample comes out (within some 20 frames of the 48 it has), and it is let
            // back up only once no sample ahead needs less; what still gets over the
            // knee is bent, not clipped.
            const float peak = std::max(std::abs(left), std::abs(right));
            needed_[delayAt_] = peak > kKnee ? kKnee / peak : 1.0f;
            const float need = *std::min_element(needed_.begin(), needed_.end());
            if (need < limiterGain_)
                limiterGain_ -= (limiterGain_ - need) * kAttack;
            else
                limiterGain_ = std::min(need, limiterGain_ + (1 - limiterGain_) * kRelease);
            if (left != 0 || right != 0)
                flush_ = kLookAhead;
            else if (flush_ > 0)
                --flush_;
            const std::size_t at = delayAt_ * 2;
            std::swap(left, delay_[at]);
            std::swap(right, delay_[at + 1]);
            delayAt_ = (delayAt_ + 1) % kLookAhead;
            left = Bend(left * limiterGain_);
            right = Bend(right * limiterGain_);
            out[2 * i] = static_cast<std::int16_t>(std::lround(std::clamp(left, -1.0f, 1.0f) * 32767));
            out[2 * i + 1] = static_cast<std::int16_t>(std::lround(std::clamp(right, -1.0f, 1.0f) * 32767));
        }
        out = out.subspan(2 * n);
    }
}

}  // namespace crumbleton::sound
