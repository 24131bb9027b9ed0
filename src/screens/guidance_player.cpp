#include "guidance_player.h"

#include <algorithm>

#include "audio_output.h"
#include "guidance_voice.h"

namespace crumbleton {

namespace {

// Far longer than the tone's fade (a few time constants of 15 ms).
constexpr std::chrono::milliseconds kFadeOut{250};
// A screen reader at its usual rate (about 175 words a minute) says some 15
// characters a second, after a moment to start; a long notice is heard out
// at the ducked level after the longest duck.
constexpr std::chrono::milliseconds kSpeechStart{400}, kSpeechPerCharacter{65}, kLongestDuck{6000};

}  // namespace

class GuidancePlayer::Mixed : public sound::Cue {
public:
    GuidanceVoice voice{sound::kSampleRate};
    void addTo(std::span<float> stereo) override { voice.mix(stereo); }
};

GuidancePlayer::GuidancePlayer(sound::AudioOutput& audio) : audio_(audio), voice_(std::make_shared<Mixed>()) {
    fadedOut_.setSingleShot(true);
    fadedOut_.setInterval(kFadeOut);
    QObject::connect(&fadedOut_, &QTimer::timeout, [this] {
        if (voice_->voice.cue().sounding) return;
        audio_.setCue(nullptr);
        mixedIn_ = false;
    });
}

GuidancePlayer::~GuidancePlayer() {
    if (mixedIn_) audio_.setCue(nullptr);
}

void GuidancePlayer::set(const GuidanceCue& cue) {
    voice_->voice.setCue(cue);
    if (cue.sounding) {
        fadedOut_.stop();
        if (!mixedIn_) audio_.setCue(voice_);
        mixedIn_ = true;
    } else if (mixedIn_ && !fadedOut_.isActive()) {
        fadedOut_.start();
    }
}

void GuidancePlayer::duckUnder(const QString& words) {
    voice_->voice.duck(std::min<std::chrono::milliseconds>(
        kSpeechStart + kSpeechPerCharacter * static_cast<int>(words.size()), kLongestDuck));
}

GuidanceCue GuidancePlayer::cue() const { return voice_->voice.cue(); }

}  // namespace crumbleton
