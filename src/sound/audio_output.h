#pragma once
// The game's way to the sound device: plays synthesized PCM (mono placed by pan,
// or stereo) and one continuous cue, mixed on a thread of its own.
//
//   AudioOutput audio;                        // never waits: the device opens on its thread
//   audio.play({pcm, /*pan*/ -0.5f, /*gain*/ 1}); // from the GUI thread; a Pcm at kSampleRate
//   audio.setCue(std::make_shared<MyCue>());  // mixed under the sounds until setCue(nullptr)
//
// Without a sound server or device everything here does nothing, silently. While
// nothing sounds and no cue is set, the stream is suspended and the thread
// sleeps: no wake-ups. The interface above stays as it is; what is added keeps it.

#include <QObject>
#include <QThread>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "mixer.h"

namespace crumbleton::sound {

class AudioWorker;

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Starts the voice as soon as the device takes it (within a few milliseconds).
    void play(const Voice& voice);
    // The cue mixed under every sound from now on; null for none.
    void setCue(std::shared_ptr<Cue> cue);

    // The device opened and takes sound; false while it opens and where there is none.
    bool open() const { return open_.load(); }
    // Frames handed to the device since it opened.
    std::uint64_t framesWritten() const { return framesWritten_.load(); }

private:
    friend class AudioWorker;
    // What the GUI thread hands to the audio thread, taken under the lock.
    struct Handover {
        std::array<Voice, Mixer::kMostVoices> voices{};
        std::size_t count = 0;
        bool cueChanged = false;
        std::shared_ptr<Cue> cue;
    };
    void wakeWorker();

    std::mutex lock_;
    Handover handover_;
    std::atomic<bool> open_{false};
    std::atomic<std::uint64_t> framesWritten_{0};
    std::atomic<bool> wakePending_{false};
    QThread thread_;
    AudioWorker* worker_ = nullptr;  // lives on thread_, deleted as it ends
};

}  // namespace crumbleton::sound
