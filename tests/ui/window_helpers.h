#pragma once
// Shared by the tests of the real windows: driving the screens as a player does,
// closing message boxes, and reading pixels.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QColor>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <vector>

#include "desktop.h"
#include "game_view.h"
#include "game_window.h"
#include "navigator.h"
#include "scale.h"

namespace crumbleton::testing {

// The screens on view, in a fixed order.
inline QStringList VisibleScreens(const Navigator& navigator) {
    QStringList shown;
    if (navigator.startWindow() && navigator.startWindow()->isVisible()) shown << "Start";
    if (navigator.instructionsWindow() && navigator.instructionsWindow()->isVisible())
        shown << "Instructions";
    if (navigator.colourWindow() && navigator.colourWindow()->isVisible()) shown << "Colours";
    if (navigator.gameWindow() && navigator.gameWindow()->isVisible()) shown << "Game";
    return shown;
}

template <typename Widget = QAbstractButton>
Widget* Control(QWidget* window, const char* name) {
    auto* control = window->findChild<Widget*>(name);
    if (control == nullptr) ADD_FAILURE() << "no control " << name;
    return control;
}

// A click on a control of a screen; the control must be on view, as for a player.
inline void Click(QWidget* window, const char* name) {
    QAbstractButton* button = Control(window, name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses an item of the game screen's "File" menu.
inline void ChooseMenuItem(QWidget* gameWindow, const QString& caption) {
    auto* bar = gameWindow->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QAction* menu : bar->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == caption) return item->trigger();
    FAIL() << "no menu item " << caption.toStdString();
}

// Runs the event loop until `done` holds; false if the loop first delivered
// `periods` tick periods (a timer of the game's own period and kind fired that
// often). A loaded machine holds the game's timer back as much as this one, so it
// makes a wait longer, never a failure; the bound only ends a wait for what never
// comes.
inline bool SpinUntil(const std::function<bool()>& done, int periods = 1000) {
    int delivered = 0;
    QTimer period;
    period.setTimerType(Qt::PreciseTimer);
    QObject::connect(&period, &QTimer::timeout, [&] { ++delivered; });
    period.start(kTickPeriod);
    while (!done()) {
        if (delivered >= periods) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Runs the event loop while it delivers `periods` tick periods: a running game
// timer fires about as often meanwhile.
inline void SpinFor(int periods) {
    SpinUntil([] { return false; }, periods);
}

// Closes every modal message box that opens while it lives, after running
// `onOpen` inside it, and records what each one said.
class MessageCloser {
public:
    struct Seen {
        QString text, title;
        QMessageBox::Icon icon;
    };

    explicit MessageCloser(std::function<void()> onOpen = {}) : onOpen_(std::move(onOpen)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { check(); });
        poll_.start(std::chrono::milliseconds(5));
    }

    QStringList texts() const {
        QStringList all;
        for (const Seen& s : seen) all << s.text;
        return all;
    }

    std::vector<Seen> seen;

private:
    void check() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box != current_) {
            seen.push_back({box->text(), box->windowTitle(), box->icon()});
            current_ = box;
            if (onOpen_) onOpen_();
        }
        if (current_) current_->button(QMessageBox::Ok)->click();
    }

    std::function<void()> onOpen_;
    QTimer poll_;
    QPointer<QMessageBox> current_;
};

inline QImage Grab(QWidget* widget) { return widget->grab().toImage(); }

// What the screen shows of a widget now, as last painted (not a fresh rendering), in
// device pixels: its window's backing store, which is the screen on a raster
// platform. (The offscreen platform's screen grab crops a scaled window at its
// logical size.) Null where the backing store is not an image.
inline QImage OnScreen(QWidget* widget) {
    QBackingStore* store = widget->window()->backingStore();
    QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    const auto& screen = *static_cast<const QImage*>(device);
    const qreal ratio = screen.devicePixelRatio();
    const QPointF at = widget->mapTo(widget->window(), QPoint(0, 0));
    QImage shown = screen.copy(QRectF(at * ratio, QSizeF(widget->size()) * ratio).toAlignedRect());
    shown.setDevicePixelRatio(ratio);
    return shown;
}

// The colour of the device pixel under a twips point of a grabbed widget.
inline QColor PixelAt(const QImage& grab, float xTwips, float yTwips) {
    const qreal dpr = grab.devicePixelRatio();
    const int x = static_cast<int>(xTwips / kTwipsPerPixel * dpr);
    const int y = static_cast<int>(yTwips / kTwipsPerPixel * dpr);
    return grab.pixelColor(x, y);
}

// A twips box of a grab, in device pixels.
inline QImage Region(const QImage& grab, float left, float top, float width, float height) {
    const qreal scale = grab.devicePixelRatio() / kTwipsPerPixel;
    return grab.copy(QRectF(left * scale, top * scale, width * scale, height * scale).toAlignedRect());
}

template <typename Control>
QImage Region(const QImage& grab, const Control& c) {
    return Region(grab, c.Left, c.Top, c.Width, c.Height);
}

// The real game screen, shown through the real navigator.
class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        navigator.Show(Screen::Game);
        window = navigator.gameWindow();
        ASSERT_NE(window, nullptr);
        if (!ticking) window->stopTicking();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    frmGame& game() { return window->game(); }
    QColor Expected(Colour colour) const { return ToQColor(colour, window->view()->palette()); }

    // False: the test steps the game itself.
    bool ticking = true;
    Navigator navigator;
    GameWindow* window = nullptr;
};

}  // namespace crumbleton::testing
