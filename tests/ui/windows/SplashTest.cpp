/*
 * Tests the splash window and its hand-off to the battle window. The fixture opens the splash
 * through FormInstances. On teardown it unloads the splash and the battle window if either is
 * loaded, then flushes deferred deletions. The click and key tests loop over cases and call
 * CloseAll then Open between them, so every case starts from a fresh splash. BattleOpened reports
 * the outcome and also checks that exactly one of the two windows is loaded. The version caption
 * is tested directly, without a window.
 */
#include "ui/windows/frmSplash.h"

#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/screen/form/WindowRegistry.h"
#include "ui/windows/FrmBattle.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace brawl {
namespace {

class Splash : public testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { CloseAll(); }

    void Open()
    {
        window = &FormInstances::Show<frmSplash>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    static void CloseAll()
    {
        // Either window may be the one loaded after a case, so both are checked.
        if (frmSplash* splash = FormInstances::Loaded<frmSplash>())
            splash->Unload();
        if (FrmBattle* battle = FormInstances::Loaded<FrmBattle>())
            battle->Unload();
        // Runs pending deleteLater deletions so the next Open builds a new splash.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Whether the splash window has given way to the battle window.
    static bool BattleOpened()
    {
        const bool splash = FormInstances::Loaded<frmSplash>() != nullptr;
        const bool battle = FormInstances::Loaded<FrmBattle>() != nullptr;
        // Flags both-loaded or neither-loaded as a failure but still returns, so the calling case
        // reports its own check as well.
        EXPECT_NE(splash, battle) << "exactly one of the two windows is loaded";
        return battle;
    }

    frmSplash* window = nullptr;
};

TEST_F(Splash, OpensAloneCentredWithTheVersionAndTheTitle)
{
    // The client area inside the three-pixel dialog border, no title bar.
    EXPECT_EQ(window->size(), QSize(492 + 6, 329 + 6));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->geometry().center(), window->screen()->availableGeometry().center());
    EXPECT_EQ(window->Control<Label>("lblVersion").Caption(), QStringLiteral("Version 0.7a"));
    EXPECT_EQ(window->Control<Label>("lblProductName").Caption(), QStringLiteral("brawlQuasar"));
    EXPECT_EQ(FormInstances::Loaded<FrmBattle>(), nullptr);
    // The registry holds one window: the splash, with no battle window or other form alongside it.
    EXPECT_EQ(WindowRegistry::Count(), 1);
}

TEST(SplashVersion, KeepsTheLeadingZeroAndWritesTheMinorNumberInFull)
{
    // Minor number 7 gives "0.7a" and 12 gives "0.12a", so the minor number is written whole
    // rather than as a decimal fraction.
    EXPECT_EQ(frmSplash::VersionCaption(7), QStringLiteral("Version 0.7a"));
    EXPECT_EQ(frmSplash::VersionCaption(12), QStringLiteral("Version 0.12a"));
}

TEST_F(Splash, WrappedTextsFitTheirBoxesAndTheCopyrightStaysOnOneLine)
{
    for (const char* name : {"Label1", "Label2", "lblWarning", "lblCopyright"}) {
        SCOPED_TRACE(name);
        const auto& label = window->Control<Label>(name);
        const QRect needed = label.fontMetrics().boundingRect(
            QRect(0, 0, label.width(), 10000), Qt::TextWordWrap | label.alignment(), label.text());
        EXPECT_LE(needed.width(), label.width());
        EXPECT_LE(needed.height(), label.height());
    }
    const auto& copyright = window->Control<Label>("lblCopyright");
    EXPECT_LE(copyright.fontMetrics().horizontalAdvance(copyright.text()), copyright.width());
}

// Where a click lands, in the window's own coordinates, and whether it opens the battle
// window.
struct ClickCase {
    const char* where;
    // Computed from the open window each time, since Open builds a new splash for every case.
    QPoint (*at)(const frmSplash&);
    bool opens;
};

// The frame's and the margin's points are picked by hand, in the splash design's pixels, clear
// of every label.
TEST_F(Splash, ClickOnTheMarginOrTheFrameOpensTheBattleWindowButOnALabelDoesNothing)
{
    const ClickCase cases[] = {
        {"a notice label",
         [](const frmSplash& w) {
             const auto& label = w.Control<Label>("Label2");
             return label.mapTo(&w, label.rect().center());
         },
         false},
        {"the title label",
         [](const frmSplash& w) {
             const auto& label = w.Control<Label>("lblProductName");
             return label.mapTo(&w, label.rect().center());
         },
         false},
        {"the frame left of the labels",
         [](const frmSplash& w) { return w.Control<Frame>("Frame1").mapTo(&w, QPoint(4, 150)); },
         true},
        {"the margin outside the frame", [](const frmSplash&) { return QPoint(6, 200); }, true},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.where);
        // Clicks through the native window handle at a point in window coordinates, so whichever
        // widget lies there receives it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, c.at(*window));
        // Lets the click's handling run before checking which window is loaded.
        QCoreApplication::processEvents();
        EXPECT_EQ(BattleOpened(), c.opens);
        // Resets to a single fresh splash whatever the case did.
        CloseAll();
        Open();
    }
}

struct KeyCase {
    Qt::Key key;
    bool opens;
};

TEST_F(Splash, AnyCharacterKeyOpensTheBattleWindowAndOtherKeysDoNothing)
{
    // Keys that produce a character, including space, return, escape and backspace, open the
    // battle window; arrows, function keys and a lone modifier do not.
    const KeyCase cases[] = {
        {Qt::Key_A, true},      {Qt::Key_7, true},      {Qt::Key_Space, true},
        {Qt::Key_Return, true}, {Qt::Key_Escape, true}, {Qt::Key_Backspace, true},
        {Qt::Key_Left, false},  {Qt::Key_Down, false},  {Qt::Key_F1, false},
        {Qt::Key_Shift, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        QTest::keyClick(window->windowHandle(), c.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(BattleOpened(), c.opens);
        CloseAll();
        Open();
    }
}

}  // namespace
}  // namespace brawl
