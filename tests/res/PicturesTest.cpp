/*
 * Checks how Pictures finds and serves its images. ByNumber covers 1 to 10 and returns null for
 * anything else, and ByName matches portraits and BLANK in any letter case. Above a pixel ratio of
 * one, the digits come doubled and the portraits unchanged. The embedded file list matches
 * PortraitNames exactly, and repeated lookups share one pixmap. The file also checks the
 * placeholder's layout, the icon's sizes and the bundled fonts.
 */
#include "res/Pictures.h"

#include "data/PortraitKey.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace brawl {
namespace {

TEST(Pictures, ByNumberGivesTheTenDigitPicturesAndNothingElse)
{
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(Pictures::ByNumber(number).size(), QSize(50, 75)) << number;
    }
    // Zero, negatives and numbers past 10 all give a null pixmap rather than some other picture.
    for (int number : {0, -1, 11, 1000}) {
        EXPECT_TRUE(Pictures::ByNumber(number).isNull()) << number;
    }
}

TEST(Pictures, AboveScaleOneTheDigitsAndBlankComeAtTwiceTheSizeAndThePortraitsAsTheyAre)
{
    // Even 1.25 gets the doubled digit, so any ratio above one selects it.
    for (const qreal ratio : {1.25, 2.0}) {
        for (int number = 1; number <= 10; ++number) {
            const QPixmap digit = Pictures::ByNumber(number, ratio);
            EXPECT_EQ(digit.size(), QSize(100, 150)) << number << " at " << ratio;
            // The doubled digit carries pixel ratio 2, so 100 by 150 device pixels still lay out
            // as 50 by 75.
            EXPECT_EQ(digit.deviceIndependentSize(), QSizeF(50, 75)) << number << " at " << ratio;
        }
        EXPECT_EQ(Pictures::ByName(u"blank", ratio).size(), QSize(100, 150)) << ratio;
        EXPECT_EQ(Pictures::ByName(u"Velmira", ratio).size(), QSize(200, 300)) << ratio;
    }
    // The larger digit shows the same segments: sampled down it matches the 50 x 75 one in
    // all but the finer points and edges.
    const QImage large = Pictures::ByNumber(8, 2.0).toImage().scaled(50, 75);
    const QImage small = Pictures::ByNumber(8).toImage();
    int same = 0;
    for (int y = 0; y < 75; ++y) {
        for (int x = 0; x < 50; ++x)
            same += large.pixel(x, y) == small.pixel(x, y) ? 1 : 0;
    }
    // More than 3375 of the 3750 pixels must match, leaving room for edges and bar ends that
    // differ between the two drawings.
    EXPECT_GT(same, 50 * 75 * 9 / 10);
}

TEST(Pictures, ByNameMatchesPortraitNamesInAnyLetterCase)
{
    // The stored spellings vary (qz7r, ZestraHopple), and each case asks in a different case.
    // Sizes differ per portrait, so a wrong match shows up as a wrong size.
    const struct {
        const char16_t* asked;
        const char16_t* stored;
        QSize size;
    } cases[] = {
        {u"QZ7R", u"qz7r", {200, 314}},
        {u"Plinthora", u"PLINTHORA", {201, 374}},
        {u"Velmira", u"VELMIRA", {200, 300}},
        {u"franticsigiltorvelq", u"FRANTICSIGILTORVELQ", {200, 440}},
        {u"Dusktabby", u"DUSKTABBY", {200, 289}},
        {u"zestrahopple", u"ZestraHopple", {180, 336}},
        {u"blank", u"BLANK", {50, 75}},
    };
    for (const auto& c : cases) {
        const QPixmap asked = Pictures::ByName(c.asked);
        ASSERT_FALSE(asked.isNull()) << QString::fromUtf16(c.asked).toStdString();
        EXPECT_EQ(asked.size(), c.size);
        // The same pixels whichever spelling is used.
        EXPECT_EQ(asked.toImage(), Pictures::ByName(c.stored).toImage());
    }
}

TEST(Pictures, TheResourcesHoldTheDigitsTheUnlitDigitAndOnePortraitPerPortraitKey)
{
    // The digits and the unlit digit come in two sizes, the portraits in one.
    QStringList expected{QStringLiteral("BLANK.bmp"), QStringLiteral("BLANK@2x.bmp"),
                         QStringLiteral("placeholder.gif")};
    for (int number = 1; number <= 10; ++number) {
        expected << QStringLiteral("%1.bmp").arg(number) << QStringLiteral("%1@2x.bmp").arg(number);
    }
    for (const PortraitName& portrait : PortraitNames) {
        // StoredPictureName gives the file name for a key, which need not be spelled like the key
        // itself.
        expected << QString::fromStdString(StoredPictureName(portrait.key)) +
                        QStringLiteral(".bmp");
        EXPECT_FALSE(
            Pictures::ByName(
                QString::fromUtf8(portrait.key.data(), static_cast<qsizetype>(portrait.key.size())))
                .isNull())
            << portrait.key;
    }
    QStringList embedded = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    embedded.sort();
    // Both lists are sorted, so only their contents are compared and an extra embedded file fails
    // the test.
    expected.sort();
    EXPECT_EQ(embedded, expected);
}

TEST(Pictures, ByNameGivesANullPictureForUnknownNames)
{
    for (const char16_t* name :
         {u"", u"Quilla042", u"Frantic Sigil Torvel Q", u"VELMIRA ", u"placeholder", u"1", u"10",
          u"../fonts/LiberationSans-Regular", u"QZ7R.bmp"}) {
        EXPECT_TRUE(Pictures::ByName(name).isNull()) << QString::fromUtf16(name).toStdString();
    }
}

// Also at twice the size, where the digits are marked with their pixel ratio: the same pixmap,
// not a copy, so that a control can tell it already shows it.
TEST(Pictures, AskingAgainGivesTheSamePicture)
{
    // Equal cache keys mean the second lookup returns the stored pixmap, not a new decode.
    EXPECT_EQ(Pictures::ByName(u"Velmira").cacheKey(), Pictures::ByName(u"velmira").cacheKey());
    for (const qreal ratio : {1.0, 2.0}) {
        EXPECT_EQ(Pictures::ByNumber(7, ratio).cacheKey(), Pictures::ByNumber(7, ratio).cacheKey());
        EXPECT_EQ(Pictures::ByName(u"blank", ratio).cacheKey(),
                  Pictures::ByName(u"BLANK", ratio).cacheKey());
    }
}

TEST(Pictures, PlaceholderShowsItsTwoLinesWhereTheyBelong)
{
    const QImage picture = Pictures::Placeholder().toImage();
    ASSERT_EQ(picture.size(), QSize(200, 200));
    int whiteLeft = 200;
    int whiteRight = -1;
    int blueLeft = 200;
    int blueRight = -1;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QRgb colour = picture.pixel(x, y) & 0xFFFFFFu;
            // The white line may only use rows 86 to 106. The blue line may only use the box of
            // rows 111 to 122 and columns 60 to 136.
            if (colour == 0xFCFCFC) {
                EXPECT_TRUE(y >= 86 && y <= 106) << x << "," << y;
                whiteLeft = std::min(whiteLeft, x);
                whiteRight = std::max(whiteRight, x);
            } else if (colour == 0x0404FC) {
                EXPECT_TRUE(y >= 111 && y <= 122 && x >= 60 && x <= 136) << x << "," << y;
                blueLeft = std::min(blueLeft, x);
                blueRight = std::max(blueRight, x);
            } else if (y < 86 || (y > 106 && y < 111) || y > 122 ||
                       (y >= 111 && (x < 60 || x > 136))) {
                EXPECT_EQ(colour, 0x040404u) << x << "," << y;
            }
        }
    }
    // The white line spans almost the whole 200-pixel width.
    EXPECT_LE(whiteLeft, 3);
    EXPECT_GE(whiteRight, 196);
    // The blue line's middle must be within 3 pixels of column 98.
    EXPECT_NEAR((blueLeft + blueRight) / 2.0, 98, 3);
}

TEST(Pictures, ProgramIconOffersBothSizes)
{
    const QIcon icon = Pictures::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    // The 16-pixel image must actually render, not just be listed.
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
}

TEST(Pictures, BundledFontsAreLinkedInAndLoad)
{
    for (const char* file :
         {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationSans-Italic",
          "LiberationSans-BoldItalic", "LiberationSansNarrow-Regular", "LiberationSansNarrow-Bold",
          "LiberationSansNarrow-Italic", "LiberationSansNarrow-BoldItalic"}) {
        const QString path = QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(file));
        ASSERT_TRUE(QFile::exists(path)) << file;
        // addApplicationFont returns -1 when Qt cannot load the font.
        const int id = QFontDatabase::addApplicationFont(path);
        ASSERT_NE(id, -1) << file;
        EXPECT_TRUE(
            QFontDatabase::applicationFontFamilies(id).first().startsWith(u"Liberation Sans"));
    }
}

}  // namespace
}  // namespace brawl
