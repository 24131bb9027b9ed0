#include "audio_output.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>

namespace crumbleton::sound {

namespace {

constexpr int kChannels = 2;
// Frames the device asks for at a time: a new sound waits behind at most about
// two of these (2 x 5.3 ms), under a frame tick (16 ms).
constexpr Uint16 kDeviceFrames = 256;
// Silent callbacks before the device is closed: the last sound has been played out.
constexpr int kSilentCallbacksBeforeClose = 8;

// SDL's audio is one for the whole program; each output (a test may make several
// in turn, or at once) takes it under this lock, and the last one lets it go.
std::mutex sdlLock;
int sdlUsers = 0;
bool sdlServer = false;

// PipeWire's library, asked where no PipeWire runs, reports its missing
// configuration on standard error; so it is asked only where its socket is.
bool PipeWireRuns() {
    if (const char* remote = std::getenv("PIPEWIRE_REMOTE"); remote && *remote) return true;
    for (const char* dir : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR"})
        if (const char* path = std::getenv(dir); path && *path)
            return std::filesystem::exists(std::filesystem::path(path) / "pipewire-0");
    return false;
}

// The desktop's sound servers only: PulseAudio (PipeWire serves its protocol too),
// then PipeWire's own. Where neither answers the game is silent, and quiet: no
// fallback to a bare sound card whose library reports on standard error.
bool TakeSoundServer() {
    std::lock_guard guard(sdlLock);
    if (sdlUsers++ > 0) return sdlServer;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdlServer = false;
    if (SDL_Init(0) == 0)
        sdlServer = SDL_AudioInit("pulseaudio") == 0 || (PipeWireRuns() && SDL_AudioInit("pipewire") == 0);
    return sdlServer;
}

void LetGoOfSoundServer() {
    std::lock_guard guard(sdlLock);
    if (--sdlUsers > 0) return;
    if (sdlServer) SDL_AudioQuit();
    sdlServer = false;
}

}  // namespace

AudioOutput::AudioOutput() : thread_([this] { run(); }) {}

AudioOutput::~AudioOutput() {
    {
        std::lock_guard guard(lock_);
        ending_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void AudioOutput::play(const Voice& voice) {
    bool wake = false;
    {
        std::lock_guard guard(lock_);
        mixer_.add(voice);
        silentCallbacks_ = 0;
        wake = !wantOpen_;
        wantOpen_ = true;
    }
    if (wake) changed_.notify_one();
}

void AudioOutput::setCue(std::shared_ptr<Cue> cue) {
    {
        std::lock_guard guard(lock_);
        mixer_.setCue(std::move(cue));
        silentCallbacks_ = 0;
        wantOpen_ = true;
    }
    changed_.notify_one();
}

void AudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& output = *static_cast<AudioOutput*>(self);
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    bool close = false;
    {
        std::lock_guard guard(output.lock_);
        output.mixer_.render(out);
        if (output.mixer_.silent() && ++output.silentCallbacks_ == kSilentCallbacksBeforeClose) {
            output.drained_ = true;
            close = true;
        }
    }
    output.framesWritten_ += out.size() / kChannels;
    if (close) output.changed_.notify_one();
}

void AudioOutput::run() {
    SDL_AudioDeviceID device = 0;
    std::unique_lock lock(lock_);
    // The server is asked when the first sound comes, on this thread: loading its
    // client library beside the window's first paint would hold the paint up.
    changed_.wait(lock, [&] { return ending_ || wantOpen_; });
    if (ending_) return;
    lock.unlock();
    const bool server = TakeSoundServer();
    open_ = server;
    lock.lock();
    while (true) {
        changed_.wait(lock,
                      [&] { return ending_ || (device == 0 && wantOpen_) || (device != 0 && drained_); });
        if (ending_) break;
        if (device != 0 && drained_) {
            lock.unlock();
            {
                std::lock_guard guard(sdlLock);
                SDL_CloseAudioDevice(device);
            }
            lock.lock();
            device = 0;
            drained_ = false;
            // A sound added while it closed opens it again.
            wantOpen_ = !mixer_.silent();
            continue;
        }
        if (!server) {
            // Nothing to open: the sounds are dropped as they come.
            mixer_ = Mixer();
            wantOpen_ = false;
            continue;
        }
        lock.unlock();
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = kChannels;
        wanted.samples = kDeviceFrames;
        wanted.callback = &AudioOutput::Fill;
        wanted.userdata = this;
        SDL_AudioDeviceID opened = 0;
        {
            std::lock_guard guard(sdlLock);
            opened = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        }
        lock.lock();
        silentCallbacks_ = 0;
        drained_ = false;
        if (opened == 0) {
            // The server went away: silent from now on.
            open_ = false;
            mixer_ = Mixer();
            wantOpen_ = false;
            continue;
        }
        device = opened;
        SDL_PauseAudioDevice(device, 0);
    }
    lock.unlock();
    if (device != 0) {
        std::lock_guard guard(sdlLock);
        SDL_CloseAudioDevice(device);
    }
    LetGoOfSoundServer();
}

}  // namespace crumbleton::sound
