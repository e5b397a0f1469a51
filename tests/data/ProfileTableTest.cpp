/*
 * Tests ProfileTable, a fixed table of twenty fighter profiles read as table(column, row) into
 * typed ProfileValue cells. Also tested are its name lookup, which falls back to row 0, and the
 * biography texts. ProfileValue rounding and the ProfileText functions that turn heights, weights
 * and ages into the viewer's lines are tested as well. Expected and Biographies give each row's
 * expected texts, and CodePoints lets lengths be compared in characters instead of UTF-8 bytes.
 */
#include "data/ProfileTable.h"
#include "data/ProfileText.h"
#include "data/ProfileValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

namespace brawl {

// Prints a ProfileValue in failure messages as its Shown text in brackets. It sits in brawl
// itself, the namespace of ProfileValue, so that googletest finds it by argument-dependent lookup;
// inside the unnamed namespace it would not be found.
void PrintTo(const ProfileValue& value, std::ostream* out)
{
    *out << '[' << value.Shown() << ']';
}

namespace {

using Int16 = std::int16_t;

// Characters of a UTF-8 text: every byte but the continuation bytes.
std::size_t CodePoints(const std::string& text)
{
    // A byte of the form 10xxxxxx continues a multibyte sequence, so a two-byte character adds one
    // to the count and ASCII bytes add one each.
    std::size_t count = 0;
    for (const unsigned char byte : text) {
        count += (byte & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

struct Shown {
    const char* name;
    const char* height;
    const char* weight;
    const char* age;
};

// Row by row, what the viewer shows for each fighter.
const Shown Expected[] = {
    {"Quibblix", "Height: 4' 4''", "Weight: 150 lbs.", "Age: x\u00B3 years"},
    {"Jessie", "Height: 5' 8''", "Weight: 121 lbs.", "Age: 17 years"},
    {"James", "Height: 5' 7''", "Weight: 145 lbs.", "Age: 17 years"},
    {"Ash", "Height: 4' 5''", "Weight: 95 lbs.", "Age: 11 years"},
    {"Brock", "Height: 5' 5''", "Weight: Brock lbs.", "Age: 15 years"},
    {"Misty", "Height: 4' 9''", "Weight: Misty lbs.", "Age: 12 years"},
    {"Gary", "Height: 5' 1''", "Weight: Brag lbs.", "Age: 13 years"},
    {"Butch", "Height: 5' 6''", "Weight: 149 lbs.", "Age: 22 years"},
    {"Cassidy", "Height: 5' 8''", "Weight: 131 lbs.", "Age: 21 years"},
    {"Giovanni", "Height: 6' 1''", "Weight: Giovanni lbs.", "Age: ??? years"},
    {"Officer Jenny", "Height: 5' 6''", "Weight: Officer Jenny lbs.", "Age: ??? years"},
    {"Nurse Joy", "Height: 5' 4''", "Weight: Nurse Joy lbs.", "Age: ??? years"},
    {"Meowth", "Height: 1' 4''", "Weight: 9 lbs.", "Age: ??? years"},
    {"QZ7R", "Height: 6' 3''", "Weight: 157 lbs.", "Age: 17 years"},
    {"Plinthora", "Height: 5' 8''", "Weight: 120 lbs.", "Age: 17 years"},
    {"Velmira", "Height: 5' 8''", "Weight: 128 lbs.", "Age: 27 years"},
    {"Frantic Sigil Torvel Q", "Height: 6' 0''", "Weight: 154 lbs.", "Age: 16 years"},
    {"Dusktabby", "Height: 5' 7''", "Weight: 135 lbs.", "Age: ?? years"},
    {"Quilla042", "Height: 3' 6''", "Weight: 42 lbs.", "Age: 42 years"},
    {"Zestra Hopple", "Height: 5' 4''", "Weight: 120 lbs.", "Age: 20 years"},
};

TEST(ProfileTable, ShowsEveryRowsNameHeightWeightAndAge)
{
    const ProfileTable table;
    // Checks that Expected has exactly one entry per row, so the loop never reads past it.
    ASSERT_EQ(std::size(Expected), static_cast<std::size_t>(ProfileTable::LastProfile + 1));
    for (Int16 row = 0; row <= ProfileTable::LastProfile; ++row) {
        const Shown& expected = Expected[row];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(table(ProfileTable::Name, row).Text(), expected.name);
        // Heights are stored in inches: row 0's 51.75 rounds to 52 and shows as 4' 4''.
        EXPECT_EQ(HeightText(table(ProfileTable::Height, row)), expected.height);
        // A weight may be text; row 4's is shown in the same frame, as "Weight: Brock lbs.".
        EXPECT_EQ(WeightText(table(ProfileTable::Weight, row)), expected.weight);
        EXPECT_EQ(AgeText(table(ProfileTable::Age, row)), expected.age);
    }
}

TEST(ProfileTable, KeepsEachCellOfItsOwnKind)
{
    const ProfileTable table;
    // Each cell keeps the kind it was made with: row 0's height is a real number, row 1's is a
    // whole number and row 6's weight is a text.
    EXPECT_EQ(table(ProfileTable::Height, 0), ProfileValue(51.75));
    EXPECT_EQ(table(ProfileTable::Height, 1), ProfileValue(Int16{68}));
    EXPECT_EQ(table(ProfileTable::Weight, 6), ProfileValue("Brag"));
    EXPECT_EQ(table(ProfileTable::Age, 18), ProfileValue(Int16{42}));
    EXPECT_NE(table(ProfileTable::Age, 18), ProfileValue("42"));
    // Equality compares kind as well as value, so whole 52 differs from real 52.0 and whole 42
    // from the text "42".
    EXPECT_NE(ProfileValue(Int16{52}), ProfileValue(52.0));
}

TEST(ProfileTable, RejectsCellsOutsideTheTable)
{
    const ProfileTable table;
    EXPECT_THROW(table(0, 0), std::out_of_range);
    EXPECT_THROW(table(6, 0), std::out_of_range);
    EXPECT_THROW(table(1, -1), std::out_of_range);
    EXPECT_THROW(table(1, 20), std::out_of_range);
    // The Biography column of the last profile is the far corner of the valid range.
    EXPECT_NO_THROW(table(ProfileTable::Biography, ProfileTable::LastProfile));
}

TEST(ProfileTable, FindsEachNameAtItsOwnRow)
{
    const ProfileTable table;
    for (Int16 row = 0; row <= ProfileTable::LastProfile; ++row) {
        EXPECT_EQ(table.FindProfileRow(Expected[row].name), row) << Expected[row].name;
    }
}

TEST(ProfileTable, FallsBackToRowZeroForATextThatIsNoExactName)
{
    const ProfileTable table;
    // Only exact names match. "Quilla 042" is the fighter table's spelling, while this table's
    // name is "Quilla042", and "Brag" is row 6's weight, not a name.
    for (const char* name : {"ash", "Ash ", " Ash", "Quilla 042", "", "Brag"}) {
        EXPECT_EQ(table.FindProfileRow(name), 0) << '"' << name << '"';
    }
}

struct Biography {
    Int16 row;
    std::size_t length;
    std::size_t breaks;   // CR LF pairs between the paragraph and the closing line
    const char* closing;  // nullptr: a single paragraph with no line break
};

// Rows 2 and 5 are missing because their biography is just the name, which the next test checks.
const Biography Biographies[] = {
    {0, 370, 2, "~fin~"},
    {1, 284, 0, nullptr},
    {3, 255, 1, "We'll just have to see if he's right."},
    {4, 420, 1, "...so long as said person isn't yet ANOTHER beautiful girl....."},
    {6, 250, 1, nullptr},
    {7, 336, 2, "This program probably makes excessive fun of this assumption."},
    {8, 249, 0, nullptr},
    {9, 112, 0, nullptr},
    {10, 266, 0, nullptr},
    {11, 233, 0, nullptr},
    {12, 347, 4, "*'Everyone' does not neccessarily mean everyone"},
    {13, 227, 0, nullptr},
    {14, 264, 0, nullptr},
    {15, 279, 0, nullptr},
    {16, 184, 0, nullptr},
    {17, 47, 0, nullptr},
    {18, 6, 0, nullptr},
    {19, 198, 0, nullptr},
};

TEST(ProfileTable, BuildsEachBiographyFromItsPiecesAtAboutItsLength)
{
    const ProfileTable table;
    for (const Biography& expected : Biographies) {
        const std::string& text = table(ProfileTable::Biography, expected.row).Text();
        SCOPED_TRACE(testing::Message() << "row " << expected.row << ": " << text);

        // Lengths are checked to within three characters.
        EXPECT_NEAR(static_cast<double>(CodePoints(text)), static_cast<double>(expected.length),
                    3.0);

        std::string breaks;
        for (std::size_t i = 0; i < expected.breaks; ++i) {
            breaks += "\r\n";
        }
        if (expected.closing != nullptr) {
            const std::string ending = breaks + expected.closing;
            // The closing line comes after exactly `breaks` CR LF pairs, and the paragraph before
            // it has no line break of its own.
            ASSERT_TRUE(text.ends_with(ending));
            const std::string paragraph = text.substr(0, text.size() - ending.size());
            ASSERT_FALSE(paragraph.empty());
            EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string::npos);
        } else {
            // Only row 6 breaks its text, between its two sentences.
            const auto at = text.find("\r\n");
            // Row 6 has no closing line but one break; every other row without a closing line has
            // none.
            EXPECT_EQ(at == std::string::npos ? 0u : 1u, expected.breaks);
            EXPECT_EQ(text.find_first_of("\r\n", at == std::string::npos ? 0 : at + 2),
                      std::string::npos);
        }
        // All bytes are ASCII, so here the character count and the byte count agree.
        for (const unsigned char byte : text) {
            EXPECT_LT(byte, 0x80) << "only ASCII is used";
        }
    }
}

TEST(ProfileTable, KeepsTheBiographiesThatHaveAShapeOfTheirOwn)
{
    const ProfileTable table;
    const auto biography = [&table](Int16 row) {
        return table(ProfileTable::Biography, row).Text();
    };

    EXPECT_EQ(biography(2), "James");
    EXPECT_EQ(biography(5), "Misty");
    // Rows 1 and 8 end in a trailing space.
    EXPECT_TRUE(biography(1).ends_with(' '));
    EXPECT_TRUE(biography(8).ends_with(' '));

    // The asterisk in row 12's paragraph is the one its closing line answers.
    const std::string meowth = biography(12);
    const auto paragraphEnd = meowth.find("\r\n");
    EXPECT_NE(meowth.find('*'), std::string::npos);
    EXPECT_LT(meowth.find('*'), paragraphEnd);

    const std::string line = biography(17);
    // The text holds exactly one semicolon.
    EXPECT_EQ(line.find(';'), line.rfind(';'));
    EXPECT_NE(line.find(';'), std::string::npos);

    const std::string word = biography(18);
    // Six bytes, each a capital ASCII letter.
    EXPECT_EQ(word.size(), 6u);
    for (const char letter : word) {
        EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << word;
    }

    // Row 6: two sentences, one on each line.
    const std::string gary = biography(6);
    const auto split = gary.find("\r\n");
    // 115 characters, then the CR LF pair, then 133 add up to 250, row 6's length in Biographies.
    EXPECT_EQ(CodePoints(gary.substr(0, split)), 115u);
    EXPECT_EQ(CodePoints(gary.substr(split + 2)), 133u);
}

TEST(ProfileValue, RoundsARealToTheNearestWholeWithHalvesToEven)
{
    struct Case {
        double real;
        Int16 whole;
    };
    // Halves go to the even whole: 50.5 → 50, 51.5 → 52 and -2.5 → -2. Values out of range are
    // clamped to -32768 or 32767, infinity gives 32767 and NaN gives 0.
    const Case cases[] = {
        {51.75, 52},       {50.5, 50},     {51.5, 52},
        {12.5, 12},        {13.5, 14},     {12.49, 12},
        {-0.5, 0},         {-1.5, -2},     {-2.5, -2},
        {-2.6, -3},        {0.0, 0},       {32767.4, 32767},
        {1e9, 32767},      {-1e9, -32768}, {std::numeric_limits<double>::infinity(), 32767},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileValue(c.real).Whole(), c.whole) << c.real;
    }
    // A whole number is kept as it is; a text has no whole value.
    EXPECT_EQ(ProfileValue(Int16{-7}).Whole(), -7);
    EXPECT_EQ(ProfileValue("7").Whole(), std::nullopt);
}

TEST(ProfileText, ShowsHeightsInFeetAndInches)
{
    // 50.5 rounds to 50, which is 4' 2''. 1e9 is clamped to 32767, which is 2730' 7'', since 2730
    // × 12 = 32760.
    EXPECT_EQ(HeightText(ProfileValue(50.5)), "Height: 4' 2''");
    EXPECT_EQ(HeightText(ProfileValue(51.5)), "Height: 4' 4''");
    EXPECT_EQ(HeightText(ProfileValue(Int16{11})), "Height: 0' 11''");
    EXPECT_EQ(HeightText(ProfileValue(Int16{0})), "Height: 0' 0''");
    EXPECT_EQ(HeightText(ProfileValue(1e9)), "Height: 2730' 7''");
    EXPECT_EQ(HeightText(ProfileValue("tall")), "Height: tall");
}

TEST(ProfileText, WritesNumbersInPlainDecimalAndTextsUnchanged)
{
    EXPECT_EQ(WeightText(ProfileValue(Int16{1000})), "Weight: 1000 lbs.");
    // 120.5 rounds halves to even, giving 120. Texts are put in unchanged, empty text and markup
    // included.
    EXPECT_EQ(WeightText(ProfileValue(120.5)), "Weight: 120 lbs.");
    EXPECT_EQ(WeightText(ProfileValue("")), "Weight:  lbs.");
    EXPECT_EQ(AgeText(ProfileValue(Int16{-3})), "Age: -3 years");
    EXPECT_EQ(AgeText(ProfileValue("  <b>07</b>")), "Age:   <b>07</b> years");
}

}  // namespace
}  // namespace brawl
