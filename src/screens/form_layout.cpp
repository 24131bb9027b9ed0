#include "form_layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "desktop.h"
#include "scaled_style.h"
#include "screen_fit.h"

namespace crumbleton {

QScreen* ScreenAt(QPoint where) {
    QScreen* screen = QGuiApplication::screenAt(where);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QRect ReachableRect(const QRect& wanted, const QRect& available) {
    const auto axis = [](int start, int size, int freeStart, int freeSize) {
        if (size >= freeSize) return freeStart;
        return std::clamp(start, freeStart, freeStart + freeSize - size);
    };
    return QRect(axis(wanted.x(), wanted.width(), available.x(), available.width()),
                 axis(wanted.y(), wanted.height(), available.y(), available.height()), wanted.width(),
                 wanted.height());
}

QMargins FrameMargins(const QWidget* window) {
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!frame.isNull()) return frame;
    // The frame is the window manager's and unknown until the window is shown;
    // allow for a border and a title bar as the style draws them.
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QMargins(border, border + window->style()->pixelMetric(QStyle::PM_TitleBarHeight), border, border);
}

void MoveWindow(QWidget* window, const QRect& clientPx, const QScreen* screen) {
    // With no screen at all (every monitor gone), the place asked for is as good as any.
    if (screen == nullptr) {
        window->setGeometry(clientPx);
        return;
    }
    const QMargins frame = FrameMargins(window);
    const QRect placed = ReachableRect(clientPx.marginsAdded(frame), screen->availableGeometry());
    // The geometry of a top-level widget is its client area, without the frame.
    window->setGeometry(placed.marginsRemoved(frame));
}

qreal FittingScale(const QWidget* window, QSize clientPx, const QScreen* screen, int fixedHeight) {
    if (screen == nullptr) return 1.0;
    return FittingScale(screen->availableGeometry().size(), FrameMargins(window), clientPx, fixedHeight);
}

qreal FittingScale(QSize available, QMargins frame, QSize clientPx, int fixedHeight) {
    // In floating point: a screen the toolkit got wrong can report sizes near the
    // ends of int's range, where taking the frame away would overflow.
    const qreal roomWidth = qreal(available.width()) - frame.left() - frame.right();
    const qreal roomHeight = qreal(available.height()) - frame.top() - frame.bottom() - fixedHeight;
    const qreal scale =
        std::min(roomWidth / clientPx.width(), roomHeight / (qreal(clientPx.height()) - fixedHeight));
    if (std::isnan(scale)) return 1.0;
    return std::clamp(scale, 0.1, 1.0);
}

void UseButtonFaceBackground(QWidget* window) {
    QPalette palette = window->palette();
    const QColor face = ToQColor(kButtonFace, palette);
    palette.setColor(QPalette::Window, face);
    // Labels, option buttons and frame titles write on it in the desktop's text
    // colours, which a desktop pairs with its window colour, not its button face.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(group, role, ReadableOn(face, palette.color(group, role)));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

int LegiblePixels(const Scale& scale) { return scale.font(Font{"", 7, false, false}).pixelSize(); }

QFont FittingFont(QFont font, const QString& text, const QSize& box, int flags, int minPixels) {
    for (int px = font.pixelSize(); px >= minPixels; --px) {
        font.setPixelSize(px);
        const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), box), flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height()) break;
    }
    return font;
}

QString ShownText(const QWidget* control) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) text = frame->title();
    // "&&" shows one "&"; a single "&" marks the access key and is not shown.
    text.replace(QLatin1String("&&"), QChar(0x1)).remove('&').replace(QChar(0x1), '&');
    return text;
}

QSize TextRoom(const QWidget* control) {
    const QStyle* style = control->style();
    const QSize size = control->size();
    if (qobject_cast<const QRadioButton*>(control)) {
        const int mark = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
                         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
        return QSize(size.width() - mark, size.height());
    }
    if (qobject_cast<const QPushButton*>(control)) {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
        return size - QSize(2 * (frame + margin), 2 * frame);
    }
    if (qobject_cast<const QGroupBox*>(control)) {
        // The title sits on the frame's top line, indented from its corner.
        const int indent = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, control);
        return QSize(size.width() - 2 * indent, size.height());
    }
    return size;
}

int TextFlags(const QWidget* control) {
    // Measured in the direction it is drawn in: right to left, a line can break elsewhere.
    const int direction = control->layoutDirection() == Qt::RightToLeft ? Qt::TextForceRightToLeft : 0;
    if (auto* label = qobject_cast<const QLabel*>(control))
        return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) | direction;
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | direction;
}

FormLayout::FormLayout(QWidget* window, QRectF client, bool placed)
    : QObject(window), window_(window), client_(client), placed_(placed) {
    window_->setFixedSize(scale_.rect(0, 0, client_.width(), client_.height()).size());
    // Of one size only: the frame offers no maximise, where the window system draws it.
    window_->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new ScreenFit(window_, [this](QScreen* screen, const QRect& wanted) { fitTo(screen, wanted.topLeft()); });
    window_->installEventFilter(this);
}

bool FormLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::LayoutDirectionChange)
        for (const Control& control : controls_) place(control);
    return QObject::eventFilter(watched, event);
}

Scale FormLayout::placing(const QWidget& widget) const {
    if (widget.layoutDirection() != Qt::RightToLeft) return scale_;
    const auto parent = std::find_if(controls_.begin(), controls_.end(),
                                     [&](const Control& c) { return c.widget == widget.parentWidget(); });
    return scale_.mirroredIn(parent != controls_.end() ? parent->twips.width() : client_.width());
}

namespace {

// Option buttons draw their mark at the start of their box and their text after
// it: a wider box gives the text room and moves nothing that is drawn.
bool MayGrow(const QWidget* widget) {
    return qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget);
}

bool TextFits(const QWidget* widget, const QFont& font) {
    const QSize room = TextRoom(widget);
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), TextFlags(widget), ShownText(widget));
    return needed.width() <= room.width() && needed.height() <= room.height();
}

}  // namespace

double FormLayout::freeRight(const Control& control) const {
    const QWidget* parent = control.widget->parentWidget();
    const QRectF& mine = control.twips;
    const auto frame = std::find_if(controls_.begin(), controls_.end(),
                                    [&](const Control& c) { return c.widget == parent; });
    // Up to the frame's edge, less the margin its first column keeps from the other edge.
    double inset = mine.left();
    for (const Control& c : controls_)
        if (c.widget && c.widget->parentWidget() == parent) inset = std::min(inset, c.twips.left());
    double right = (frame != controls_.end() ? frame->twips.width() : client_.width()) - inset;
    // And short of the next control beside it, by the room a mark keeps from its
    // own text: a text that ran up to the next mark would read on into it.
    const QWidget* widget = control.widget;
    const int spacing = widget->style()->pixelMetric(qobject_cast<const QCheckBox*>(widget)
                                                         ? QStyle::PM_CheckBoxLabelSpacing
                                                         : QStyle::PM_RadioButtonLabelSpacing,
                                                     nullptr, widget);
    const double gap = spacing * kTwipsPerPixel / scale_.factor();
    for (const Control& c : controls_) {
        if (&c == &control || !c.widget || c.widget->parentWidget() != parent) continue;
        const QRectF& other = c.twips;
        if (other.left() > mine.left() && other.top() < mine.bottom() && other.bottom() > mine.top())
            right = std::min(right, other.left() - gap);
    }
    return std::max(right, mine.right());
}

void FormLayout::place(const Control& control) const {
    if (!control.widget) return;
    QWidget* widget = control.widget;
    QRectF t = control.twips;
    const auto put = [&] { widget->setGeometry(placing(*widget).rect(t.x(), t.y(), t.width(), t.height())); };
    put();
    if (!control.font) return;
    QFont font = scale_.font(*control.font);
    if (MayGrow(widget) && !TextFits(widget, font)) {
        // A text longer than its box, as translations can be, takes the free room
        // beside it, a pixel at a time, before it shrinks.
        const double right = freeRight(control), pixel = kTwipsPerPixel / scale_.factor();
        while (t.right() < right && !TextFits(widget, font)) {
            t.setRight(std::min(t.right() + pixel, right));
            put();
        }
    }
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
        qobject_cast<QGroupBox*>(widget)) {
        // Measured with the style the control draws with, at this scale.
        font =
            FittingFont(font, ShownText(widget), TextRoom(widget), TextFlags(widget), LegiblePixels(scale_));
    }
    widget->setFont(font);
}

void FormLayout::placeBeside(const Control& control) const {
    place(control);
    for (const Control& other : controls_)
        if (&other != &control && other.widget && control.widget &&
            other.widget->parentWidget() == control.widget->parentWidget() && MayGrow(other.widget))
            place(other);
}

void FormLayout::apply(qreal factor) {
    if (factor == scale_.factor()) return;
    scale_ = Scale(factor);
    if (style_ == nullptr) {
        style_ = new ScaledStyle(factor);
        connect(window_, &QObject::destroyed, style_, &QObject::deleteLater);
    }
    // setStyle reaches only the widget it is given.
    style_->setFactor(factor);
    window_->setStyle(style_);
    for (QWidget* child : window_->findChildren<QWidget*>()) child->setStyle(style_);
    window_->setFixedSize(scale_.rect(0, 0, client_.width(), client_.height()).size());
    for (const Control& control : controls_) place(control);
}

void FormLayout::fit() {
    const QRect client = Scale().rect(client_.x(), client_.y(), client_.width(), client_.height());
    QScreen* screen = ScreenAt(client.topLeft());
    apply(FittingScale(window_, client.size(), screen));
    if (placed_) MoveWindow(window_, QRect(client.topLeft(), window_->size()), screen);
}

void FormLayout::fitTo(QScreen* screen, QPoint wantedPx) {
    const QSize laidOut = Scale().rect(0, 0, client_.width(), client_.height()).size();
    apply(FittingScale(window_, laidOut, screen));
    // The size, set again, reaches the window system in the new screen's pixels.
    window_->resize(window_->minimumSize());
    MoveWindow(window_, QRect(wantedPx, window_->size()), screen);
}

QLabel* MakeLabel(FormLayout& layout, QWidget* parent, const char* name, const QString& caption, QRectF twips,
                  const Font& font, TextAlign alignment) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment((alignment == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    return layout.add(label, name, twips, font);
}

}  // namespace crumbleton
