#pragma once
// Plays the audio guidance through the window's sound output. The tone is mixed in
// only while it sounds or fades: a silent guidance leaves the stream asleep.

#include <QString>
#include <QTimer>
#include <memory>

#include "guidance_cue.h"

namespace crumbleton {

namespace sound {
class AudioOutput;
}

class GuidancePlayer {
public:
    explicit GuidancePlayer(sound::AudioOutput& audio);
    ~GuidancePlayer();
    GuidancePlayer(const GuidancePlayer&) = delete;
    GuidancePlayer& operator=(const GuidancePlayer&) = delete;

    // What the tone tells from now on (see GuidanceVoice).
    void set(const GuidanceCue& cue);
    // Makes room for a screen reader's speech of `words` (see GuidanceVoice::duck):
    // for about as long as a screen reader takes to say them.
    void duckUnder(const QString& words);
    // The cue last set.
    GuidanceCue cue() const;

private:
    class Mixed;
    sound::AudioOutput& audio_;
    std::shared_ptr<Mixed> voice_;
    bool mixedIn_ = false;
    QTimer fadedOut_;  // fires once a silenced tone has faded
};

}  // namespace crumbleton
