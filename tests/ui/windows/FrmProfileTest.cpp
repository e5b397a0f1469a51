/*
 * Tests the profile viewer window, which each test opens through FormInstances in the fixture.
 * Tests drive the character chooser with arrow-key presses, as a player would, and then check the
 * four captions, the biography, the portrait, the drawn lines and the disabled unit options.
 * Expected biographies are read from ProfileTable rather than copied into the tests. After each
 * test the fixture unloads any open instance and flushes deferred deletions, so the next test
 * starts from a newly built window and never from a leftover one.
 */
#include "ui/windows/FrmProfile.h"

#include "data/ProfileTable.h"
#include "res/Pictures.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/form/FormInstances.h"

#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace brawl {
namespace {

// The four captions before any choice: the name label's prompt, then the unit note split over the
// age, height and weight labels.
const QStringList InitialCaptions{"Select a character!", "Metric units will be ",
                                  "available in a future ", "version!"};

// Collects every chooser entry in index order, so a test can compare the whole list at once.
QStringList Items(const Chooser& chooser)
{
    QStringList items;
    for (int i = 0; i < chooser.count(); ++i)
        items << chooser.itemText(i);
    return items;
}

// LblName, LblAge, LblHeight, LblWeight: the captions from the top of the window down.
QStringList Captions(const FrmProfile& window)
{
    QStringList captions;
    for (const char* name : {"LblName", "LblAge", "LblHeight", "LblWeight"})
        captions << window.Control<Label>(name).Caption();
    return captions;
}

// Chooses the entry as a player does with the arrow keys on the focused chooser, one
// step at a time.
void Choose(FrmProfile& window, const QString& name)
{
    // Each step is one key press on the chooser itself, so the window's reaction to every
    // intermediate entry runs too.
    auto& chooser = window.Control<Chooser>("CmbChar");
    const int target = chooser.findText(name, Qt::MatchExactly);
    // The ASSERT returns from this void helper on failure, so a name missing from the list stops
    // here instead of looping.
    ASSERT_GE(target, 0) << name.toStdString();
    while (chooser.currentIndex() != target)
        QTest::keyClick(&chooser, chooser.currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// Builds its own ProfileTable and looks the row up by name, so the expected text follows the
// table's data.
std::string Biography(std::string_view name)
{
    const ProfileTable table;
    return table(ProfileTable::Biography, table.FindProfileRow(name)).Text();
}

class ProfileViewer : public testing::Test {
protected:
    void SetUp() override
    {
        window = &FormInstances::Show<FrmProfile>();
        // Waits until the window is exposed so that geometry, focus and grabbed pixels reflect a
        // shown window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override
    {
        // Unloads only if an instance is still loaded, because some tests close the window
        // themselves.
        if (FrmProfile* open = FormInstances::Loaded<FrmProfile>())
            open->Unload();
        // Runs the deletions posted with deleteLater so far, so no window from this test lives on
        // into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FrmProfile* window = nullptr;
};

// Checks size, the missing frame, centring on the available screen area, the full entry list, an
// empty choice with focus on the chooser, and the initial texts and portrait.
TEST_F(ProfileViewer, OpensCentredBorderlessWithTheTwentyNamesSortedAndNothingChosen)
{
    EXPECT_EQ(window->size(), QSize(499, 499));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->geometry().center(), window->screen()->availableGeometry().center());

    auto& chooser = window->Control<Chooser>("CmbChar");
    // The order is case-insensitive: "Quilla042" comes before "QZ7R" although 'Z' sorts before 'u'
    // by character code.
    EXPECT_EQ(Items(chooser), QStringList({"Ash",       "Brock",         "Butch",
                                           "Cassidy",   "Dusktabby",     "Frantic Sigil Torvel Q",
                                           "Gary",      "Giovanni",      "James",
                                           "Jessie",    "Meowth",        "Misty",
                                           "Nurse Joy", "Officer Jenny", "Plinthora",
                                           "Quibblix",  "Quilla042",     "QZ7R",
                                           "Velmira",   "Zestra Hopple"}));
    EXPECT_EQ(chooser.Text(), QString());
    EXPECT_EQ(window->focusWidget(), &chooser);

    EXPECT_EQ(Captions(*window), InitialCaptions);
    EXPECT_TRUE(window->Control<Label>("LblBio").Caption().contains("@example.org"));
    const auto& portrait = window->Control<Picture>("ImgProfilePic");
    EXPECT_TRUE(portrait.isVisible());
    // The portrait widget is shown but holds no picture until a choice is made.
    EXPECT_TRUE(portrait.Pixmap().isNull());
    // The portrait's place and size in the profile viewer's design, in pixels: checked as such.
    EXPECT_EQ(portrait.geometry(), QRect(16, 16, 201, 465));
}

// Measures the opening note with word wrap inside the label's width.
TEST_F(ProfileViewer, OpeningNoteFitsItsLabel)
{
    const auto& bio = window->Control<Label>("LblBio");
    // The 10000-pixel height leaves room for every wrapped line, so the returned height is what
    // the text needs and not the label's limit.
    const QRect needed =
        bio.fontMetrics().boundingRect(QRect(0, 0, bio.width(), 10000),
                                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, bio.text());
    EXPECT_LE(needed.width(), bio.width());
    EXPECT_LE(needed.height(), bio.height());
}

// Checks where the unit options sit, which one is checked, that all three controls are disabled,
// and how the options are drawn.
TEST_F(ProfileViewer, UnitsFrameAndOptionsStayDisabledWithMetricOverTheFrameNotInIt)
{
    auto& metric = window->Control<QRadioButton>("OptMetric");
    auto& english = window->Control<QRadioButton>("OptEnglish");
    auto& frame = window->Control<Frame>("FraUnits");
    // The two options have different parents, so Qt's automatic exclusivity, which groups radio
    // buttons by parent, does not join them.
    EXPECT_EQ(metric.parentWidget(), window);
    EXPECT_EQ(english.parentWidget(), &frame);
    EXPECT_TRUE(english.isChecked());
    EXPECT_FALSE(metric.isChecked());
    for (const QWidget* control : {static_cast<QWidget*>(&metric), static_cast<QWidget*>(&english),
                                   static_cast<QWidget*>(&frame)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // The hit test at the option's centre finds the option itself, so it lies above the frame, not
    // hidden under it.
    EXPECT_EQ(window->childAt(metric.geometry().center()), &metric);

    // Blue text on black, the whole caption inside the box.
    for (QRadioButton* option : {&metric, &english}) {
        SCOPED_TRACE(option->objectName().toStdString());
        const QImage image = option->grab().toImage();
        // The rightmost pixel at mid height lies past the caption, so it shows the background.
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2), qRgb(0, 0, 0));
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                blue += qBlue(image.pixel(x, y)) > 128 && qRed(image.pixel(x, y)) < 32 ? 1 : 0;
        EXPECT_GT(blue, 10);
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect text =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
        // The caption's start plus its width in pixels must not pass the button's right edge,
        // otherwise the caption would be cut off.
        EXPECT_LE(text.left() + option->fontMetrics().horizontalAdvance(option->text()),
                  option->width());
    }
}

TEST_F(ProfileViewer, DrawsTheGreenSquareAndLinesOnBlack)
{
    // Grabs the rendered window and samples fixed points; each point is given in window pixels.
    const QImage image = window->grab().toImage();
    struct Point {
        int x, y;
        QRgb colour;
    };
    for (const auto& [x, y, colour] : {
             Point{8, 8, qRgb(0, 255, 0)},      // the square's top left corner
             Point{488, 250, qRgb(0, 255, 0)},  // its right edge
             Point{224, 300, qRgb(0, 255, 0)},  // the vertical line
             Point{400, 96, qRgb(0, 255, 0)},   // the horizontal line
             Point{4, 4, qRgb(0, 0, 0)},        // outside the square
             Point{100, 300, qRgb(0, 0, 0)},    // the empty portrait column
         })
        EXPECT_EQ(image.pixel(x, y), colour) << x << "," << y;
}

// What a choice shows: the captions top down, how the biography reads and whether a
// portrait is shown. Each row follows the one before in the same window.
struct Choice {
    const char* name;
    QStringList captions;
    const char* portrait;  // null: hidden
};

// Steps through a fixed sequence in one window, so each row also checks that leftovers from the
// previous choice are gone.
TEST_F(ProfileViewer, EachChoiceShowsItsProfileAndShowsOrHidesThePortrait)
{
    // The second visit to the same name after one without a portrait checks that the portrait
    // comes back after being hidden; jumping between distant entries uses both Down and Up.
    const Choice choices[] = {
        {"Ash", {"Ash", "Age: 11 years", "Height: 4' 5''", "Weight: 95 lbs."}, nullptr},
        {"Quibblix", {"Quibblix", "Age: x³ years", "Height: 4' 4''", "Weight: 150 lbs."}, nullptr},
        {"Brock", {"Brock", "Age: 15 years", "Height: 5' 5''", "Weight: Brock lbs."}, nullptr},
        {"Velmira", {"Velmira", "Age: 27 years", "Height: 5' 8''", "Weight: 128 lbs."}, "Velmira"},
        {"Misty", {"Misty", "Age: 12 years", "Height: 4' 9''", "Weight: Misty lbs."}, nullptr},
        {"Velmira", {"Velmira", "Age: 27 years", "Height: 5' 8''", "Weight: 128 lbs."}, "Velmira"},
    };
    const auto& bio = window->Control<Label>("LblBio");
    const auto& portrait = window->Control<Picture>("ImgProfilePic");
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        Choose(*window, QString::fromUtf8(choice.name));
        EXPECT_EQ(Captions(*window), choice.captions);
        // The biography label must match the table row for the same name character for character.
        EXPECT_EQ(bio.Caption().toStdString(), Biography(choice.name));
        EXPECT_EQ(portrait.isVisible(), choice.portrait != nullptr);
        if (choice.portrait != nullptr) {
            const QPixmap expected = Pictures::ByName(QString::fromUtf8(choice.portrait));
            EXPECT_EQ(portrait.Pixmap().toImage(), expected.toImage());
            // Natural size, top left corner where the design puts it.
            EXPECT_EQ(portrait.geometry(), QRect(QPoint(16, 16), expected.size()));
        }
    }
}

TEST_F(ProfileViewer, QuibblixBiographyEndsWithAnEmptyLineAndTheClosingMark)
{
    Choose(*window, "Quibblix");
    // The label's raw text must keep the blank line before the closing mark.
    EXPECT_TRUE(window->Control<Label>("LblBio").text().endsWith("\n\n~fin~"));
}

TEST_F(ProfileViewer, ExactlyTheSixPortraitNamesShowTheirPictures)
{
    // Maps chooser entries to picture resource names; two of the resource names differ from the
    // entry text.
    const std::map<QString, QString> portraits{
        {"QZ7R", "QZ7R"},
        {"Plinthora", "Plinthora"},
        {"Velmira", "Velmira"},
        {"Dusktabby", "Dusktabby"},
        {"Frantic Sigil Torvel Q", "franticsigiltorvelq"},
        {"Zestra Hopple", "zestrahopple"},
    };
    const auto& chooser = window->Control<Chooser>("CmbChar");
    const auto& portrait = window->Control<Picture>("ImgProfilePic");
    // Visits all twenty entries in list order, so every name without a portrait is checked to hide
    // it.
    for (const QString& name : Items(chooser)) {
        SCOPED_TRACE(name.toStdString());
        Choose(*window, name);
        const auto found = portraits.find(name);
        // ASSERT stops the loop at the first wrong visibility, so later entries are not checked
        // against a wrong state.
        ASSERT_EQ(portrait.isVisible(), found != portraits.end());
        if (found != portraits.end()) {
            EXPECT_EQ(portrait.Pixmap().toImage(), Pictures::ByName(found->second).toImage());
        }
    }
}

TEST_F(ProfileViewer, RedXClosesItAndTheNextOpeningStartsAfresh)
{
    Choose(*window, "Velmira");
    // The window is no longer loaded right after the click, before any event processing.
    QTest::mouseClick(&window->Control<Label>("LblCloseMe"), Qt::LeftButton);
    EXPECT_EQ(FormInstances::Loaded<FrmProfile>(), nullptr);
    // Destroys the closed window before reopening, so Show must build a new instance.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FrmProfile& fresh = FormInstances::Show<FrmProfile>();
    const auto& chooser = fresh.Control<Chooser>("CmbChar");
    EXPECT_EQ(chooser.count(), 20);
    EXPECT_EQ(chooser.Text(), QString());
    EXPECT_EQ(Captions(fresh), InitialCaptions);
    EXPECT_TRUE(fresh.Control<Label>("LblBio").Caption().contains("@example.org"));
    EXPECT_TRUE(fresh.Control<Picture>("ImgProfilePic").isVisible());
    EXPECT_TRUE(fresh.Control<Picture>("ImgProfilePic").Pixmap().isNull());
}

// Showing an open form must return the same instance, neither moved nor reset.
TEST_F(ProfileViewer, OpeningItWhileOpenOnlyBringsItForwardUnchanged)
{
    Choose(*window, "Velmira");
    const QPoint at = window->pos();
    FrmProfile& again = FormInstances::Show<FrmProfile>();
    // Same address means no second window was made.
    EXPECT_EQ(&again, window);
    EXPECT_EQ(again.pos(), at);
    EXPECT_EQ(again.Control<Chooser>("CmbChar").count(), 20);
    EXPECT_EQ(again.Control<Chooser>("CmbChar").Text(), QStringLiteral("Velmira"));
    EXPECT_EQ(again.Control<Label>("LblName").Caption(), QStringLiteral("Velmira"));
    EXPECT_TRUE(again.Control<Picture>("ImgProfilePic").isVisible());
}

}  // namespace
}  // namespace brawl
