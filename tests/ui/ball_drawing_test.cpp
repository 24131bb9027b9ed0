#include <gtest/gtest.h>

#include <QImage>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "desktop.h"
#include "game_view.h"
#include "scale.h"
#include "window_helpers.h"

namespace crumbleton {
namespace {

using testing::Grab;

double Distance(QRgb a, const QColor& b) {
    return std::hypot(qRed(a) - b.red(), qGreen(a) - b.green(), qBlue(a) - b.blue());
}

// The ball is the oval that fills its box: checked against that ellipse's equation,
// not against another drawing of it. Its box is snapped to device pixels, which
// moves each edge by up to half a device pixel, and antialiasing shades a pixel that
// the edge crosses: pixels whose centre lies within kBand of the ellipse may take
// any shade; every other one is the fill inside the outline or the field outside.
class BallDrawingTest : public testing::GameScreenTest {
protected:
    BallDrawingTest() { ticking = false; }

    static constexpr double kBand = 1.25;  // device pixels

    void ExpectAnOval(const char* what) {
        const frmGame& g = game();
        const Shape& ball = g.shpBall;
        SCOPED_TRACE(::testing::Message() << what << ": ball at " << ball.Left << ", " << ball.Top);
        GameView* view = window->view();
        const QImage shown = Grab(view).convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        const Scale scale = view->sceneScale();

        // Twips to device pixels of the grab, straight from the layout's 15 twips a pixel.
        const double perTwip = scale.factor() * ratio / kTwipsPerPixel;
        const QPointF origin = scale.origin() * ratio;
        const auto device = [&](double x, double y) { return origin + QPointF(x, y) * perTwip; };
        const QPointF centre = device(ball.Left + ball.Width / 2.0, ball.Top + ball.Height / 2.0);
        const double a = ball.Width / 2.0 * perTwip, b = ball.Height / 2.0 * perTwip;
        const double outline = scale.outlineWidth(DeviceTransform(view)) * ratio;
        // How far a point lies outside the ellipse, in device pixels (negative: inside).
        const auto beyond = [&](QPointF p) {
            const QPointF d = p - centre;
            return (std::hypot(d.x() / a, d.y() / b) - 1) * std::min(a, b);
        };
        // The field's face, inside its outline: only there does the field show around the ball.
        const QRectF face =
            QRectF(device(g.shpField.Left, g.shpField.Top),
                   device(g.shpField.Left + g.shpField.Width, g.shpField.Top + g.shpField.Height))
                .adjusted(outline + kBand, outline + kBand, -outline - kBand, -outline - kBand);

        const QColor fill = Expected(ball.FillColor), border = Expected(ball.BorderColor),
                     field = Expected(g.shpField.BackColor);
        int wrong = 0;
        const QRect around =
            QRectF(centre - QPointF(a, b), centre + QPointF(a, b)).toAlignedRect().adjusted(-3, -3, 3, 3);
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const double out = beyond(p);
                const QRgb pixel = shown.pixel(x, y);
                if (out < -(outline + kBand) && QColor(pixel) != fill) {
                    ++wrong;
                    ADD_FAILURE() << "inside, (" << x << ", " << y << ") is "
                                  << QColor(pixel).name().toStdString() << ", not the fill "
                                  << fill.name().toStdString();
                } else if (out > kBand && face.contains(p) && QColor(pixel) != field) {
                    ++wrong;
                    ADD_FAILURE() << "outside, (" << x << ", " << y << ") is "
                                  << QColor(pixel).name().toStdString() << ", not the field "
                                  << field.name().toStdString();
                }
                if (wrong > 5) return;
            }
        }
        // The outline rings it: every sixteenth of the way round, some pixel across
        // the band where the ellipse lies is more the outline's colour than the
        // fill's. An antialiased outline one device pixel thick shades no pixel
        // whole where it runs slantwise, so "more" and not "all".
        constexpr int kSectors = 16;
        std::array<double, kSectors> nearest;
        nearest.fill(1e9);
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const double out = beyond(p);
                if (out < -(outline + kBand) || out > kBand) continue;
                const QPointF d = p - centre;
                const double turn = std::atan2(d.y() / b, d.x() / a) / (2 * M_PI) + 0.5;
                const auto sector =
                    std::min<std::size_t>(kSectors - 1, static_cast<std::size_t>(turn * kSectors));
                nearest[sector] = std::min(nearest[sector], Distance(shown.pixel(x, y), border));
            }
        }
        const double apart = Distance(fill.rgb(), border);
        for (std::size_t sector = 0; sector < kSectors; ++sector) {
            EXPECT_LT(nearest[sector], apart / 2) << "no outline in sector " << sector << " of " << kSectors;
        }
    }
};

TEST_F(BallDrawingTest, IsAnOvalWhereverItLies) {
    frmGame& g = game();
    // Every twips phase of a pixel along both axes, so that the snapped edges fall
    // every way, then places far apart, and one touching the field's left edge.
    for (int phase = 0; phase < 15; ++phase) {
        g.shpBall.Left = 1000.0f + static_cast<float>(phase);
        g.shpBall.Top = 7000.0f + static_cast<float>(phase) * 7;
        ExpectAnOval("phase");
    }
    for (auto [left, top] : {std::pair{4320.0f, 8640.0f}, {7800.0f, 1500.0f}, {250.0f, 9000.0f}}) {
        g.shpBall.Left = left, g.shpBall.Top = top;
        ExpectAnOval("place");
    }
    g.shpBall.Left = g.shpField.Left;
    ExpectAnOval("on the field's edge");
}

TEST_F(BallDrawingTest, TakesItsNewColours) {
    frmGame& g = game();
    g.shpBall.Left = 2000, g.shpBall.Top = 7500;
    ExpectAnOval("first colour");
    for (Colour colour : {kBlue, kGreen}) {
        g.shpBall.FillColor = colour;
        ExpectAnOval("new fill");
    }
    g.shpBall.BorderColor = kWhite;
    ExpectAnOval("new border");
}

}  // namespace
}  // namespace crumbleton
