#include "ui/screen/Application.h"

#include <gtest/gtest.h>

// Tests that need the program's own application object (its quit rule, fonts and icon), as
// the game runs with; listing the tests needs none (and no display).
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    brawl::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
