// The classic look of the battle window's controls, with the program's own application
// object, under a style override that would paint them otherwise.
#include "tests/support/battle/ScriptedRandom.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/List.h"
#include "ui/windows/FrmBattle.h"

#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace brawl {
namespace {

// Qt's default style on Linux, asked for as a desktop would: it paints buttons as gradients.
// Set before main() makes the application object, which reads it.
[[maybe_unused]] const bool FusionStyle = qputenv("QT_STYLE_OVERRIDE", "fusion");

class ClassicLook : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<FrmBattle>(std::make_unique<ScriptedRandom>(0.5f));
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    static QImage Shot(QWidget& control)
    {
        return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<FrmBattle> window;
};

// Colours of the classic light scheme's 3D edges.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Grey = 0xFF808080;
constexpr QRgb Black = 0xFF000000;

TEST_F(ClassicLook, ButtonsPaintAFlatFaceInTheirColourInsideARaisedEdgeSunkenWhilePressed)
{
    auto& start = window->Control<QPushButton>("CmdStart");
    const QImage up = Shot(start);
    const int right = up.width() - 1;
    const int bottom = up.height() - 1;
    // Raised: white outside top-left edge, black outside bottom-right edge, grey inside it.
    EXPECT_EQ(up.pixel(0, 0), White);
    EXPECT_EQ(up.pixel(right, bottom), Black);
    EXPECT_EQ(up.pixel(right - 1, bottom - 1), Grey);
    // The face is one flat colour from top to bottom, between the focus mark and the caption.
    for (const int y : {6, up.height() / 2, bottom - 6})
        EXPECT_EQ(up.pixel(6, y), 0xFF00FF00) << y;

    start.setDown(true);
    const QImage down = Shot(start);
    EXPECT_NE(down.pixel(0, 0), White);
    EXPECT_EQ(down.pixel(right, bottom), White);
    EXPECT_EQ(down.pixel(6, down.height() / 2), 0xFF00FF00);
}

TEST_F(ClassicLook, ADisabledButtonKeepsItsFaceAndShowsItsCaptionEngraved)
{
    auto& stop = window->Control<QPushButton>("CmdStop");
    ASSERT_FALSE(stop.isEnabled());
    const QImage shot = Shot(stop);
    EXPECT_EQ(shot.pixel(6, shot.height() / 2), 0xFFFF0000);
    bool grey = false;
    bool white = false;
    for (int y = 2; y < shot.height() - 2; ++y) {
        for (int x = 2; x < shot.width() - 2; ++x) {
            grey = grey || shot.pixel(x, y) == Grey;
            white = white || shot.pixel(x, y) == White;
        }
    }
    EXPECT_TRUE(grey && white) << "grey caption " << grey << ", white shadow " << white;
}

TEST_F(ClassicLook, TheDefaultFontIsTheBundledOneAndRemainingTimeReadsOnOneLine)
{
    const auto& label = window->Control<Label>("Label2");
    const QFontInfo face(label.font());
    EXPECT_EQ(face.family(), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(face.pixelSize(), 12);
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
    EXPECT_LE(label.fontMetrics().height(), label.height());
}

// AddLine lays the list out at once, but a scroll area may show or hide its scroll bars in a
// call queued when their ranges change: this delivers that call instead of waiting for it.
void ShowOrHideScrollBars(List& list)
{
    QCoreApplication::sendPostedEvents(&list, QEvent::MetaCall);
}

TEST_F(ClassicLook, HistoryShowsFourWholeLinesScrollsOnlyUpAndDownAndCutsWideLines)
{
    auto& list = window->Control<List>("LstComments");
    const QString wide = QStringLiteral("A line far wider than the fight history, so wide that it "
                                        "must be cut off at the right edge of the list");
    ASSERT_GT(list.fontMetrics().horizontalAdvance(wide), list.viewport()->width());
    for (const QString& line :
         {wide, QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")}) {
        list.AddLine(line);
    }
    ShowOrHideScrollBars(list);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
    for (int row = 0; row < 4; ++row) {
        const QRect line = list.visualItemRect(list.item(row));
        EXPECT_TRUE(line.top() >= 0 && line.bottom() < list.viewport()->height())
            << "line " << row + 1 << " is not shown whole";
    }
    EXPECT_EQ(list.item(0)->text(), wide);

    list.AddLine(QStringLiteral("five"));
    ShowOrHideScrollBars(list);
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace brawl
