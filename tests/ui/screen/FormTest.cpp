/*
 * Drives a Form subclass through FormInstances to check loading, showing and unloading, its
 * borderless centred geometry, where clicks are sent, and key preview. ProbeWindow records what
 * reaches its handlers in counters and vectors. The fixture unloads any window still loaded and
 * resets the static counters, so every test starts with none built or loaded.
 */
#include "ui/screen/form/Form.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/screen/form/WindowRegistry.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace brawl {
namespace {

// clang-format off
constexpr ControlRow Table[] = {
    {.name = "LblNote", .kind = ControlKind::Label, .left = 300, .top = 300, .width = 1500,
     .height = 300, .caption = "note", .parent = "FraMain"},
    {.name = "LblCloseMe", .kind = ControlKind::Label, .left = 2250, .top = 300, .width = 300,
     .height = 300, .caption = "X", .parent = "FraMain"},
    {.name = "CmbPick", .kind = ControlKind::Chooser, .left = 300, .top = 900, .width = 1500,
     .height = 450, .parent = "FraMain", .tabIndex = 0},
    {.name = "FraMain", .kind = ControlKind::Frame, .left = 150, .top = 150, .width = 3000,
     .height = 1800},
};
// clang-format on

constexpr FormDesign Design{.caption = "Probe",
                            .width = 3300,
                            .height = 2100,
                            .border = Border::DialogNoTitle,
                            .inTaskbar = false,
                            .centred = true,
                            .keyPreview = true,
                            .controls = Table};

// Records what reaches its handlers.
class ProbeWindow : public Form {
public:
    // Binds the frame's and the X label's clicks to members, so clicks on them reach the handlers
    // below; the note label gets no binding.
    ProbeWindow()
        : Form(Design)
    {
        On("FraMain", ControlEvent::Click, &ProbeWindow::FraMain_Click);
        On("LblCloseMe", ControlEvent::Click, &ProbeWindow::LblCloseMe_Click);
        ++built;
    }

    // Static so the counts span every instance, which is how the tests tell a fresh build or load
    // from a reused one.
    static inline int built = 0;
    static inline int loads = 0;
    std::vector<std::int16_t> keyDowns;
    std::vector<char16_t> keyPresses;
    std::vector<std::string> clicks;

private:
    // Fills the chooser on each load; a count of 2 after a second Show shows Form_Load ran on the
    // new instance.
    void Form_Load() override
    {
        ++loads;
        Control<Chooser>("CmbPick").AddItem(QStringLiteral("one"));
        Control<Chooser>("CmbPick").AddItem(QStringLiteral("two"));
    }
    void Form_Click() override { clicks.push_back("Form"); }
    void Form_KeyDown(std::int16_t keyCode) override { keyDowns.push_back(keyCode); }
    void Form_KeyPress(char16_t character) override { keyPresses.push_back(character); }
    void FraMain_Click() { clicks.push_back("FraMain"); }
    // Unloads the window from inside its own click handler.
    void LblCloseMe_Click() { Unload(); }
};

// Counts the key presses a widget itself receives.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    // Returns false so the press still reaches the widget: the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        return false;
    }
};

class FormLifecycle : public testing::Test {
protected:
    void TearDown() override
    {
        // FormInstances keeps at most one loaded ProbeWindow, so one left over would be handed to
        // the next test.
        if (ProbeWindow* window = FormInstances::Loaded<ProbeWindow>())
            window->Unload();
        // Deletes any windows whose deletion was posted, so none outlives the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProbeWindow::built = 0;
        ProbeWindow::loads = 0;
    }
};

TEST_F(FormLifecycle, ShowLoadsOnceAndAfterUnloadBuildsAfresh)
{
    ProbeWindow& first = FormInstances::Show<ProbeWindow>();
    ProbeWindow& again = FormInstances::Show<ProbeWindow>();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(ProbeWindow::built, 1);
    EXPECT_EQ(ProbeWindow::loads, 1);
    EXPECT_EQ(first.Control<Chooser>("CmbPick").count(), 2);
    EXPECT_EQ(WindowRegistry::Count(), 1);

    // After Unload the form is neither loaded nor registered, and the next Show must build a new
    // one.
    first.Unload();
    EXPECT_EQ(FormInstances::Loaded<ProbeWindow>(), nullptr);
    EXPECT_EQ(WindowRegistry::Count(), 0);
    ProbeWindow& fresh = FormInstances::Show<ProbeWindow>();
    EXPECT_NE(&fresh, &first);
    EXPECT_EQ(ProbeWindow::loads, 2);
    EXPECT_EQ(fresh.Control<Chooser>("CmbPick").count(), 2);
}

TEST_F(FormLifecycle, LoadRunsFormLoadBeforeTheWindowIsShown)
{
    // Load alone runs Form_Load but leaves the window hidden; the later Show reuses it without
    // loading again.
    ProbeWindow& window = FormInstances::Load<ProbeWindow>();
    EXPECT_EQ(ProbeWindow::loads, 1);
    EXPECT_FALSE(window.isVisible());
    FormInstances::Show<ProbeWindow>();
    EXPECT_EQ(ProbeWindow::loads, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FormLifecycle, BorderlessWindowIsAFramelessNormalWindowCentredOnItsScreen)
{
    ProbeWindow& window = FormInstances::Show<ProbeWindow>();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.windowType(), Qt::Window);
    // The client area plus the dialog border.
    EXPECT_EQ(window.size(), QSize(220 + 6, 140 + 6));
    EXPECT_EQ(window.geometry().center(), window.screen()->availableGeometry().center());
    // Controls sit inside the border.
    EXPECT_EQ(window.Control<Frame>("FraMain").pos(), QPoint(13, 13));
}

TEST_F(FormLifecycle, ClicksReachTheFrameOrTheWindowButNeverFallThroughALabel)
{
    ProbeWindow& window = FormInstances::Show<ProbeWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& frame = window.Control<Frame>("FraMain");
    // The note label has no click handler, yet its click is recorded nowhere: only the frame and
    // window clicks show up.
    QTest::mouseClick(&window.Control<Label>("LblNote"), Qt::LeftButton);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(150, 100));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window.clicks, (std::vector<std::string>{"FraMain", "Form"}));
    // A label with a click handler gets the click.
    QTest::mouseClick(&window.Control<Label>("LblCloseMe"), Qt::LeftButton);
    EXPECT_FALSE(window.IsLoaded());
}

TEST_F(FormLifecycle, KeyPreviewSeesEachPressOnceBeforeTheFocusedControlWithoutConsumingIt)
{
    ProbeWindow& window = FormInstances::Show<ProbeWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& chooser = window.Control<Chooser>("CmbPick");
    // The chooser is the one control with a tab index, so it holds focus when the window shows.
    ASSERT_EQ(window.focusWidget(), &chooser);
    PressCounter counter;
    chooser.installEventFilter(&counter);

    // Keys go to the window handle, so they pass through the form's preview before the chooser.
    QTest::keyClick(window.windowHandle(), Qt::Key_1);
    QTest::keyClick(window.windowHandle(), Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    // The chooser got every press (the arrow chose its first item), each one once.
    EXPECT_EQ(counter.presses, 4);
    EXPECT_EQ(chooser.Text(), QStringLiteral("one"));
    // The keypad 1 reports 97 where the main-row 1 reports 49; A reports 65 even though its
    // character is the lowercase 'a'.
    EXPECT_EQ(window.keyDowns, (std::vector<std::int16_t>{49, 97, 65, 40}));
    // Only keys that produce a character raise a key press.
    EXPECT_EQ(window.keyPresses, (std::vector<char16_t>{u'1', u'1', u'a'}));
}

TEST_F(FormLifecycle, KeyPreviewPassesAutoRepeatedPressesOn)
{
    ProbeWindow& window = FormInstances::Show<ProbeWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // One first press, then two flagged as auto-repeat; all three must reach both handlers.
    for (const bool autoRepeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"),
                        autoRepeat);
        QCoreApplication::sendEvent(window.windowHandle(), &press);
    }
    EXPECT_EQ(window.keyDowns, (std::vector<std::int16_t>{50, 50, 50}));
    EXPECT_EQ(window.keyPresses, (std::vector<char16_t>{u'2', u'2', u'2'}));
}

}  // namespace
}  // namespace brawl
