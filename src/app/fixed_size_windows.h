#pragma once
// Windows of one fixed size are never maximised. Where the window system draws no
// frame of its own (Wayland), the toolkit's title bar offers a maximise button on
// every window, and a compositor that maximises a window which then keeps its
// size ends the program for breaking the protocol. A maximise asked of such a
// window is taken back before the window system hears of it twice.

#include <QObject>

namespace crumbleton {

class FixedSizeWindows : public QObject {
public:
    // Watches every top-level window of the application from its first showing.
    explicit FixedSizeWindows(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace crumbleton
