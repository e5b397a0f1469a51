#pragma once

#include "data/ProfileValue.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace brawl {

// The profile viewer's own table of the twenty fighters, addressed as (field, row):
// for each row 0..LastProfile a name, a height in inches, a weight in pounds, an age in
// years and a biography. Names and biographies are texts (UTF-8, CR LF line breaks);
// heights are integers but for row 0's real 51.75; weights and ages are integers or
// texts. The rows follow the battle roster's order and names, except that row 18 is
// spelled "Quilla042" here; the two tables are never matched against each other.
//
// The constructor builds the whole table; it is read-only afterwards. The viewer
// builds one each time its window loads, fills its chooser from
// (Name, 0..LastProfile), and for a chosen text shows
//     const auto row = profiles.FindProfileRow(chosen);
//     HeightText(profiles(ProfileTable::Height, row))   // and WeightText, AgeText
//     profiles(ProfileTable::Biography, row).Text()
// with the text functions of data/ProfileText.h.
class ProfileTable {
public:
    enum Field : std::int16_t {
        Name = 1,
        Height,
        Weight,
        Age,
        Biography
    };

    static constexpr std::int16_t FieldCount = 5;
    static constexpr std::int16_t LastProfile = 19;

    ProfileTable();

    // The cell at (field 1..FieldCount, row 0..LastProfile).
    // Throws std::out_of_range for a cell outside the table.
    const ProfileValue& operator()(std::int16_t field, std::int16_t row) const;

    // The first row, from 0 upward, whose name equals `name` exactly (same characters,
    // same case, no trimming); row 0 when no name does, so a text that names nobody
    // shows row 0's profile.
    std::int16_t FindProfileRow(std::string_view name) const;

private:
    using Row = std::array<ProfileValue, FieldCount>;

    std::array<Row, LastProfile + 1> rows_;
};

}  // namespace brawl
