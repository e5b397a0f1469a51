// The one main() of the gtest programs, built once per kind of application object a test
// program needs (tests/support/CMakeLists.txt): BRAWL_TEST_APPLICATION names it, none for the
// rules' tests, which link no Qt.
#include <gtest/gtest.h>

#define BRAWL_TEST_NONE 0
#define BRAWL_TEST_GUI 1      // QGuiApplication: pictures without widgets
#define BRAWL_TEST_WIDGETS 2  // QApplication: widgets, read by screen readers as the program's
#define BRAWL_TEST_PROGRAM 3  // the program's own application: its quit rule, fonts and icon
#define BRAWL_TEST_CORE 4     // QCoreApplication: an event loop for sockets, no screen

#if BRAWL_TEST_APPLICATION == BRAWL_TEST_CORE
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#elif BRAWL_TEST_APPLICATION == BRAWL_TEST_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#elif BRAWL_TEST_APPLICATION == BRAWL_TEST_WIDGETS
#include "ui/screen/program/AccessibleInterfaces.h"

#include <QApplication>
using TestApplication = QApplication;
#elif BRAWL_TEST_APPLICATION == BRAWL_TEST_PROGRAM
#include "ui/screen/program/Application.h"
using TestApplication = brawl::Application;
#endif

// Listing the tests needs no application object (and no display).
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
#if BRAWL_TEST_APPLICATION != BRAWL_TEST_NONE
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TestApplication app(argc, argv);
#endif
#if BRAWL_TEST_APPLICATION == BRAWL_TEST_WIDGETS
    brawl::AccessibleInterfaces::Install();
#endif
    return RUN_ALL_TESTS();
}
