#include "res/Pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace brawl {
namespace {

// A pixel at the middle of each segment a to g.
const QPoint kSegmentCentres[7] = {{23, 7}, {39, 22}, {39, 52}, {23, 69},
                                   {6, 52}, {6, 22},  {23, 37}};
constexpr QRgb kLit = 0xEE0000;
constexpr QRgb kUnlit = 0x220000;
constexpr QRgb kGround = 0x000011;

void ExpectSegments(const QImage& picture, const std::string& lit, const std::string& label)
{
    ASSERT_EQ(picture.size(), QSize(50, 75)) << label;
    for (int s = 0; s < 7; ++s) {
        const char segment = static_cast<char>('a' + s);
        const QRgb expected = lit.find(segment) != std::string::npos ? kLit : kUnlit;
        EXPECT_EQ(picture.pixel(kSegmentCentres[s]) & 0xFFFFFFu, expected)
            << label << " segment " << segment;
    }
    // The ground: corners, margins and the two holes of the 8.
    for (const QPoint ground :
         {QPoint(0, 0), QPoint(49, 0), QPoint(0, 74), QPoint(49, 74), QPoint(23, 22),
          QPoint(23, 52), QPoint(47, 37), QPoint(2, 37), QPoint(23, 2), QPoint(23, 73)}) {
        EXPECT_EQ(picture.pixel(ground) & 0xFFFFFFu, kGround)
            << label << " at " << ground.x() << "," << ground.y();
    }
    // Only the ground and reds: nothing stray.
    for (int y = 0; y < 75; ++y) {
        for (int x = 0; x < 50; ++x) {
            const QRgb c = picture.pixel(x, y) & 0xFFFFFFu;
            EXPECT_TRUE(c == kGround || (qGreen(c) == 0 && qBlue(c) == 0 && qRed(c) > 0))
                << label << " at " << x << "," << y;
        }
    }
}

TEST(DigitPictures, EachLightsTheSegmentsOfItsDigit)
{
    const char* lit[] = {"bc",     "abdeg", "abcdg",   "bcfg",  "acdfg",
                         "acdefg", "abc",   "abcdefg", "abcfg", "abcdef"};
    for (int number = 1; number <= 10; ++number) {
        ExpectSegments(Pictures::ByNumber(number).toImage(), lit[number - 1],
                       "picture " + std::to_string(number));
    }
    ExpectSegments(Pictures::ByName(u"BLANK").toImage(), "", "BLANK");
}

TEST(DigitPictures, LitBarsHaveDarkerEdgesAndPointedEnds)
{
    const QImage eight = Pictures::ByNumber(8).toImage();
    // Across the top bar (rows 5 to 10): edge, lit core, edge.
    EXPECT_NE(eight.pixel(23, 5) & 0xFFFFFFu, kLit);
    EXPECT_EQ(eight.pixel(23, 7) & 0xFFFFFFu, kLit);
    EXPECT_NE(eight.pixel(23, 10) & 0xFFFFFFu, kLit);
    EXPECT_GT(qRed(eight.pixel(23, 10)), 0);
    // The bar's end column holds only its middle rows.
    EXPECT_EQ(eight.pixel(10, 5) & 0xFFFFFFu, kGround);
    EXPECT_NE(eight.pixel(10, 7) & 0xFFFFFFu, kGround);
}

}  // namespace
}  // namespace brawl
