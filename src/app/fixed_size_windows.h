#pragma once
// Windows of one fixed size survive a maximise. Where the window system draws no
// frame of its own (Wayland), the toolkit's title bar offers a maximise button on
// every window, whatever its flags, and a compositor that maximises a window
// which then keeps its size ends the program for breaking the protocol. Such a
// window takes the maximised size, its content as laid out, until restored.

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
