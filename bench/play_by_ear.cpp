// A player that hears the game and nothing else. The game's side does what the
// game window does: runs the rules tick by tick, each tick a game speed's period
// of the stream, and renders the audio guidance for what each tick left into a
// 48 kHz stereo stream. The player's side (Ear) is given that stream alone, late
// by the sound system's and its own reaction's time, and answers with keys. It
// never reads the model; the model is read only to score the games.
//
//   play_by_ear [--games=N] [--latency-ms=N] [--jitter-ms=N] [--max-minutes=N] [--sound=off]
//
// For each game speed it plays N games (5) and prints, for each game, how many
// times the ball was returned before each lost ball, the points, and whether it
// was won. --latency-ms (150) is the time from a sound leaving the game to the
// player's key, --jitter-ms (50) how much that varies from one decision to the
// next (uniform, seeded by the game's number and speed, as is the power-up's
// choice, so every run plays the same games).
// A game that neither ends nor scores for --max-minutes (10) of its own time is
// stopped and counted as unfinished. --sound=off leaves the events' sounds out,
// as the View menu's Sound does: the guidance alone.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "captions.h"
#include "effects.h"
#include "fake_toolkit.h"
#include "frm_game.h"
#include "game_window.h"
#include "guidance_cue.h"
#include "guidance_voice.h"
#include "mixer.h"

namespace crumbleton {
namespace {

constexpr int kRate = 48000;
// The player listens in blocks of 10 ms and judges the last 20 ms.
constexpr int kBlockFrames = kRate / 100, kWindowFrames = kRate / 50;
// Quieter than this, root mean square, is silence: the ball waits for its serve.
// The softest the cue gets (ducked, at the low of its waver) is about 0.005.
constexpr double kSilence = 0.002;
// Nearer the middle than this, the player lets the paddles be: about a paddle's
// step (105 twips) either side, of half the field (4387 twips).
constexpr double kCentred = 0.03;

// The player's feel for the paddles: a step of a tick, and the guidance's full
// pan, half the field's width.
constexpr double kPaddleStepTwips = 105, kHalfFieldTwips = 8775.0 / 2;

// The guidance as the game window mixes it.
struct MixedGuidance : sound::Cue {
    GuidanceVoice voice{kRate};
    void addTo(std::span<float> stereo) override { voice.mix(stereo); }
};

struct Options {
    bool sound = true;
    int games = 5;
    double latencyMs = 150, jitterMs = 50, maxMinutes = 10;
};

// What one game came to.
struct Game {
    std::vector<int> returnsBeforeLoss;
    int returnsAtEnd = 0;  // since the last lost ball, when the game ended
    int points = 0;
    bool won = false, finished = false;
    double minutes = 0;
};

// The player: hears stereo blocks and answers with keys. What it hears is late,
// so it plays ahead as a practised player does: it knows the keys it pressed
// since the sound it hears left the game and how far they moved the paddles (its
// feel for the paddles' speed: 105 twips a tick at the game's speed, in the
// guidance's pan), and it hears which way the ball drifts.
class Ear {
public:
    enum class Key { None, Left, Right, Serve };

    // `paddlePanPerSecond`: how fast a held key moves the tone across; `lateSeconds`:
    // how late the player reckons it hears (not what it really is).
    Ear(double paddlePanPerSecond, double lateSeconds)
        : paddleSpeed_(paddlePanPerSecond),
          lateDecisions_(static_cast<std::size_t>(std::lround(lateSeconds / kDecisionSeconds))) {}

    // The key to hold after hearing these frames (left, right interleaved), once
    // every kDecisionSeconds.
    Key judge(const float* stereo, int frames) {
        double left = 0, right = 0;
        for (int i = 0; i < frames; ++i) {
            left += stereo[2 * i] * stereo[2 * i];
            right += stereo[2 * i + 1] * stereo[2 * i + 1];
        }
        if (std::sqrt((left + right) / frames) < kSilence) {
            heard_.clear();
            pressed_.clear();
            return Key::Serve;
        }
        // The guidance places the tone with equal power: right against left is the
        // tangent of (pan + 1) pi / 4.
        const double pan = std::atan2(std::sqrt(right), std::sqrt(left)) * 4 / std::numbers::pi - 1;
        heard_.push_back(pan);
        if (heard_.size() > kDriftDecisions + 1) heard_.pop_front();

        // The keys pressed while the sound now heard was on its way have moved the
        // paddles since: the tone would now sound that much further the other way.
        const auto moved = [&](std::size_t from, std::size_t to) {
            double sum = 0;
            for (std::size_t i = from; i < to && i < pressed_.size(); ++i) sum += pressed_[i];
            return sum * paddleSpeed_ * kDecisionSeconds;
        };
        const std::size_t n = pressed_.size();
        const std::size_t late = std::min(lateDecisions_, n);
        double ahead = pan - moved(n - late, n);
        // The ball's own drift, from the last heard stretch with the paddles' share
        // taken out, carried on for as long as the sound is late.
        if (heard_.size() > kDriftDecisions && n >= late + kDriftDecisions) {
            const double paddles = moved(n - late - kDriftDecisions, n - late);
            const double drift =
                (heard_.back() - heard_.front() + paddles) / (kDriftDecisions * kDecisionSeconds);
            ahead += drift * late * kDecisionSeconds;
        }
        const Key key = ahead < -kCentred ? Key::Left : ahead > kCentred ? Key::Right : Key::None;
        pressed_.push_back(key == Key::Left ? -1 : key == Key::Right ? 1 : 0);
        if (pressed_.size() > lateDecisions_ + kDriftDecisions + 1) pressed_.pop_front();
        return key;
    }

    static constexpr double kDecisionSeconds = 0.01;

private:
    // How far back the ear listens for the ball's drift, in decisions.
    static constexpr std::size_t kDriftDecisions = 8;
    const double paddleSpeed_;
    const std::size_t lateDecisions_;
    std::deque<double> heard_;
    std::deque<int> pressed_;  // -1 left, 1 right, 0 none: each decision's keys, oldest first
};

Game PlayOne(int speedPercent, int number, const Options& options) {
    testing::FakeToolkit toolkit;
    std::mt19937 random(static_cast<unsigned>(number * 7919 + speedPercent));
    std::uniform_real_distribution<float> fraction(0, 0.999f);
    for (int i = 0; i < 64; ++i) toolkit.fractions.push_back(fraction(random));
    frmGame game(toolkit);
    game.Form_Load();
    // The stream as the game window's audio output makes it: the sounds of the
    // rules' events (unless switched off) and the guidance, through one mixer.
    auto guidance = std::make_shared<MixedGuidance>();
    sound::Mixer mixer;
    mixer.setCue(guidance);
    sound::Effects effects;
    const auto hearCall = [&] {
        if (!options.sound) return;
        for (const sound::Voice& v : effects.choose(game, game.Events().Events(), true)) mixer.add(v);
    };
    std::vector<std::int16_t> rendered;

    const double periodMs = static_cast<double>(TickPeriodAt(speedPercent).count());
    const auto framesPerTick = static_cast<long>(std::lround(periodMs * kRate / 1000));
    Ear ear(kPaddleStepTwips / kHalfFieldTwips / (periodMs / 1000), options.latencyMs / 1000);
    std::uniform_real_distribution<double> jitter(-options.jitterMs, options.jitterMs);
    const auto delayFrames = [&] {
        return static_cast<long>(std::max(0.0, options.latencyMs + jitter(random)) * kRate / 1000);
    };

    // The stream as it left the game, from frame `first` on, and where the ear is.
    std::deque<float> air;
    long first = 0, played = 0, nextDecision = kBlockFrames;
    const auto longestDelay = static_cast<long>((options.latencyMs + options.jitterMs) * kRate / 1000) + 1;
    std::vector<float> block(2 * static_cast<std::size_t>(framesPerTick));
    std::vector<float> window(2 * kWindowFrames);
    Ear::Key held = Ear::Key::None;

    Game result;
    int returns = 0;
    int lastPoints = 0;
    long ticks = 0, lastScoringTick = 0;
    const long idleTicks = std::lround(options.maxMinutes * 60000 / periodMs);
    while (true) {
        game.Timer1_Timer();
        ++ticks;
        bool ended = false;
        for (const TickEvent& event : game.Events().Events()) {
            if (event.kind == EventKind::PaddleBounce && event.value == 0) ++returns;
            if (event.kind == EventKind::BallLost) {
                result.returnsBeforeLoss.push_back(returns);
                returns = 0;
            }
            if (event.kind == EventKind::GameWon || event.kind == EventKind::GameLost) {
                result.won = event.kind == EventKind::GameWon;
                ended = true;
            }
        }
        // The points before the reset that follows the end's message.
        if (!ended) {
            const int points = static_cast<int>(CaptionToNumber(game.lblPoints.Caption));
            if (points != lastPoints) lastScoringTick = ticks;
            lastPoints = points;
        }
        if (ended) {
            result.finished = true;
            result.points = result.won ? 6900 : lastPoints;
            break;
        }
        if (ticks - lastScoringTick > idleTicks) {
            result.points = lastPoints;
            break;
        }

        hearCall();
        guidance->voice.setCue(CueFor(game));
        rendered.resize(block.size());
        mixer.render(rendered);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = rendered[i] / 32768.0f;
        air.insert(air.end(), block.begin(), block.end());
        played += framesPerTick;

        // Every 10 ms of the game's time, a decision on what has reached the ear by
        // then; its keys act before the next tick.
        while (nextDecision <= played) {
            const long until = nextDecision - delayFrames();
            nextDecision += kBlockFrames;
            if (until - kWindowFrames < first) continue;
            for (long i = 0; i < 2 * kWindowFrames; ++i)
                window[i] = air[2 * (until - kWindowFrames - first) + i];
            const Ear::Key key = ear.judge(window.data(), kWindowFrames);
            if (key != held && (held == Ear::Key::Left || held == Ear::Key::Right))
                game.Form_KeyUp(held == Ear::Key::Left ? kKeyLeft : kKeyRight, 0);
            if (key == Ear::Key::Left || key == Ear::Key::Right)
                game.Form_KeyDown(key == Ear::Key::Left ? kKeyLeft : kKeyRight, 0);  // held: it repeats
            if (key == Ear::Key::Serve && held != Ear::Key::Serve) {
                game.Form_KeyDown(kKeySpace, 0);
                hearCall();
                game.Form_KeyUp(kKeySpace, 0);
            }
            held = key;
        }
        // Forget what no decision can reach back to any more.
        const long keep = played - longestDelay - kWindowFrames - kBlockFrames;
        if (keep > first) {
            air.erase(air.begin(), air.begin() + 2 * (keep - first));
            first = keep;
        }
    }
    result.returnsAtEnd = returns;
    result.minutes = ticks * periodMs / 60000;
    return result;
}

bool Parse(const char* arg, const char* name, double& value) {
    const std::size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
    value = std::atof(arg + n + 1);
    return true;
}

}  // namespace
}  // namespace crumbleton

int main(int argc, char** argv) {
    using namespace crumbleton;
    Options options;
    for (int i = 1; i < argc; ++i) {
        double games = options.games;
        if (Parse(argv[i], "--games", games)) {
            options.games = static_cast<int>(games);
        } else if (std::strcmp(argv[i], "--sound=off") == 0) {
            options.sound = false;
        } else if (!Parse(argv[i], "--latency-ms", options.latencyMs) &&
                   !Parse(argv[i], "--jitter-ms", options.jitterMs) &&
                   !Parse(argv[i], "--max-minutes", options.maxMinutes)) {
            std::fprintf(stderr, "play_by_ear: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    std::printf(
        "Played by ear: %d games at each speed, keys %.0f ms (+-%.0f) after the sound, the events' "
        "sounds %s\n",
        options.games, options.latencyMs, options.jitterMs, options.sound ? "on" : "off");
    std::printf("%-6s %-5s %-6s %-8s %-8s %s\n", "speed", "game", "result", "points", "minutes",
                "returns before each lost ball (then since the last)");
    for (int percent : kGameSpeeds) {
        int won = 0;
        for (int number = 1; number <= options.games; ++number) {
            const Game game = PlayOne(percent, number, options);
            won += game.won ? 1 : 0;
            std::string returns;
            for (int r : game.returnsBeforeLoss) returns += std::to_string(r) + " ";
            returns += "(" + std::to_string(game.returnsAtEnd) + ")";
            std::printf("%4d %% %-5d %-6s %-8d %-8.1f %s\n", percent, number,
                        game.won        ? "won"
                        : game.finished ? "lost"
                                        : "unfin.",
                        game.points, game.minutes, returns.c_str());
            std::fflush(stdout);
        }
        std::printf("%4d %%: %d of %d won\n", percent, won, options.games);
    }
}
