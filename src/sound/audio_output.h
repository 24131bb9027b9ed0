#pragma once
// The game's way to the sound device: plays synthesized PCM (mono placed by pan,
// or stereo) and one continuous cue, mixed on the device's own thread.
//
//   AudioOutput audio;                            // never waits: the server is asked at the first sound
//   audio.play({pcm, /*pan*/ -0.5f, /*gain*/ 1}); // from any thread; a Pcm at kSampleRate
//   audio.setCue(std::make_shared<MyCue>());      // mixed under the sounds until setCue(nullptr)
//
// Without a sound server or device everything here does nothing, silently. While
// nothing sounds and no cue is set, the device is closed and no thread runs for
// it: no wake-ups. The interface above stays as it is; what is added keeps it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "mixer.h"

namespace crumbleton::sound {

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

    // A sound server answered: sound can be heard. False until the first sound
    // asks for one, and where there is none.
    bool open() const { return open_.load(); }
    // Frames the device has taken since the program started.
    std::uint64_t framesWritten() const { return framesWritten_.load(); }

private:
    // The device's thread asks for the next frames.
    static void Fill(void* self, std::uint8_t* stream, int bytes);
    // Opens the device while something is to be heard, and closes it after.
    void run();

    std::mutex lock_;  // the mixer and the requests below
    std::condition_variable changed_;
    Mixer mixer_;
    bool ending_ = false;
    bool wantOpen_ = false;  // something was added while the device was closed
    bool drained_ = false;   // the device played out the last sound: close it
    int silentCallbacks_ = 0;
    std::atomic<bool> open_{false};
    std::atomic<std::uint64_t> framesWritten_{0};
    std::thread thread_;
};

}  // namespace crumbleton::sound
