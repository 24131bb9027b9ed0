// Whole games played tick by tick by a scripted player: the events each game
// raised add up to what its rules imply, and no tick or key press allocates.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <random>

#include "captions.h"
#include "counting_new.h"
#include "frm_game.h"
#include "layout.h"
#include "tick_events.h"

namespace crumbleton {
namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(EventKind::GameLost) + 1;
constexpr std::uint64_t kMaxTicks = 400000;

// A toolkit that allocates nothing: the message box closes at once after telling the test.
class QuietToolkit : public Toolkit {
public:
    explicit QuietToolkit(std::uint32_t seed) : random_(seed) {}
    void ShowMessage(std::string_view, std::string_view, MessageIcon) override { onMessage(); }
    void Show(Screen) override {}
    void Hide(Screen) override {}
    void Quit() override {}
    void Reseed() override {}
    float RandomFraction() override { return std::uniform_real_distribution<float>(0, 1)(random_); }
    bool OptionValue(ColourOption) override { return false; }

    void (*onMessageHandler)(void*) = nullptr;
    void* onMessageContext = nullptr;

private:
    void onMessage() { onMessageHandler(onMessageContext); }
    std::mt19937 random_;
};

// What one game said, from its first call to its end-of-game message.
struct Tally {
    std::array<int, kKinds> count{};
    int lives = 3;                   // followed through the events alone
    int livesMismatch = 0;           // a BallLost whose lives are not one fewer than before
    int released = -1, caught = -1;  // the power-up, by the events
    // When the game ended: what the screen showed.
    double points = 0;
    int hiddenBricks = 0;
    bool won = false;

    int operator[](EventKind kind) const { return count[static_cast<std::size_t>(kind)]; }

    void Add(const TickEvent& e) {
        ++count[static_cast<std::size_t>(e.kind)];
        if (e.kind == EventKind::BallLost) {
            livesMismatch += e.value != lives - 1;
            lives = e.value;
        }
        if (e.kind == EventKind::PowerUpReleased) released = e.subject;
        if (e.kind == EventKind::PowerUpCaught) {
            caught = e.subject;
            if (e.subject == static_cast<std::int16_t>(PowerUp::ExtraLife)) ++lives;
        }
    }
};

// Plays until it has finished both a won and a lost game. It keeps the paddles'
// centre under the ball plus an aim it draws afresh at every paddle bounce, wide
// enough that some bounces come off an end and some balls are missed, and goes
// for a falling power-up whatever the ball does.
class ScriptedGames {
public:
    explicit ScriptedGames(std::uint32_t seed) : toolkit_(seed), random_(seed) {
        toolkit_.onMessageHandler = [](void* self) { static_cast<ScriptedGames*>(self)->GameEnds(); };
        toolkit_.onMessageContext = this;
    }

    void Play() {
        Call([&] { game_.Form_Load(); });
        for (ticks = 0;
             ticks < kMaxTicks && !(wonGames > 0 && lostGames > 0) && finishedCount < finished.size();
             ++ticks) {
            Steer();
            Call([&] { game_.Timer1_Timer(); });
            livesMismatchAfterTicks += current_.lives != CaptionToNumberStrict(game_.lblLives.Caption);
        }
    }

    std::array<Tally, 64> finished{};
    std::size_t finishedCount = 0;
    int wonGames = 0, lostGames = 0;
    std::uint64_t ticks = 0;
    std::size_t allocations = 0;  // in the game's own calls
    int dropped = 0;
    int livesMismatchAfterTicks = 0;

private:
    // One call into the game screen, its allocations counted and its events tallied.
    template <typename F>
    void Call(F call) {
        taken_ = 0;
        const std::size_t before = testing::AllocationsSoFar();
        call();
        allocations += testing::AllocationsSoFar() - before;
        Take();
    }

    // The events of the running call not yet tallied, into the game they belong to.
    void Take() {
        const auto events = game_.Events().Events();
        for (; taken_ < events.size(); ++taken_) {
            const TickEvent& e = events[taken_];
            current_.Add(e);
            if (e.kind == EventKind::PaddleBounce)
                aim_ = std::uniform_real_distribution<float>(-1000, 1000)(random_);
        }
        dropped += static_cast<int>(game_.Events().Dropped());
    }

    // Inside the end-of-game box: what came before it is the ending game's.
    void GameEnds() {
        Take();
        current_.points = CaptionToNumberStrict(game_.lblPoints.Caption);
        for (const Shape& brick : game_.Brick) current_.hiddenBricks += brick.Visible ? 0 : 1;
        current_.won = current_[EventKind::GameWon] > 0;
        (current_.won ? wonGames : lostGames) += 1;
        if (finishedCount < finished.size()) finished[finishedCount++] = current_;
        current_ = Tally{};
    }

    void Steer() {
        const Shape& paddle = game_.shpPaddle[0];
        float target = game_.shpBall.Left + game_.shpBall.Width / 2 + aim_;
        // Greedy for a falling power-up, which may cost the ball.
        for (const Image* image : {&game_.imgLive, &game_.imgBananna, &game_.imgshield})
            if (image->Visible && image->Left == kWaitingLeft && image->Top > kWaitingTop)
                target = image->Left + image->Width / 2;
        const float gap = target - (paddle.Left + paddle.Width / 2);
        const int wanted = gap > 60 ? kKeyRight : gap < -60 ? kKeyLeft : 0;
        // Held keys repeat, and a lost ball stops the paddles until the next one.
        if (wanted != 0) Call([&] { game_.Form_KeyDown(wanted, 0); });
        if (wanted == 0 && game_.PaddleSpeed != 0) Call([&] { game_.Form_KeyUp(kKeyLeft, 0); });
        if (game_.lblMessage.Visible) Call([&] { game_.Form_KeyDown(kKeySpace, 0); });
    }

    QuietToolkit toolkit_;
    frmGame game_{toolkit_};
    std::mt19937 random_;
    Tally current_;
    std::size_t taken_ = 0;
    float aim_ = 0;
};

TEST(ScriptedGameEventsTest, EachGameSaysWhatItsRulesImply) {
    ScriptedGames games(7);
    games.Play();
    std::cout << games.ticks << " ticks: " << games.wonGames << " won and " << games.lostGames
              << " lost games\n";
    for (std::size_t i = 0; i < games.finishedCount; ++i) {
        const Tally& t = games.finished[i];
        using K = EventKind;
        std::cout << (t.won ? "won: " : "lost: ") << t[K::BrickStruck] << " strikes, " << t[K::BrickGone]
                  << " bricks gone, " << t[K::Serve] << " serves, " << t[K::BallLost] << " balls lost, "
                  << t[K::WallBounce] << " wall and " << t[K::PaddleBounce] << " paddle bounces, power-up "
                  << t[K::PowerUpReleased] << " released, " << t[K::PowerUpCaught] << " caught, "
                  << t[K::PowerUpLost] << " lost\n";
    }
    ASSERT_GT(games.wonGames, 0) << "no game won in " << kMaxTicks << " ticks";
    ASSERT_GT(games.lostGames, 0) << "no game lost in " << kMaxTicks << " ticks";
    EXPECT_EQ(games.dropped, 0);
    EXPECT_EQ(games.livesMismatchAfterTicks, 0);

    for (std::size_t i = 0; i < games.finishedCount; ++i) {
        const Tally& t = games.finished[i];
        SCOPED_TRACE(::testing::Message() << "game " << i + 1 << (t.won ? ", won" : ", lost"));
        using K = EventKind;
        EXPECT_EQ(t.livesMismatch, 0);
        // Every strike is 100 points; a brick gone is one hidden; the black brick's releases its power-up.
        EXPECT_EQ(100.0 * t[K::BrickStruck], t.points);
        EXPECT_EQ(t[K::BrickGone], t.hiddenBricks);
        EXPECT_LE(t[K::PowerUpReleased], 1);
        EXPECT_LE(t[K::PowerUpCaught] + t[K::PowerUpLost], t[K::PowerUpReleased]);
        if (t.caught >= 0) {
            EXPECT_EQ(t.caught, t.released);
        }
        EXPECT_LE(t[K::LargePaddleEnds], t.caught == static_cast<int>(PowerUp::LargePaddle) ? 1 : 0);
        if (t.won) {
            EXPECT_EQ(t[K::BrickStruck], 69);
            EXPECT_EQ(t[K::BrickGone], 37);
            EXPECT_EQ(t[K::PowerUpReleased], 1);
            EXPECT_EQ(t[K::WinBegins], 1);
            EXPECT_EQ(t[K::GameWon], 1);
            EXPECT_EQ(t[K::GameLost], 0);
            // Every serve but the last ended in a lost ball.
            EXPECT_EQ(t[K::BallLost], t[K::Serve] - 1);
        } else {
            EXPECT_EQ(t[K::GameLost], 1);
            EXPECT_EQ(t[K::GameWon] + t[K::WinBegins], 0);
            EXPECT_EQ(t.lives, 0);
            EXPECT_EQ(t[K::BallLost], t[K::Serve]);
        }
    }
}

TEST(ScriptedGameEventsTest, NoTickOrKeyPressAllocates) {
    ScriptedGames games(11);
    games.Play();
    ASSERT_GT(games.wonGames + games.lostGames, 0);
    std::cout << games.allocations << " allocations in " << games.ticks << " ticks\n";
    EXPECT_EQ(games.allocations, 0u);
}

}  // namespace
}  // namespace crumbleton
