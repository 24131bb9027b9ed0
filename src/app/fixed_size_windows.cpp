#include "fixed_size_windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace crumbleton {

namespace {

constexpr const char* kWatched = "crumbletonFixedSizeWatched";

bool FixedSize(const QWidget* widget) { return widget->minimumSize() == widget->maximumSize(); }

}  // namespace

FixedSizeWindows::FixedSizeWindows(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FixedSizeWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow() || widget->property(kWatched).toBool()) return false;
    QWindow* window = widget->windowHandle();
    if (window == nullptr) return false;
    widget->setProperty(kWatched, true);
    // The state is the toolkit's as soon as it is asked for, and the window
    // system's only once the event loop sends it: undone here, the request and
    // its undoing reach the compositor together, which then maximises nothing.
    connect(window, &QWindow::windowStateChanged, widget, [widget, window](Qt::WindowState) {
        const Qt::WindowStates states = window->windowStates();
        if (states & Qt::WindowMaximized && FixedSize(widget))
            window->setWindowStates(states & ~Qt::WindowMaximized);
    });
    return false;
}

}  // namespace crumbleton
