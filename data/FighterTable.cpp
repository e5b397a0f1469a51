/*
 * Keeps a fixed roster of fighters, each row holding a name and four move names. Fill copies the
 * roster into cells_ as columns, one per field. operator() reads a cell by 1-based field and
 * 0-based row, with a bounds check. FindFighterRow searches the name column, and ChangeAttack
 * builds a text listing of one row's moves. Reads see the roster only after Fill has copied it.
 */
#include "data/FighterTable.h"

#include <stdexcept>

namespace brawl {

namespace {

// One roster row: the name, then moves 1 to 4 (plain hit, weaken, heavy hit, guard).
using RosterRow = std::array<const char*, FighterTable::FieldCount>;

// A fighter's position in this list is its row number for operator() and FindFighterRow.
constexpr std::array<RosterRow, FighterTable::RowCount> Roster{{
    {"Quibblix", "HarvestMoonChicken Summon", "Uncreative FanArt", "Uncreative Fanfic!",
     "PS2 Brag"},
    {"Jessie", "Mallet", "Sing", "MegaMallet 3412 SE!", "MegaMallet 3412 SE!"},
    {"James", "Hair-pull", "Horrible Pun", "Victreebell", "Donuts"},
    {"Ash", "Punch", "BadgeBrag", "Pikachu", "Stubborness"},
    {"Brock", "Vulpix", "Breeder's Wisdom", "Rock Throw", "Rock Shield"},
    {"Misty", "Kick", "Evil Glare", "Redhead's Fury", "WaterWall"},
    {"Gary", "EgoInflate", "Brag", "Cheerleader's Fury!", "Cheerleader as a Bodyguard"},
    {"Butch", "Secondhand Smoke", "Rasp", "Cigarette burn", "SmokeShield"},
    {"Cassidy", "Ponytails: Double Slap", "Evil Glare Mark][", "Cassidy", "Good Hair Day"},
    {"Giovanni", "Nidoqueen", "Demotion", "Mewtwo", "Absolute Power"},
    {"Officer Jenny", "Arrest", "Handcuffs", "Hidden Firearm", "Bulletproof Vest"},
    {"Nurse Joy", "Hypodermic needle", "An\u00e6sthetic", "Mercy Killing", "Blue Shield"},
    {"Meowth", "Scratch", "Screech", "Fury Swipes!", "Lucky Charm"},
    {"QZ7R", "Bite", "Off-key Sing", "Crocodillian Fang!", "Scale Shield"},
    {"Plinthora", "Fangirl Fire Soul", "Fangirl Deep Submerge", "Fangirl Renzokuken!",
     "Aku Ryo Tai San"},
    {"Velmira", "Velmira", "a Loud Expletive", "LaserChop\u2122 Cutter", "Defender 2450 XE"},
    {"Frantic Sigil Torvel Q", "Insane Charge", "Mindless Drivel", "Chibi Torvel Slap",
     "Foetal Curl-Up"},
    {"Dusktabby", "Scratch", "Sketchbook Attack", "Reality Alter", "Whine"},
    {"Quilla 042", "Slam", "Annoying Rambling", "Exaggerating Talk", "Loud Scream"},
    {"Zestra Hopple", "Pooey Doll", "Tutu Kojiro Doll", "Lifesize Brannoc Doll",
     "Bishounen Doll Shield"},
}};

}  // namespace

void FighterTable::Fill()
{
    for (std::size_t field = 0; field < cells_.size(); ++field) {
        for (std::size_t row = 0; row < Roster.size(); ++row) {
            // Transposes the data: roster rows become the row index of every field column.
            cells_[field][row] = Roster[row][field];
        }
    }
}

const std::string& FighterTable::operator()(std::int16_t field, std::int16_t row) const
{
    // Field 1 is the name and fields 2 to 5 are the moves. For example, (1, 0) is the first row's
    // name, while (6, 0) or (1, RowCount) throws.
    if (field < 1 || field > FieldCount || row < 0 || row >= RowCount) {
        throw std::out_of_range("fighter table cell outside the table");
    }
    return cells_[static_cast<std::size_t>(field - 1)][static_cast<std::size_t>(row)];
}

std::optional<std::int16_t> FighterTable::FindFighterRow(std::string_view name,
                                                         std::int16_t lastFighter) const
{
    const auto& names = cells_[0];
    // Rows 0 through lastFighter are searched, capped at RowCount, and a negative lastFighter
    // finds nothing. The comparison is exact, and the first matching row wins when names repeat.
    for (std::int16_t row = 0; row <= lastFighter && row < RowCount; ++row) {
        if (names[static_cast<std::size_t>(row)] == name) {
            return row;
        }
    }
    return std::nullopt;
}

std::string FighterTable::ChangeAttack(std::string_view name, std::int16_t row) const
{
    std::string text{name};
    // The heading uses the name passed in, not the table's, and lines end with CRLF.
    text += "'s attacks follow:\r\n";
    for (std::int16_t move = 1; move <= 4; ++move) {
        text += std::to_string(move);
        text += ": ";
        // Move numbers 1 to 4 map to fields 2 to 5, so move 1 reads field 2. The bounds check in
        // operator() still rejects an out-of-range row.
        text += (*this)(static_cast<std::int16_t>(move + 1), row);
        text += "\r\n";
    }
    return text;
}

}  // namespace brawl
