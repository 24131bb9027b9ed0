#pragma once
// Keeps a top-level window fitted to the screen it is on. A window dragged to a
// monitor of another scale, or whose screen changes size, free area or scale, is
// laid out again for that screen; the window system would otherwise keep its size
// in device pixels and leave it partly off screen. It owns the size the window
// wants: the one it was last asked for, by the program or by the player's resize,
// which a window shrunk to fit a small screen takes back where there is room.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

class QScreen;
class QWidget;

namespace crumbleton {

class ScreenFit : public QObject {
    Q_OBJECT
public:
    // `fit(screen, wanted)` lays the window out for `screen` with its client area
    // at `wanted` (logical pixels) or as near as the screen's free area allows.
    using Fit = std::function<void(QScreen* screen, const QRect& wanted)>;
    // Owned by `window`.
    ScreenFit(QWidget* window, Fit fit);

    // The window's ScreenFit, or null.
    static ScreenFit* of(const QWidget* window);

    // Lays the window out for `screen`, wanting its client area at `wanted`.
    void fit(QScreen* screen, const QRect& wanted);

    // Moves a hidden window to `screen`, at the place it has on its own screen,
    // unless it is on `screen` already.
    void openOn(QScreen* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QScreen* screen);
    void screenChanged();
    void fitLater();
    void fitNow();
    // The size the window is to have where the screen has room: the one last asked
    // for, or the player's once the window has been resized since.
    QSize wantedSize() const;

    QWidget* window_;
    Fit fit_;
    QPointer<QScreen> watched_;
    std::vector<QMetaObject::Connection> connections_;
    qreal ratio_ = 0;  // the window's device pixel ratio when last seen
    // The size last asked for, and the size that fit gave the window.
    QSize wanted_, given_;
    // Moved to a screen of another scale, the window system keeps the window's
    // device pixels: a resize to `platformSize_` is that, not the player's.
    QSize platformSize_;
    bool pending_ = false;
};

}  // namespace crumbleton
