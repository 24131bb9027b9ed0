/*
 * Records what a sink plays by running parec on its monitor and appending its raw stereo 16-bit
 * output to a byte buffer. take pulls in whatever has arrived and reports the whole frames held.
 * The waits loop on take and block on the process's output, not on a clock. onset and peak scan
 * only the frames taken so far, through sample.
 */
#include "server_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace crumbleton::testing {

Recorder::Recorder() {
    const QString sink = qEnvironmentVariable("SOUND_TEST_SINK");
    // Without a sink nothing starts, so started stays false and take never reads.
    if (sink.isEmpty()) return;
    // Small fragments: each arrives soon after the server played it.
    process_.start("parec", {"--device=" + sink + ".monitor", "--raw", "--format=s16le", "--rate=48000",
                             "--channels=2", "--latency-msec=2"});
    started_ = process_.waitForStarted();
}

Recorder::~Recorder() {
    if (!started_) return;
    process_.kill();
    process_.waitForFinished();
}

std::size_t Recorder::take() {
    if (started_) {
        // A zero timeout only polls, so a tick observer can call take without stalling the game.
        process_.waitForReadyRead(0);
        bytes_ += process_.readAllStandardOutput();
    }
    return frames();
}

bool Recorder::waitForFrames(std::size_t count) {
    // Fails once parec has stopped, or when ten seconds pass with no new bytes.
    while (take() < count)
        if (process_.state() != QProcess::Running || !process_.waitForReadyRead(10000)) return false;
    return true;
}

bool Recorder::waitForSilence(std::size_t span) {
    while (true) {
        const std::size_t n = take();
        // Silence means every sample on both sides of the last span frames is below kHeard: a span
        // of 4800 is 0.1 s at 48000.
        if (n >= span && peak(n - span, n) < kHeard) return true;
        // Blocks until at least one more frame arrives before checking again.
        if (!waitForFrames(n + 1)) return false;
    }
}

int Recorder::sample(std::size_t frame, int side) const {
    std::int16_t value;
    // Each frame is 4 bytes, left then right; side 0 reads offset 0 and side 1 reads offset 2.
    std::memcpy(&value, bytes_.constData() + frame * 4 + static_cast<std::size_t>(side) * 2, sizeof value);
    return value;
}

std::optional<std::size_t> Recorder::onset(std::size_t from, std::size_t to) const {
    for (std::size_t f = from; f < std::min(to, frames()); ++f)
        if (std::abs(sample(f, 0)) >= kHeard || std::abs(sample(f, 1)) >= kHeard) return f;
    return std::nullopt;
}

int Recorder::peak(std::size_t from, std::size_t to) const {
    int most = 0;
    for (std::size_t f = from; f < std::min(to, frames()); ++f)
        most = std::max({most, std::abs(sample(f, 0)), std::abs(sample(f, 1))});
    return most;
}

}  // namespace crumbleton::testing
