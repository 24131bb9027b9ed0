#include "fixed_size_windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace crumbleton {

namespace {

constexpr const char* kWatched = "crumbletonFixedSizeWatched";
constexpr const char* kFixedSize = "crumbletonFixedSize";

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
    // The window system hears of the request at once and answers with the
    // maximised size, which the window must then take: its one size is set aside
    // while it is maximised, and given back after.
    connect(window, &QWindow::windowStateChanged, widget, [widget, window](Qt::WindowState) {
        const bool maximised = window->windowStates() & Qt::WindowMaximized;
        const QSize fixed = widget->property(kFixedSize).toSize();
        if (maximised && fixed.isEmpty() && widget->minimumSize() == widget->maximumSize()) {
            widget->setProperty(kFixedSize, widget->minimumSize());
            widget->setMinimumSize(0, 0);
            widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else if (!maximised && !fixed.isEmpty()) {
            widget->setProperty(kFixedSize, QVariant());
            widget->setFixedSize(fixed);
        }
    });
    return false;
}

}  // namespace crumbleton
