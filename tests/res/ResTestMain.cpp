#include <QGuiApplication>

#include <gtest/gtest.h>

// QPixmap needs a QGuiApplication; listing the tests needs none (and no display).
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
