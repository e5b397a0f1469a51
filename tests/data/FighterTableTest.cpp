/*
 * Tests FighterTable, a text table of fighters that is empty until Fill is called, and
 * PortraitKey, which maps a fighter name to a portrait key. Cells are read as table(column, row)
 * with columns 1 to 5 and rows 0 to 19. Column 1 holds the name and columns 2 to 5 hold moves 1 to
 * 4, as the move lists show. FindFighterRow searches the names of rows 0 to a given last row.
 * ChangeAttack writes a row's moves under a heading made from the name it is passed.
 */
#include "data/FighterTable.h"
#include "data/PortraitKey.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace brawl {
namespace {

// The index of the last row, passed to FindFighterRow as the end of its search.
constexpr std::int16_t LastFighter = 19;

FighterTable Filled()
{
    FighterTable table;
    table.Fill();
    return table;
}

TEST(FighterTable, IsEmptyUntilFilled)
{
    const FighterTable table;
    // Before Fill, every cell reads as an empty string and no name is found.
    EXPECT_EQ(table(1, 0), "");
    EXPECT_EQ(table(5, 19), "");
    EXPECT_EQ(table.FindFighterRow("Ash", LastFighter), std::nullopt);
}

TEST(FighterTable, HoldsTheRosterWithItsUnicodeTexts)
{
    const auto table = Filled();
    EXPECT_EQ(table(1, 0), "Quibblix");
    EXPECT_EQ(table(5, 0), "PS2 Brag");
    EXPECT_EQ(table(1, 19), "Zestra Hopple");
    EXPECT_EQ(table(5, 19), "Bishounen Doll Shield");
    // Multibyte UTF-8 sequences are stored byte for byte.
    EXPECT_EQ(table(3, 11), "An\xC3\xA6sthetic");
    EXPECT_EQ(table(4, 15), "LaserChop\xE2\x84\xA2 Cutter");
}

TEST(FighterTable, RejectsCellsOutsideTheTable)
{
    const auto table = Filled();
    // Any cell one step past an edge throws std::out_of_range.
    EXPECT_THROW(table(0, 0), std::out_of_range);
    EXPECT_THROW(table(6, 0), std::out_of_range);
    EXPECT_THROW(table(1, -1), std::out_of_range);
    EXPECT_THROW(table(1, 20), std::out_of_range);
}

TEST(FighterTable, FindsRowsByExactNameOnly)
{
    const auto table = Filled();
    const struct {
        const char* name;
        std::optional<std::int16_t> row;
    } cases[] = {
        {"Quibblix", 0},
        {"Ash", 3},
        {"Velmira", 15},  // also move 1 of its own row: only names are searched
        {"Quilla 042", 18},
        {"Zestra Hopple", 19},  // the last row is searched too
        {"Scratch", std::nullopt},
        {"", std::nullopt},
        {"ash", std::nullopt},
        {"ASH", std::nullopt},
        {"Ash ", std::nullopt},
        {" Ash", std::nullopt},
        {"Quilla042", std::nullopt},
    };
    for (const auto& c : cases) {
        // The match is exact, so case, leading or trailing spaces and inner spaces all count.
        EXPECT_EQ(table.FindFighterRow(c.name, LastFighter), c.row) << '"' << c.name << '"';
    }
}

TEST(FighterTable, SearchesNoFurtherThanTheLastRowGiven)
{
    const auto table = Filled();
    // The last row given is searched too: with 3 the search reaches Ash at row 3 but not Brock at
    // row 4.
    EXPECT_EQ(table.FindFighterRow("Ash", 3), std::optional<std::int16_t>{3});
    EXPECT_EQ(table.FindFighterRow("Brock", 3), std::nullopt);
}

TEST(FighterTable, MoveListHasFiveCrLfLinesAsListed)
{
    const auto table = Filled();
    const struct {
        const char* name;
        std::int16_t row;
        const char* text;
    } cases[] = {
        {"Ash", 3,
         "Ash's attacks follow:\r\n1: Punch\r\n2: BadgeBrag\r\n3: Pikachu\r\n4: Stubborness\r\n"},
        {"Velmira", 15,
         "Velmira's attacks follow:\r\n1: Velmira\r\n2: a Loud Expletive\r\n"
         "3: LaserChop\xE2\x84\xA2 Cutter\r\n4: Defender 2450 XE\r\n"},
        {"Jessie", 1,
         "Jessie's attacks follow:\r\n1: Mallet\r\n2: Sing\r\n"
         "3: MegaMallet 3412 SE!\r\n4: MegaMallet 3412 SE!\r\n"},
        {"Cassidy", 8,
         "Cassidy's attacks follow:\r\n1: Ponytails: Double Slap\r\n2: Evil Glare Mark][\r\n"
         "3: Cassidy\r\n4: Good Hair Day\r\n"},
        // The heading is the name passed, even one that is not in the table.
        {"Nobody", 0,
         "Nobody's attacks follow:\r\n1: HarvestMoonChicken Summon\r\n2: Uncreative FanArt\r\n"
         "3: Uncreative Fanfic!\r\n4: PS2 Brag\r\n"},
        {"", 0,
         "'s attacks follow:\r\n1: HarvestMoonChicken Summon\r\n2: Uncreative FanArt\r\n"
         "3: Uncreative Fanfic!\r\n4: PS2 Brag\r\n"},
    };
    for (const auto& c : cases) {
        // Each of the five lines ends in CR LF, the last one included. Moves are listed as stored,
        // even when two are the same, as in Jessie's row.
        EXPECT_EQ(table.ChangeAttack(c.name, c.row), c.text) << c.name;
    }
}

TEST(PortraitKey, NamesThePortraitOfTheSixFightersThatHaveOne)
{
    const struct {
        const char* name;
        std::optional<std::string> key;
    } cases[] = {
        {"Plinthora", "Plinthora"},
        {"Velmira", "Velmira"},
        {"Dusktabby", "Dusktabby"},
        {"QZ7R", "QZ7R"},
        {"Frantic Sigil Torvel Q", "franticsigiltorvelq"},
        {"Zestra Hopple", "zestrahopple"},
        {"Quilla 042", std::nullopt},
        {"Quibblix", std::nullopt},
        {"velmira", std::nullopt},
        {"Velmira ", std::nullopt},
        {"franticsigiltorvelq", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // Four names are their own key and two become lowercase with no spaces. Only the exact
        // fighter name maps to a key; the key spelling itself and near misses map to none.
        EXPECT_EQ(PortraitKey(c.name), c.key) << '"' << c.name << '"';
    }
}

}  // namespace
}  // namespace brawl
