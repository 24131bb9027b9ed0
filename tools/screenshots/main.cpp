// Renders each screen, and the game in two moments of play, to PNG files in the
// directory given as the first argument: NAME.png at scale factor 1, NAME@2x.png at 2.
// A language given as the second argument (de, pt_BR, en...) renders the screens
// in it, and the two end-of-game messages too; without one, English, whatever the
// desktop's language. Run it on the offscreen platform with QT_SCALE_FACTOR set.
// With --check first, it writes nothing there: it compares what it renders with the
// pictures already in the directory and fails on any pixel that differs, leaving
// what it rendered in the working directory to look at.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "desktop.h"
#include "game_view.h"
#include "language.h"
#include "navigator.h"

namespace crumbleton {
namespace {

// The number of pixels of `rendered` that differ from the picture in `file`, or
// -1 where the file cannot be read or its size differs.
qint64 DifferingPixels(const QImage& rendered, const QString& file) {
    QImage committed;
    if (!committed.load(file, "PNG") || committed.size() != rendered.size()) return -1;
    const QImage now = rendered.convertToFormat(QImage::Format_ARGB32);
    committed = committed.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) differing += now.pixel(x, y) != committed.pixel(x, y);
    return differing;
}

// The picture is compared whole and exactly: it comes from the same windows on the
// same offscreen platform, with the fonts the setup installs, so any pixel that
// differs is a change of what the program shows.
bool Check(const QPixmap& picture, const QString& file) {
    const qint64 differing = DifferingPixels(picture.toImage(), file);
    if (differing == 0) {
        std::printf("%s: as rendered\n", qPrintable(file));
        return true;
    }
    const QString rendered = QFileInfo(file).completeBaseName() + ".rendered.png";
    picture.save(rendered, "PNG");
    if (differing < 0)
        std::fprintf(stderr, "screenshots: %s is missing, unreadable or not %dx%d\n", qPrintable(file),
                     picture.width(), picture.height());
    else
        std::fprintf(stderr, "screenshots: %lld pixels of %s differ from what the windows show now\n",
                     static_cast<long long>(differing), qPrintable(file));
    std::fprintf(stderr, "  rendered now: %s; `make screenshots` renders them all again\n",
                 qPrintable(QFileInfo(rendered).absoluteFilePath()));
    return false;
}

// Where the pictures go, or what they are compared with.
struct Pictures {
    QDir dir;
    bool check = false;
};

bool Save(QWidget* window, const Pictures& pictures, const QString& name) {
    window->show();
    QCoreApplication::processEvents();
    const QPixmap picture = window->grab();
    const int scale = static_cast<int>(std::lround(picture.devicePixelRatio()));
    const QString file =
        pictures.dir.filePath(scale == 1 ? name + ".png" : QString("%1@%2x.png").arg(name).arg(scale));
    if (pictures.check) return Check(picture, file);
    if (!picture.save(file, "PNG")) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(file), picture.width(), picture.height());
    return true;
}

// One end-of-game message, as the game opens it, saved and closed.
bool SaveMessage(Navigator& navigator, const Pictures& pictures, const QString& name, std::string_view text,
                 std::string_view title, MessageIcon icon) {
    bool ok = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll.stop();
        ok = Save(box, pictures, name);
        box->accept();
    });
    poll.start(10);
    navigator.ShowMessage(text, title, icon);
    return ok;
}

// The three power-up images back in the legend, where a reset leaves them.
void ParkPowerUps(frmGame& g) {
    g.imgLive.Left = g.imgBananna.Left = g.imgshield.Left = 9840;
    g.imgLive.Top = 7680;
    g.imgBananna.Top = 8280;
    g.imgshield.Top = 8880;
    g.LifeFalling = g.BananaFalling = g.ShieldFalling = 0;
}

// Nine strikes into a game: two orange bricks and two yellow ones gone, one
// yellow brick down to orange, one green down to yellow, and the black brick gone.
void StrikeSomeBricks(frmGame& g) {
    for (int i : {0, 5, 13, 14, 36}) g.Brick[i].Visible = false;
    g.Brick[15].FillColor = kOrange;
    g.Brick[29].FillColor = kYellow;
    g.lblPoints.Caption = "900";
    g.lblMessage.Visible = false;
}

// The ball in flight, up and to the right.
void Serve(frmGame& g, float left, float top) {
    g.shpBall.Left = left;
    g.shpBall.Top = top;
    g.BallSpeedX = 50;
    g.BallSpeedY = -50;
}

// The extra life falls from where the black brick stood.
void PowerUpFalling(frmGame& g) {
    ParkPowerUps(g);
    StrikeSomeBricks(g);
    Serve(g, 6300, 2400);
    g.imgLive.Left = 4080;
    g.imgLive.Top = 6480;
    g.LifeFalling = 45;
    g.lblLives.Caption = "2";
}

// The banana was caught: both paddles are at their large width and the countdown runs.
void LargePaddle(frmGame& g) {
    ParkPowerUps(g);
    StrikeSomeBricks(g);
    Serve(g, 2100, 7800);
    g.imgBananna.Left = 4080;
    g.imgBananna.Top = 9045;
    g.imgBananna.Visible = false;
    g.BananaFalling = 45;
    for (Shape& paddle : g.shpPaddle) {
        paddle.Left = 3000;
        paddle.Width = 2535;
    }
    g.lblTimer.Visible = g.lblTime.Visible = true;
    g.lblTime.Caption = "18.5";
}

}  // namespace
}  // namespace crumbleton

int main(int argc, char* argv[]) {
    using namespace crumbleton;
    QApplication app(argc, argv);
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    if (check) --argc, ++argv;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: screenshots [--check] DIRECTORY [LANGUAGE]\n");
        return 2;
    }
    const Pictures pictures{QDir(QString::fromLocal8Bit(argv[1])), check};
    // As the program itself starts.
    QApplication::setApplicationName("Crumbleton");
    QApplication::setWindowIcon(QIcon(":/pictures/app_icon.svg"));
    InstallFontSubstitutes();
    const bool languageGiven = argc == 3;
    if (languageGiven) {
        const QString asked = QString::fromLocal8Bit(argv[2]);
        const std::optional<QString> language = ChooseLanguage({QLocale(asked).bcp47Name()});
        const bool english = QLocale(asked).language() == QLocale::English;
        if (!english && !(language && InstallLanguage(app, *language))) {
            std::fprintf(stderr, "screenshots: the game has no language %s; it has en %s\n", argv[2],
                         qPrintable(GameLanguages().join(' ')));
            return 2;
        }
        if (!check) QDir().mkpath(pictures.dir.path());
    }

    Navigator navigator;
    bool ok = true;

    navigator.Show(Screen::Start);
    navigator.startWindow()->cmdOptions_Click();
    ok &= Save(navigator.startWindow(), pictures, "start");

    navigator.Show(Screen::Instructions);
    ok &= Save(navigator.instructionsWindow(), pictures, "instructions");

    navigator.Show(Screen::Game);
    GameWindow* game = navigator.gameWindow();
    game->stopTicking();
    frmGame& g = game->game();

    PowerUpFalling(g);
    g.ApplyColours();
    game->view()->update();
    ok &= Save(game, pictures, "game_powerup");

    // A player's colours: a green ball, purple paddles, a light blue background.
    for (ColourOption option :
         {ColourOption::optGreen, ColourOption::optPaddlePurple, ColourOption::optBackLightBlue})
        navigator.colourWindow()->option(option)->setChecked(true);
    navigator.Show(Screen::Colours);
    ok &= Save(navigator.colourWindow(), pictures, "colours");

    // Back at the game after choosing them, playing on: the colour window took the
    // activation, which pauses a ball in flight.
    game->setPaused(false);
    LargePaddle(g);
    g.ApplyColours();
    game->view()->update();
    ok &= Save(game, pictures, "game_large_paddle");

    if (languageGiven) {
        ok &= SaveMessage(navigator, pictures, "message_lost", " Game Over!!", " You Lose!",
                          MessageIcon::Critical);
        ok &= SaveMessage(navigator, pictures, "message_won", " congratulations, You Win!!", " Winner",
                          MessageIcon::None);
    }

    return ok ? 0 : 1;
}
