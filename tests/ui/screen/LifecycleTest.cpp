/*
 * Checks when the program's event loop ends as windows are loaded, closed and unloaded, using two
 * minimal Form subclasses built from fixed designs, one of them borderless and kept off the
 * taskbar. Each test gives RunSteps a list of steps that show, close or unload windows through
 * FormInstances, then expects exit code 0: the loop quit by itself, not by the timeout. Results
 * from inside the loop reach the assertions only through captured locals.
 */
#include "ui/screen/form/Form.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/screen/form/WindowRegistry.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace brawl {
namespace {

constexpr FormDesign MainDesign{
    .caption = "Main", .width = 3000, .height = 3000, .border = Border::FixedSingle};
constexpr FormDesign ViewerDesign{.caption = "Viewer",
                                  .width = 1500,
                                  .height = 1500,
                                  .border = Border::None,
                                  .inTaskbar = false,
                                  .centred = true};

class MainWindow : public Form {
public:
    MainWindow()
        : Form(MainDesign)
    {}
};

class ViewerWindow : public Form {
public:
    ViewerWindow()
        : Form(ViewerDesign)
    {}
};

// Runs the steps one event apart inside the program's own event loop and returns the loop's
// exit code; a loop still running two seconds after the last step ends with -1.
int RunSteps(std::vector<std::function<void()>> steps)
{
    int at = 0;
    for (auto& step : steps)
        QTimer::singleShot(50 * ++at, qApp, step);
    QTimer::singleShot(50 * at + 2000, qApp, [] { QCoreApplication::exit(-1); });
    return QCoreApplication::exec();
}

TEST(ProgramEnd, ComesExactlyWhenTheLastLoadedWindowIsClosedEvenIfItIsBorderless)
{
    int stillRunning = 0;
    const int code = RunSteps({
        [] {
            FormInstances::Show<MainWindow>();
            FormInstances::Show<ViewerWindow>();
        },
        [] { FormInstances::Loaded<MainWindow>()->close(); },  // as by its close box
        [&] {
            // Read before the viewer's unload, which should end the loop.
            stillRunning = WindowRegistry::Count();
            FormInstances::Loaded<ViewerWindow>()->Unload();
        },
    });
    EXPECT_EQ(stillRunning, 1);
    EXPECT_EQ(code, 0);
}

TEST(ProgramEnd, DoesNotComeWhenAHandlerUnloadsOneWindowAndShowsAnother)
{
    bool mainShown = false;
    const int code = RunSteps({
        [] { FormInstances::Show<ViewerWindow>(); },
        [] {
            FormInstances::Loaded<ViewerWindow>()->Unload();
            FormInstances::Show<MainWindow>();
        },
        [&] {
            // This step runs only if the loop survived the unload-then-show of the previous step.
            mainShown = FormInstances::Loaded<MainWindow>() != nullptr;
            FormInstances::Loaded<MainWindow>()->Unload();
        },
    });
    EXPECT_TRUE(mainShown);
    EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace brawl
