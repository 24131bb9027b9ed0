// Outlines and the option buttons' round marks stand out from what lies under them
// on any desktop: where they take the desktop's colour, at least 3:1, the contrast
// the web's accessibility guidelines ask of marks that are not text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <optional>

#include "colour_window.h"
#include "desktop.h"
#include "game_view.h"
#include "navigator.h"
#include "window_helpers.h"

namespace crumbleton {
namespace {

constexpr double kVisible = 3.0;

// A dark scheme as desktops offer it: light text on dark windows and buttons, the
// text fields a shade lighter than the buttons.
QPalette DarkDesktop() {
    QPalette p(QColor("#404043"));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor("#404043"));
        p.setColor(group, QPalette::WindowText, Qt::white);
        p.setColor(group, QPalette::Base, QColor("#3d3d3d"));
        p.setColor(group, QPalette::Text, Qt::white);
        p.setColor(group, QPalette::Button, QColor("#404043"));
        p.setColor(group, QPalette::ButtonText, Qt::white);
    }
    return p;
}

class DarkDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = QApplication::palette();
        QApplication::setPalette(DarkDesktop());
    }
    void TearDown() override { QApplication::setPalette(before_); }

private:
    QPalette before_;
};

// The first device pixel that differs from `background`, going down from just
// above `twipsTop` at `twipsX` (or right from just left of `twipsX` on the row of
// `twipsTop`): the shape's outline, however it was snapped to the pixels.
QColor FirstMark(const QImage& grab, float twipsX, float twipsTop, const QColor& background, bool across) {
    const qreal dpr = grab.devicePixelRatio();
    int x = static_cast<int>(twipsX / kTwipsPerPixel * dpr);
    int y = static_cast<int>(twipsTop / kTwipsPerPixel * dpr);
    if (across)
        x -= 2;
    else
        y -= 2;
    for (int i = 0; i < 6; ++i, across ? ++x : ++y)
        if (grab.pixelColor(x, y) != background) return grab.pixelColor(x, y);
    return background;
}

TEST_F(DarkDesktopTest, OutlinesStandOutFromEveryBackground) {
    Navigator navigator;
    navigator.Show(Screen::Game);
    GameWindow* window = navigator.gameWindow();
    window->stopTicking();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    frmGame& game = window->game();
    game.ApplyColours();  // creates the colour options, hidden
    // The ball away from the paddle, where only the field lies around it.
    game.shpBall.Left = 4000, game.shpBall.Top = 6000;

    using O = ColourOption;
    const std::optional<O> backgrounds[] = {std::nullopt,     O::optBackPink,  O::optBackLightBlue,
                                            O::optBackOrange, O::optBackGreen, O::optBackPurple,
                                            O::optBackGrey};
    for (const auto& background : backgrounds) {
        if (background) navigator.colourWindow()->option(*background)->setChecked(true);
        game.ApplyColours();
        window->view()->refresh();
        const QImage grab = testing::Grab(window->view());
        const QPalette& palette = window->view()->palette();
        const QColor field = ToQColor(game.shpField.BackColor, palette);
        const QColor form = ToQColor(game.BackColor, palette);
        const std::string where = "background " + field.name().toStdString();
        const auto check = [&](const Shape& s, const QColor& under, bool across, const std::string& name) {
            const QColor mark = across ? FirstMark(grab, s.Left, s.Top + s.Height / 2, under, true)
                                       : FirstMark(grab, s.Left + s.Width / 2, s.Top, under, false);
            EXPECT_GE(ContrastRatio(mark, under), kVisible)
                << name << " on " << where << ": " << mark.name().toStdString();
        };
        for (std::size_t i = 0; i < game.Brick.size(); ++i)
            check(game.Brick[i], field, false, "brick " + std::to_string(i));
        check(game.shpPaddle[0], field, false, "bottom paddle");
        check(game.shpPaddle[1], field, false, "top paddle");
        check(game.shpBall, field, true, "ball");
        check(game.Shape1, form, false, "the legend's frame");
    }
}

// Where the indicator of `button` lies in `window`, in device pixels of a grab.
QRect IndicatorIn(const QRadioButton* button, const QWidget* window, qreal dpr) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect r = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    return QRectF(QRectF(r.translated(button->mapTo(window, QPoint(0, 0)))).topLeft() * dpr,
                  QSizeF(r.size()) * dpr)
        .toAlignedRect();
}

// The strongest contrast of any pixel of `area` with `background`.
double StrongestContrast(const QImage& image, const QRect& area, const QColor& background) {
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), background));
    return strongest;
}

TEST_F(DarkDesktopTest, EveryColourOptionShowsItsRoundMark) {
    Navigator navigator;
    navigator.Show(Screen::Colours);
    ColourWindow* window = navigator.colourWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // One checked, the others not: both kinds of mark.
    window->option(ColourOption::optBlue)->setChecked(true);
    const QImage grab = testing::Grab(window);
    const QColor face = window->palette().color(QPalette::Window);
    for (std::size_t o = 0; o < kColourOptionCount; ++o) {
        const QRadioButton* button = window->option(static_cast<ColourOption>(o));
        const QRect mark = IndicatorIn(button, window, grab.devicePixelRatio());
        EXPECT_GE(StrongestContrast(grab, mark, face), kVisible)
            << button->objectName().toStdString() << " on " << face.name().toStdString();
    }
}

// On the default light desktop the desktop's own colours are kept.
TEST(LightDesktopTest, OutlinesKeepTheDesktopsColour) {
    Navigator navigator;
    navigator.Show(Screen::Game);
    GameWindow* window = navigator.gameWindow();
    window->stopTicking();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    frmGame& game = window->game();
    game.ApplyColours();
    window->view()->refresh();
    const QImage grab = testing::Grab(window->view());
    const QPalette& palette = window->view()->palette();
    const QColor text = palette.color(QPalette::WindowText);
    const QColor field = ToQColor(game.shpField.BackColor, palette);
    EXPECT_EQ(FirstMark(grab, game.Brick[0].Left + 500, game.Brick[0].Top, field, false), text);
    EXPECT_EQ(FirstMark(grab, game.shpPaddle[1].Left + 500, game.shpPaddle[1].Top, field, false), text);
    EXPECT_EQ(
        FirstMark(grab, game.Shape1.Left + 500, game.Shape1.Top, ToQColor(game.BackColor, palette), false),
        text);
}

}  // namespace
}  // namespace crumbleton
