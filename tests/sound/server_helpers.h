#pragma once
// Recording what a sound server plays: parec on its sink's monitor, read as the
// bytes arrive. Every wait here waits on recorded bytes, not on the clock.

#include <QProcess>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace crumbleton::testing {

// Every message logged since the tests began.
extern QStringList loggedMessages;

// The recording's format: the rate and layout the game plays in.
inline constexpr int kRecordRate = 48000;
// One frame tick (16 ms) in recorded frames.
inline constexpr std::size_t kTickFrames = kRecordRate * 16 / 1000;
// A sample this far from zero is sound (about -44 dB of full scale).
inline constexpr int kHeard = 200;

class Recorder {
public:
    // Records the monitor of the sink named in SOUND_TEST_SINK.
    Recorder();
    ~Recorder();
    bool started() const { return started_; }

    // Takes in what has arrived; the frames recorded so far.
    std::size_t take();
    std::size_t frames() const { return static_cast<std::size_t>(bytes_.size()) / 4; }
    // What is recorded so far: 16-bit frames, left and right.
    const QByteArray& bytes() const { return bytes_; }
    // Waits until `count` frames are recorded; false if the recording ends first.
    bool waitForFrames(std::size_t count);
    // Waits until the recording ends in `span` frames of silence.
    bool waitForSilence(std::size_t span);
    // The first frame at or after `from` (up to `to`) that is sound, on either side.
    std::optional<std::size_t> onset(std::size_t from, std::size_t to) const;
    // The largest sample from `from` on, either side.
    int peak(std::size_t from, std::size_t to) const;

private:
    int sample(std::size_t frame, int side) const;
    QProcess process_;
    QByteArray bytes_;
    bool started_ = false;
};

}  // namespace crumbleton::testing
