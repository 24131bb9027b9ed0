// The game screen as it is created: the state of a fresh game.

#include <cstddef>

#include "frm_game.h"
#include "layout.h"

namespace crumbleton {

namespace {

constexpr float kBrickWidth = 1335, kBrickHeight = 255;

struct BrickCell {
    std::size_t index;
    float left, top;
};

// The orange rows above and below the block, and the 5 x 5 block between them
// (yellow ring, green ring, the black brick in the middle).
constexpr std::array kBrickCells{
    BrickCell{5, 240, 2880},   BrickCell{4, 1680, 2880},  BrickCell{3, 3120, 2880},
    BrickCell{2, 4560, 2880},  BrickCell{1, 6000, 2880},  BrickCell{11, 7440, 2880},
    BrickCell{0, 240, 6480},   BrickCell{10, 1680, 6480}, BrickCell{9, 3120, 6480},
    BrickCell{8, 4560, 6480},  BrickCell{7, 6000, 6480},  BrickCell{6, 7440, 6480},
    BrickCell{15, 840, 3840},  BrickCell{14, 2280, 3840}, BrickCell{13, 3720, 3840},
    BrickCell{12, 5160, 3840}, BrickCell{23, 6600, 3840}, BrickCell{27, 840, 4320},
    BrickCell{28, 2280, 4320}, BrickCell{29, 3720, 4320}, BrickCell{30, 5160, 4320},
    BrickCell{21, 6600, 4320}, BrickCell{26, 840, 4800},  BrickCell{35, 2280, 4800},
    BrickCell{33, 5160, 4800}, BrickCell{22, 6600, 4800}, BrickCell{25, 840, 5280},
    BrickCell{34, 2280, 5280}, BrickCell{31, 3720, 5280}, BrickCell{32, 5160, 5280},
    BrickCell{20, 6600, 5280}, BrickCell{24, 840, 5760},  BrickCell{16, 2280, 5760},
    BrickCell{17, 3720, 5760}, BrickCell{18, 5160, 5760}, BrickCell{19, 6600, 5760},
};

// Every brick but the black one has exactly one cell.
constexpr bool EachGridBrickOnce() {
    std::array<int, kBlackBrick> seen{};
    for (const BrickCell& cell : kBrickCells)
        if (cell.index >= seen.size() || seen[cell.index]++ != 0) return false;
    return kBrickCells.size() == seen.size();
}
static_assert(EachGridBrickOnce());

Shape SolidRect(float left, float top, float width, float height, Colour fill) {
    Shape s;
    s.Left = left, s.Top = top, s.Width = width, s.Height = height;
    s.FillStyle = FillPattern::Solid;
    s.FillColor = fill;
    return s;
}

Label MakeLabel(std::string caption, float left, float top, float width, float height, Font font,
                TextAlign align = TextAlign::Left) {
    Label l;
    l.Caption = std::move(caption);
    l.Left = left, l.Top = top, l.Width = width, l.Height = height;
    l.Font = std::move(font);
    l.Alignment = align;
    return l;
}

Image MakeImage(float left, float top, Picture picture) {
    Image i;
    i.Left = left, i.Top = top;
    i.Picture = picture;
    return i;
}

const Font kCalifornian18{"Californian FB", 18, false, false};
const Font kBell12Bold{"Bell MT", 12, true, false};

}  // namespace

frmGame::frmGame(Toolkit& toolkit) : toolkit_(toolkit) {
    Caption = "Crumbleton";
    ClientWidth = 12885, ClientHeight = 10185;
    WindowLeft = 3765, WindowTop = 2940;
    BackColor = 0xFF8080;

    shpField.Left = 120, shpField.Top = 120, shpField.Width = 8775, shpField.Height = 9855;
    shpField.BackOpaque = true;
    shpField.BackColor = kButtonFace;
    shpField.BorderColor = kBlack;

    shpPaddle[0] = SolidRect(3360, 9000, kPaddleWidth, 255, kBlue);
    shpPaddle[1] = SolidRect(3360, 720, kPaddleWidth, 255, kBlue);

    shpBall = SolidRect(4320, 8640, 275, 275, kRed);
    shpBall.Kind = ShapeKind::Oval;

    for (std::size_t i = 0; i < shpShield.size(); ++i) {
        Shape& bar = shpShield[i];
        bar.Left = 120, bar.Top = i == 0 ? 9720 : 240, bar.Width = 8775, bar.Height = 135;
        bar.FillStyle = FillPattern::DownwardDiagonal;
        bar.FillColor = kBlack;
        bar.Visible = false;
    }

    static_assert(std::tuple_size_v<decltype(Brick)> == kBlackBrick + 1);
    for (const BrickCell& cell : kBrickCells)
        Brick[cell.index] =
            SolidRect(cell.left, cell.top, kBrickWidth, kBrickHeight, FreshBrickColour(cell.index));
    // The black brick does not follow the grid: centred on the middle cell.
    Brick[kBlackBrick] = SolidRect(3840, 4680, 1095, 495, FreshBrickColour(kBlackBrick));

    imgLive = MakeImage(kPowerUpHomeLeft, kLifeHomeTop, Picture::CompactDisc);
    imgBananna = MakeImage(kPowerUpHomeLeft, kBananaHomeTop, Picture::Banana);
    imgshield = MakeImage(kPowerUpHomeLeft, kShieldHomeTop, Picture::BurningMatch);
    imgFace = MakeImage(3360, 3960, Picture::Smiley);
    imgFace.Stretch = true;
    imgFace.Visible = false;

    Shape1.Left = 9720, Shape1.Top = 7560, Shape1.Width = 2535, Shape1.Height = 2055;
    lblPowerUps =
        MakeLabel("Power Ups", 10200, 7080, 1575, 375, {"MS Sans Serif", 12, true, false}, TextAlign::Centre);
    Image1 = MakeImage(kPowerUpHomeLeft, kLifeHomeTop, Picture::CompactDisc);
    lblLife = MakeLabel(" Extra Life", 10560, 7800, 1215, 375, kBell12Bold);
    Image3 = MakeImage(kPowerUpHomeLeft, kBananaHomeTop, Picture::Banana);
    Label1 = MakeLabel("Large Paddle", 10560, 8400, 1455, 375, kBell12Bold, TextAlign::Centre);
    Image2 = MakeImage(kPowerUpHomeLeft, kShieldHomeTop, Picture::BurningMatch);
    Label2 = MakeLabel("Shield", 10680, 9120, 975, 255, kBell12Bold, TextAlign::Centre);

    lblBrick = MakeLabel("Crumbletons", 9000, 1080, 3615, 2175, {"MS Sans Serif", 39, false, true},
                         TextAlign::Centre);
    lblLivesF = MakeLabel("Lives:", 9360, 3960, 1095, 495, kCalifornian18);
    lblLives = MakeLabel("3", 10920, 3960, 1335, 495, kCalifornian18);
    lblLives.BackColor = kWhite;
    lblLives.Border = true;
    lblPointsF = MakeLabel("Points:", 9360, 4800, 1095, 495, kCalifornian18);
    lblPoints = MakeLabel("0", 10920, 4800, 1335, 495, kCalifornian18);
    lblPoints.BackColor = kWhite;
    lblPoints.Border = true;
    lblTimer = MakeLabel("Power Up Time:", 9720, 5640, 2415, 495, kCalifornian18);
    lblTimer.Visible = false;
    lblTime = MakeLabel("", 10320, 6480, 1335, 495, kCalifornian18, TextAlign::Centre);
    lblTime.Border = true;
    lblTime.BackColor = kActiveTitleBarText;
    lblTime.ForeColor = kBlack;
    lblTime.Visible = false;
    lblMessage =
        MakeLabel("Press SPACE To Start", 2880, 7560, 3255, 495, {"Californian FB", 18, true, false});

    Timer1.Interval = 1;
    Timer1.Enabled = true;
    mnuFile.Caption = "&File";
    mnuFileReset.Caption = "&Reset";
    mnuFileMenu.Caption = "&Menu";
    mnuFileExit.Caption = "E&xit";
}

std::array<Layer, 63> frmGame::Layers() const {
    const auto is = [](const auto& control, Role role) { return Layer{&control, role}; };
    const auto text = [](const Label& l) { return Layer{&l, Role::TextLabel}; };
    const auto number = [](const Label& l) { return Layer{&l, Role::NumberLabel}; };
    const auto brick = [this](std::size_t i) { return Layer{&Brick[i], Role::Brick}; };
    // Sized by its entries, so a control left out fails to build rather than
    // leaving an empty place in the order.
    // clang-format off
    return std::to_array<Layer>({
        is(shpField, Role::Field), is(shpBall, Role::Ball), is(shpPaddle[0], Role::Paddle),
        text(lblLivesF), text(lblPointsF), number(lblLives), number(lblPoints), text(lblBrick),
        text(lblMessage), text(lblTimer), number(lblTime), is(imgFace, Role::WinFace),
        is(shpPaddle[1], Role::Paddle),
        brick(0),  brick(1),  brick(2),  brick(3),  brick(5),  brick(6),  brick(7),  brick(8),
        brick(9),  brick(10), brick(4),  brick(11), brick(12), brick(13), brick(14), brick(15),
        brick(16), brick(17), brick(18), brick(19), brick(20), brick(21), brick(22), brick(23),
        brick(24), brick(25), brick(26), brick(27), brick(28), brick(29), brick(30), brick(31),
        brick(32), brick(33), brick(34), brick(35), brick(36),
        is(imgLive, Role::PowerUp), is(imgBananna, Role::PowerUp), is(imgshield, Role::PowerUp),
        is(shpShield[0], Role::Shield), is(shpShield[1], Role::Shield),
        is(Image2, Role::LegendPicture), is(Image3, Role::LegendPicture), is(Image1, Role::LegendPicture),
        is(Shape1, Role::LegendFrame), text(lblPowerUps), text(lblLife), text(Label1), text(Label2)});
    // clang-format on
}

std::array<ControlRef, 63> frmGame::StackingOrder() const {
    const auto layers = Layers();
    std::array<ControlRef, 63> order;
    for (std::size_t i = 0; i < layers.size(); ++i) order[i] = layers[i].control;
    return order;
}

}  // namespace crumbleton
