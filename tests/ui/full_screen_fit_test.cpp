// Full screen, the game window covers its screen and no more, on any desktop, even
// one too small for the least legible field: the whole scene stays in view.

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "game_view.h"
#include "navigator.h"

namespace crumbleton {
namespace {

// Run with the placement tests, on every desktop they run on.
TEST(WindowPlacementTest, FullScreenTheGameWindowCoversItsScreenWithTheWholeScene) {
    Navigator navigator;
    navigator.Show(Screen::Start);
    navigator.Show(Screen::Game);
    GameWindow* game = navigator.gameWindow();
    game->stopTicking();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    game->setFullScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->isFullScreen(); }));
    const QRect screen = game->screen()->geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->frameGeometry() == screen; }))
        << "frame " << game->frameGeometry().width() << "x" << game->frameGeometry().height() << ", screen "
        << screen.width() << "x" << screen.height();
    GameView* view = game->view();
    const Scale scene = view->sceneScale();
    EXPECT_TRUE(view->rect().contains(scene.rect(0, 0, 12885, 10185)));
    EXPECT_TRUE(game->rect().contains(view->geometry()));
}

}  // namespace
}  // namespace crumbleton
