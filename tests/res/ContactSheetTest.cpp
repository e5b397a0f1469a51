// Lays every picture, decoded from the executable's resources, on one sheet in the build folder
// for a person to look at.

#include "res/Pictures.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace brawl {
namespace {

TEST(ContactSheet, EveryPictureDecodesAndIsLaidOut)
{
    // Three rows: the ten digits and BLANK, the six portraits, then the placeholder with the
    // program icon at 16 and 32 pixels.
    std::vector<QPixmap> rows[3];
    for (int number = 1; number <= 10; ++number) {
        rows[0].push_back(Pictures::ByNumber(number));
    }
    rows[0].push_back(Pictures::ByName(u"BLANK"));
    for (const char16_t* name : {u"QZ7R", u"PLINTHORA", u"VELMIRA", u"FRANTICSIGILTORVELQ",
                                 u"DUSKTABBY", u"ZESTRAHOPPLE"}) {
        rows[1].push_back(Pictures::ByName(name));
    }
    rows[2].push_back(Pictures::Placeholder());
    for (int size : {16, 32}) {
        rows[2].push_back(Pictures::ProgramIcon().pixmap(size, size));
    }
    // The first pass only measures. The sheet is as wide as its widest row and as tall as the sum
    // of each row's tallest picture, with an 8-pixel gap around everything. For example, two
    // 50-wide pictures make a row 8+50+8+50+8 = 124 wide.
    constexpr int kGap = 8;
    int width = 0;
    int height = kGap;
    for (const auto& row : rows) {
        int rowWidth = kGap;
        int rowHeight = 0;
        for (const QPixmap& picture : row) {
            // A null pixmap means a resource failed to decode, which fails the test before
            // anything is drawn.
            ASSERT_FALSE(picture.isNull());
            rowWidth += picture.width() + kGap;
            rowHeight = std::max(rowHeight, picture.height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + kGap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(qRgb(128, 128, 128));
    QPainter painter(&sheet);
    int y = kGap;
    // The second pass places pictures with the same steps the first pass measured, so every
    // picture lands inside the sheet.
    for (const auto& row : rows) {
        int x = kGap;
        int rowHeight = 0;
        for (const QPixmap& picture : row) {
            painter.drawPixmap(x, y, picture);
            x += picture.width() + kGap;
            rowHeight = std::max(rowHeight, picture.height());
        }
        y += rowHeight + kGap;
    }
    // The painter is ended before saving so that all drawing has reached the image.
    painter.end();
    // The file path comes from the build definition BRAWL_CONTACT_SHEET.
    EXPECT_TRUE(sheet.save(QStringLiteral(BRAWL_CONTACT_SHEET)));
}

}  // namespace
}  // namespace brawl
