// An option button whose text is longer than its box, as a translation's can be:
// the box grows into the free room beside it before the text shrinks, and never
// over the next control or out of its frame.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <map>

#include "form_layout.h"

namespace crumbleton {
namespace {

// A text `extra` pixels wider than the room an option button `widthTwips` wide
// leaves it at the layout's font: negative, it fits.
QString TextBeyond(QWidget* frame, float widthTwips, int extra) {
    QRadioButton probe(frame);
    probe.setGeometry(Scale().rect(0, 0, widthTwips, 255));
    const QFontMetrics metrics(Scale().font(Font{}));
    const int wanted = TextRoom(&probe).width() + extra;
    QString text = "W";
    while (metrics.horizontalAdvance(text + 'm') <= wanted) text += 'm';
    return text;
}

bool FitsAt(const QWidget* control, const QFont& font) {
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), TextRoom(control)),
                                                         TextFlags(control), ShownText(control));
    return needed.width() <= TextRoom(control).width();
}

class OptionGrowthTest : public ::testing::Test {
protected:
    // A frame 4800 twips wide whose first column stands 240 twips in: a control
    // may grow to 4560, as far from its right edge.
    void SetUp() override {
        layout = new FormLayout(&window, QRectF(0, 0, 6000, 3000), false);
        frame = layout->add(new QGroupBox("Frame", &window), "frame", {0, 0, 4800, 2400}, Font{});
    }
    QRadioButton* add(const char* name, QRectF twips, const QString& text) {
        return layout->add(new QRadioButton(text, frame), name, twips, Font{});
    }

    QWidget window;
    FormLayout* layout = nullptr;
    QGroupBox* frame = nullptr;
    const int fullSize = Scale().font(Font{}).pixelSize();
};

TEST_F(OptionGrowthTest, GrowsIntoFreeRoomUpToTheNextControlOrTheFrameEdge) {
    // Rows at 480, 1080 and 1680; each grown control added before the one that stops it.
    QRadioButton* fits = add("fits", {240, 480, 1095, 255}, TextBeyond(frame, 1095, -2));
    QRadioButton* beside = add("beside", {240, 1080, 1095, 255}, TextBeyond(frame, 1095, 15));
    QRadioButton* crowded = add("crowded", {240, 1680, 1095, 255}, TextBeyond(frame, 1095, 80));
    // Nothing beside it in its own row; the row below, further right, does not stop it.
    QRadioButton* edge = add("edge", {1920, 480, 1095, 255}, QString(80, 'm'));
    QRadioButton* next = add("next", {1920, 1080, 1095, 255}, "Red");
    QRadioButton* crowding = add("crowding", {1920, 1680, 1095, 255}, "Red");
    add("below", {3600, 1080, 1095, 255}, "Red");

    EXPECT_EQ(fits->geometry(), Scale().rect(240, 480, 1095, 255)) << "a text that fits leaves its box";
    EXPECT_EQ(fits->font().pixelSize(), fullSize);

    // As much room as it needs, a pixel at a time, and no more: it keeps its size.
    EXPECT_EQ(beside->font().pixelSize(), fullSize);
    EXPECT_TRUE(FitsAt(beside, beside->font()));
    QRect narrower = beside->geometry().adjusted(0, 0, -1, 0);
    beside->setGeometry(narrower);
    EXPECT_FALSE(FitsAt(beside, beside->font())) << "grown further than it needed";
    EXPECT_LT(narrower.right(), next->geometry().left());
    EXPECT_EQ(narrower.topLeft(), Scale().rect(240, 1080, 1095, 255).topLeft());

    // Up to the next control, its text kept as far from that control's mark as a
    // mark keeps from its own text, and no further; then the text shrinks.
    EXPECT_EQ(crowding->geometry().left() - (crowded->geometry().right() + 1),
              crowded->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, crowded));
    EXPECT_LT(crowded->font().pixelSize(), fullSize);
    EXPECT_EQ(edge->geometry().right() + 1, Scale().rect(0, 0, 4560, 0).width());
    EXPECT_LT(edge->font().pixelSize(), fullSize);
}

TEST_F(OptionGrowthTest, RightToLeftItGrowsToTheLeft) {
    add("beside", {240, 1080, 1095, 255}, TextBeyond(frame, 1095, 15));
    add("crowded", {240, 1680, 1095, 255}, TextBeyond(frame, 1095, 80));
    add("next", {1920, 1080, 1095, 255}, "Red");
    add("crowding", {1920, 1680, 1095, 255}, TextBeyond(frame, 1095, 15));
    std::map<QString, QRect> leftToRight;
    for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
        leftToRight[option->objectName()] = option->geometry();

    window.setLayoutDirection(Qt::RightToLeft);
    for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
        EXPECT_EQ(option->geometry(),
                  QStyle::visualRect(Qt::RightToLeft, frame->rect(), leftToRight[option->objectName()]))
            << option->objectName().toStdString();
}

}  // namespace
}  // namespace crumbleton
