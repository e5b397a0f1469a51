#include "res/Pictures.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Line.h"
#include "ui/screen/controls/List.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Rectangle.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/design/Fonts.h"
#include "ui/screen/design/Twips.h"
#include "ui/screen/form/Form.h"

#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QListWidget>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace brawl {
namespace {

constexpr std::uint32_t Yellow = 0xFFFF00;
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t Green = 0x00FF00;

// One control of each kind, listed front to back; the label on the rectangle and the label
// under the button overlap on purpose.
// clang-format off
constexpr ControlRow Table[] = {
    {.name = "LblOnShape", .kind = ControlKind::Label, .left = 150, .top = 150, .width = 1500,
     .height = 450, .caption = "MMMMMM", .fore = Yellow, .font = {"Arial", 15.75, true}},
    {.name = "LblUnderButton", .kind = ControlKind::Label, .left = 4500, .top = 0, .width = 600,
     .height = 300, .caption = "hidden by the button"},
    {.name = "LblWrap", .kind = ControlKind::Label, .left = 3000, .top = 0, .width = 1200,
     .height = 600, .caption = "alpha beta gamma delta epsilon zeta eta theta iota kappa",
     .fore = Yellow, .font = {"Arial", 12}},
    {.name = "LblAuto", .kind = ControlKind::Label, .left = 3000, .top = 1500, .width = 300,
     .height = 300, .caption = "Version 0.7a", .font = {"Arial", 12, true},
     .align = Alignment::Right, .flags = flag::AutoSize},
    {.name = "ImgStretch", .kind = ControlKind::Picture, .left = 0, .top = 1800, .width = 375,
     .height = 645, .flags = flag::Stretch, .picture = "BLANK"},
    {.name = "ImgNatural", .kind = ControlKind::Picture, .left = 600, .top = 1800, .width = 150,
     .height = 150, .picture = PlaceholderPicture},
    {.name = "ShpBack", .kind = ControlKind::Rectangle, .left = 0, .top = 0, .width = 3000,
     .height = 1500, .fore = Green, .back = Blue, .flags = flag::Filled},
    {.name = "LinRule", .kind = ControlKind::Line, .left = 0, .top = 5250, .width = 1500,
     .height = 5250, .fore = 0xFF0000},
    {.name = "CmdGo", .kind = ControlKind::Button, .left = 4500, .top = 0, .width = 1500,
     .height = 450, .caption = "Go", .back = 0xFF8000, .tabIndex = 2},
    {.name = "CmdHidden", .kind = ControlKind::Button, .left = 6000, .top = 0, .width = 900,
     .height = 450, .caption = "Hidden", .flags = flag::Hidden, .tabIndex = 0},
    {.name = "CmdOff", .kind = ControlKind::Button, .left = 6000, .top = 600, .width = 900,
     .height = 450, .caption = "Off", .flags = flag::Disabled, .tabIndex = 1},
    {.name = "CmbPick", .kind = ControlKind::Chooser, .left = 4500, .top = 600, .width = 1500,
     .height = 450, .fore = 0xFF0000, .back = 0, .tabIndex = 3, .toolTip = "Fighter # 1"},
    {.name = "LstLog", .kind = ControlKind::List, .left = 4500, .top = 1200, .width = 2400,
     .height = 900, .tabIndex = 4},
    {.name = "FraBox", .kind = ControlKind::Frame, .left = 4500, .top = 2250, .width = 2400,
     .height = 1200, .caption = "Units"},
    {.name = "OptIn", .kind = ControlKind::Option, .left = 150, .top = 300, .width = 1500,
     .height = 300, .caption = "English", .flags = flag::Chosen, .parent = "FraBox"},
    {.name = "tmrTick", .kind = ControlKind::Timer, .flags = flag::Disabled, .interval = 20},
};
// clang-format on

constexpr FormDesign Design{.caption = "Controls",
                            .width = 7500,
                            .height = 6000,
                            .back = 0x000000,
                            .border = Border::FixedSingle,
                            .controls = Table};

class ControlsWindow : public Form {
public:
    ControlsWindow()
        : Form(Design)
    {}
};

// The region a widget has been asked to paint since the log began.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Waits until the window of `probe` has painted what it had pending: repaints `probe` and waits
// for that, which the window paints in the same pass as every other widget marked for it.
void WaitForPendingPaints(QWidget& probe)
{
    PaintLog log(probe);
    probe.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.painted.isEmpty(); }, 20000));
}

class Controls : public testing::Test {
protected:
    void SetUp() override
    {
        window.reset(new ControlsWindow);
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QImage Grab() const { return window->grab().toImage(); }
    // Whether any pixel of the rectangle has exactly that colour.
    static bool Shows(const QImage& image, const QRect& area, std::uint32_t rgb)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == rgb)
                    return true;
        return false;
    }

    std::unique_ptr<ControlsWindow> window;
};

TEST(Units, TwipsBecomeLogicalPixelsAndPointsBecomePixelSizes)
{
    EXPECT_EQ(PixelsOf(9300), 620);
    EXPECT_EQ(PixelsOf(4275), 285);
    EXPECT_EQ(FontPixelsOf(8.25), 11);
    EXPECT_EQ(FontPixelsOf(15.75), 21);
    EXPECT_EQ(FontPixelsOf(21.75), 29);
    EXPECT_EQ(FontPixelsOf(14.25), 19);
}

TEST(Fonts, ArialFacesRenderWithTheBundledMetricTwins)
{
    const struct {
        FontDesign design;
        const char* family;
        bool bold;
        // clang-format off
    } cases[] = {
        {{"Arial", 15.75, false, false}, "Liberation Sans", false},
        {{"Arial Narrow", 18, true, true}, "Liberation Sans Narrow", true},
        {{"Arial Black", 21.75, false, true}, "Liberation Sans", true},
    };
    // clang-format on
    for (const auto& c : cases) {
        const QFont font = Fonts::Of(c.design);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family)) << c.design.family;
        EXPECT_EQ(info.bold(), c.bold) << c.design.family;
        EXPECT_EQ(info.pixelSize(), FontPixelsOf(c.design.points)) << c.design.family;
    }
}

TEST_F(Controls, ArePlacedInPixelsFromTheirTwips)
{
    const struct {
        const char* name;
        QRect pixels;
        // clang-format off
    } cases[] = {
        {"LblOnShape", {10, 10, 100, 30}}, {"CmdGo", {300, 0, 100, 30}},
        {"CmbPick", {300, 40, 100, 30}},   {"LstLog", {300, 80, 160, 60}},
        {"FraBox", {300, 150, 160, 80}},   {"OptIn", {10, 20, 100, 20}},  // within the frame
        {"ImgStretch", {0, 120, 25, 43}},  {"LinRule", {0, 350, 101, 1}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(window->Control<QWidget>(c.name).geometry(), c.pixels) << c.name;
    EXPECT_EQ(window->size(), QSize(500, 400));
    EXPECT_EQ(window->Control<QRadioButton>("OptIn").parentWidget(),
              &window->Control<Frame>("FraBox"));
}

TEST_F(Controls, StackFrontToBackWithWindowedControlsInFront)
{
    const QImage image = Grab();
    // The transparent label lies on the filled rectangle: its text and the fill both show.
    const QRect label = window->Control<Label>("LblOnShape").geometry();
    EXPECT_TRUE(Shows(image, label, Yellow));
    EXPECT_TRUE(Shows(image, label, Blue));
    // The button lies in front of the label listed before it.
    EXPECT_EQ(window->childAt(QPoint(310, 10)), &window->Control<QPushButton>("CmdGo"));
}

TEST_F(Controls, RectangleHasAOnePixelBorderAroundItsFill)
{
    const QImage image = Grab();
    EXPECT_EQ(image.pixel(0, 60) & 0xFFFFFF, Green);
    EXPECT_EQ(image.pixel(199, 60) & 0xFFFFFF, Green);
    EXPECT_EQ(image.pixel(100, 99) & 0xFFFFFF, Green);
    EXPECT_EQ(image.pixel(1, 60) & 0xFFFFFF, Blue);
    EXPECT_EQ(image.pixel(100, 98) & 0xFFFFFF, Blue);
    EXPECT_EQ(image.pixel(200, 60) & 0xFFFFFF, 0x000000u);  // the window's back
}

TEST_F(Controls, LabelsAreTopAlignedWrapWithinTheirWidthAndCutOffBelow)
{
    auto& label = window->Control<Label>("LblWrap");
    const QRect box = label.geometry();
    ASSERT_EQ(box, QRect(200, 0, 80, 40));
    const int line = label.fontMetrics().lineSpacing();
    const QImage image = Grab();
    // The first line starts at the top and a second line shows below it.
    EXPECT_TRUE(Shows(image, QRect(box.left(), 0, box.width(), line / 2), Yellow));
    EXPECT_TRUE(Shows(image, QRect(box.left(), line, box.width(), box.height() - line), Yellow));
    // The rest of the text falls below the label's height and is not drawn.
    EXPECT_FALSE(Shows(image, QRect(box.left(), box.bottom() + 1, box.width(), 40), Yellow));
    EXPECT_EQ(label.geometry(), box);
}

TEST_F(Controls, LabelShowsCrLfAsLineBreaksAndKeepsItsCaptionAsGiven)
{
    auto& label = window->Control<Label>("LblWrap");
    label.SetCaption(QStringLiteral("one\r\ntwo <b>x</b>"));
    EXPECT_EQ(label.Caption(), QStringLiteral("one\r\ntwo <b>x</b>"));
    EXPECT_EQ(label.text(), QStringLiteral("one\ntwo <b>x</b>"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST_F(Controls, AutoSizedLabelTakesItsTextSizeKeepingLeftAndTop)
{
    auto& label = window->Control<Label>("LblAuto");
    const QSize text = label.fontMetrics().size(0, QStringLiteral("Version 0.7a"));
    EXPECT_EQ(label.geometry(), QRect(QPoint(200, 100), text));
    label.SetCaption(QStringLiteral("Version 0.12a"));
    EXPECT_EQ(label.pos(), QPoint(200, 100));
    EXPECT_GT(label.width(), text.width());
}

TEST_F(Controls, ChooserKeepsItemsSortedWithoutRegardToCaseAndStartsEmpty)
{
    auto& chooser = window->Control<Chooser>("CmbPick");
    QSignalSpy clicks(&chooser, &Chooser::Clicked);
    QSignalSpy changes(&chooser, &Chooser::Changed);
    for (const char* name : {"QZ7R", "Quilla042", "ash", "Brock", "quibblix"})
        chooser.AddItem(QString::fromLatin1(name));
    QStringList items;
    for (int i = 0; i < chooser.count(); ++i)
        items << chooser.itemText(i);
    EXPECT_EQ(items, QStringList({"ash", "Brock", "quibblix", "Quilla042", "QZ7R"}));
    EXPECT_EQ(chooser.Text(), QString());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(changes.count(), 0);

    // A choice by the user raises Click and Change; adding an item in front of the chosen one
    // keeps the choice and raises neither.
    chooser.setFocus();
    QTest::keyClick(&chooser, Qt::Key_Down);
    EXPECT_EQ(chooser.Text(), QStringLiteral("ash"));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(changes.count(), 1);
    chooser.AddItem(QStringLiteral("Aaron"));
    EXPECT_EQ(chooser.Text(), QStringLiteral("ash"));
    EXPECT_EQ(changes.count(), 1);
}

// A picture whose left half is red and right half green.
QPixmap Halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    return QPixmap::fromImage(image);
}

TEST_F(Controls, TakeTheirInitialPicturesFromTheResources)
{
    const auto& stretched = window->Control<Picture>("ImgStretch");
    ASSERT_FALSE(stretched.Pixmap().isNull());
    EXPECT_EQ(stretched.Pixmap().toImage(), Pictures::ByName(u"blank").toImage());
    EXPECT_EQ(stretched.size(), QSize(25, 43));
    // Without stretching the control takes the placeholder's 200 x 200, keeping its corner.
    EXPECT_EQ(window->Control<Picture>("ImgNatural").geometry(), QRect(40, 120, 200, 200));
}

TEST_F(Controls, StretchedPictureScalesToTheControl)
{
    auto& picture = window->Control<Picture>("ImgStretch");
    picture.SetPicture(Halves(50, 75));
    EXPECT_EQ(picture.size(), QSize(25, 43));
    const QImage image = picture.grab().toImage();
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(22, 40) & 0xFFFFFF, 0x00FF00u);
}

// A readout sets all its digits on every move; those that did not change are not drawn again.
TEST_F(Controls, PictureGivenThePictureItShowsDrawsNothingAndAnotherIsDrawn)
{
    auto& picture = window->Control<Picture>("ImgStretch");
    auto& probe = window->Control<QWidget>("CmdGo");
    picture.SetPicture(Pictures::ByNumber(7));
    WaitForPendingPaints(probe);
    PaintLog log(picture);
    picture.SetPicture(Pictures::ByNumber(7));
    WaitForPendingPaints(probe);
    EXPECT_TRUE(log.painted.isEmpty());
    picture.SetPicture(Pictures::ByNumber(8));
    WaitForPendingPaints(probe);
    EXPECT_EQ(log.painted, QRegion(picture.rect()));
}

TEST_F(Controls, NaturalSizePictureSizesTheControlAndIsCutOffNotScaled)
{
    auto& picture = window->Control<Picture>("ImgNatural");
    const QPoint corner = picture.pos();
    picture.SetPicture(Halves(30, 60));
    EXPECT_EQ(picture.geometry(), QRect(corner, QSize(30, 60)));
    SetHeightInTwips(picture, 450);
    const QImage cut = picture.grab().toImage();
    ASSERT_EQ(cut.size(), QSize(30, 30));
    EXPECT_EQ(cut.pixel(14, 29) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(cut.pixel(15, 29) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(Controls, FocusFollowsTheTableSkippingHiddenDisabledAndLightWeightControls)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), &window->Control<QWidget>("CmdGo"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window->Control<QWidget>("CmbPick"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window->Control<QWidget>("LstLog"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window->Control<QWidget>("CmdGo"));
    EXPECT_EQ(window->Control<Label>("LblWrap").focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window->Control<QRadioButton>("OptIn").focusPolicy(), Qt::NoFocus);
}

TEST_F(Controls, DesignStateComesFromTheTable)
{
    EXPECT_TRUE(window->Control<QPushButton>("CmdHidden").isHidden());
    EXPECT_FALSE(window->Control<QPushButton>("CmdOff").isEnabled());
    EXPECT_TRUE(window->Control<QRadioButton>("OptIn").isChecked());
    EXPECT_EQ(window->Control<Chooser>("CmbPick").toolTip(), QStringLiteral("Fighter # 1"));
    EXPECT_EQ(window->Control<Frame>("FraBox").Caption(), QStringLiteral("Units"));
    const auto& timer = window->Control<Timer>("tmrTick");
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
}

TEST_F(Controls, ListRepaintsOnlyTheLineItAddsNeverTheLinesAlreadyShown)
{
    auto& list = window->Control<List>("LstLog");
    QWidget& area = *list.viewport();
    const auto shown = [&](int row) {
        return area.rect().intersects(list.visualItemRect(list.item(row)));
    };
    // A button beside the list shows when the window has painted what an added line caused.
    auto& probe = window->Control<QWidget>("CmdGo");
    list.AddLine(QStringLiteral("first"));
    WaitForPendingPaints(probe);
    {
        PaintLog log(area);
        list.AddLine(QStringLiteral("second"));
        WaitForPendingPaints(probe);
        EXPECT_EQ(log.painted, QRegion(list.visualItemRect(list.item(1)) & area.rect()));
    }
    // Past the visible part (the scroll bar appears on the way), an added line repaints
    // nothing in the list; only the scroll bar's range grows.
    while (shown(list.count() - 1))
        list.AddLine(QStringLiteral("line %1").arg(list.count() + 1));
    WaitForPendingPaints(probe);
    const int range = list.verticalScrollBar()->maximum();
    PaintLog log(area);
    list.AddLine(QStringLiteral("below"));
    WaitForPendingPaints(probe);
    EXPECT_TRUE(log.painted.isEmpty()) << log.painted.boundingRect().height();
    EXPECT_GT(list.verticalScrollBar()->maximum(), range);
    EXPECT_TRUE(shown(0));
}

// A line's size is worked out from the font, not asked of the style: it must be the one the
// style gives, or rows would overlap, leave gaps or scroll differently.
TEST_F(Controls, ListLinesTakeTheSizeTheStyleGivesThemInEveryFont)
{
    auto& list = window->Control<List>("LstLog");
    const FontDesign fonts[] = {
        {}, {"Arial", 8.25}, {"Arial", 15.75, true, true}, {"Arial Narrow", 18, true, true}};
    const QString lines[] = {
        QStringLiteral("Ash hits Brock with Punch for 37!"),
        QStringLiteral("i"),
        QStringLiteral("W  double  spaces,  wide  letters  WWW"),
        QStringLiteral("Zorbilex\u2122 \u00e9t\u00e9 Quilla 042 guards: 3/4 damage (75%)"),
        QStringLiteral("a line much wider than the list is, so that it is cut at its right edge"),
        QStringLiteral("GAME OVER!  "),
        QStringLiteral("fi ff ffi AV To Wa"),
    };
    for (const FontDesign& font : fonts) {
        list.setFont(Fonts::Of(font));
        for (const QString& line : lines) {
            // Added as Qt adds a line, with no size of its own: the style sizes it.
            list.addItem(line);
            const QSize style = list.sizeHintForIndex(list.model()->index(list.count() - 1, 0));
            const QSize rowSize = list.RowSize(line);
            EXPECT_EQ(rowSize.width(), style.width()) << font.points << " " << line.toStdString();
            EXPECT_EQ(rowSize.height(), style.height()) << font.points;
        }
    }
}

TEST_F(Controls, ListDrawsLinesAddedOneByOneAsAWholeRepaintWould)
{
    auto& list = window->Control<List>("LstLog");
    const QPoint at = list.mapTo(window.get(), QPoint());
    // Short lines, then one wider than the list (cut at its right edge), then enough
    // for a vertical one.
    const QStringList lines{"one",
                            "two words",
                            "three short words",
                            "a line much wider than the list is, so that it scrolls sideways",
                            "five",
                            "six",
                            "seven",
                            "eight",
                            "nine"};
    for (const QString& line : lines) {
        list.AddLine(line);
        WaitForPendingPaints(window->Control<QWidget>("CmdGo"));
        const QImage drawn =
            window->screen()
                ->grabWindow(window->winId(), at.x(), at.y(), list.width(), list.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage whole = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn, whole) << line.toStdString();
    }
}

// What a screen reader finds of a list: its lines as items, all of them, whether shown or
// scrolled out of view, and no name in place of the help it has none of. A line removed keeps
// answering, empty and hidden, and stands for the next line added in its row.
TEST_F(Controls, ReadersFindEveryLineOfTheListAndItsTrueNumberOfLines)
{
    auto& list = window->Control<List>("LstLog");
    list.setAccessibleName(QStringLiteral("Log"));
    for (int row = 1; row <= 12; ++row)
        list.AddLine(QStringLiteral("line %1").arg(row));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Log"));
    EXPECT_EQ(face->text(QAccessible::Help), QString());
    ASSERT_EQ(face->childCount(), 12);
    for (const int row : {0, 11}) {
        QAccessibleInterface* line = face->child(row);
        ASSERT_NE(line, nullptr) << row;
        EXPECT_EQ(line->role(), QAccessible::ListItem);
        EXPECT_EQ(line->text(QAccessible::Name), list.item(row)->text());
        EXPECT_EQ(line->parent(), face);
        EXPECT_EQ(face->indexOfChild(line), row);
    }
    // The first line is on screen where the list draws it, the last scrolled out of view.
    QAccessibleInterface* first = face->child(0);
    const QRect onScreen(list.viewport()->mapToGlobal(QPoint(0, 0)), list.viewport()->size());
    EXPECT_TRUE(onScreen.contains(first->rect()));
    EXPECT_FALSE(first->state().invisible);
    EXPECT_TRUE(face->child(11)->state().invisible);
    EXPECT_EQ(face->childAt(first->rect().center().x(), first->rect().center().y()), first);
    // The current line is the focused one.
    EXPECT_EQ(face->focusChild(), nullptr);
    list.setCurrentRow(2);
    EXPECT_EQ(face->focusChild(), face->child(2));
    EXPECT_TRUE(face->child(2)->state().focused);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const auto attributes = [](QAccessibleInterface* of) {
        return of->attributesInterface()
            ->attributeValue(QAccessible::Attribute::Custom)
            .value<QHash<QString, QString>>();
    };
    EXPECT_EQ(attributes(face).value(QStringLiteral("setsize")), QStringLiteral("12"));
    EXPECT_EQ(attributes(face->child(11)).value(QStringLiteral("posinset")), QStringLiteral("12"));
    EXPECT_EQ(attributes(face->child(11)).value(QStringLiteral("setsize")), QStringLiteral("12"));
#endif

    list.clear();
    EXPECT_EQ(face->childCount(), 0);
    EXPECT_TRUE(first->isValid());
    EXPECT_EQ(first->text(QAccessible::Name), QString());
    EXPECT_TRUE(first->state().invisible);
    EXPECT_EQ(face->indexOfChild(first), -1);
    list.AddLine(QStringLiteral("again"));
    EXPECT_EQ(face->child(0), first);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("again"));
}

// The keyboard coming back to the window leaves the list without a current line when it had
// none; Tab into it chooses the first line shown, as Qt does.
TEST_F(Controls, ListGettingTheKeyboardBackChoosesNoLine)
{
    auto& list = window->Control<List>("LstLog");
    for (const char* line : {"one", "two"})
        list.AddLine(QString::fromLatin1(line));
    struct Case {
        Qt::FocusReason reason;
        int current;
    };
    for (const Case& c : {Case{Qt::ActiveWindowFocusReason, -1}, Case{Qt::TabFocusReason, 0}}) {
        list.setCurrentRow(-1);
        QFocusEvent in(QEvent::FocusIn, c.reason);
        QCoreApplication::sendEvent(&list, &in);
        EXPECT_EQ(list.currentRow(), c.current) << c.reason;
    }
    list.setCurrentRow(1);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&list, &back);
    EXPECT_EQ(list.currentRow(), 1);
}

}  // namespace
}  // namespace brawl
