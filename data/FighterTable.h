#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brawl {

// The battle roster: twenty fighters, each a name (field 1) and the names of its
// moves 1 to 4 (fields 2 to 5). Empty until Fill; read-only afterwards.
class FighterTable {
public:
    static constexpr std::int16_t FieldCount = 5;
    static constexpr std::int16_t RowCount = 20;

    // Fills every cell with the built-in roster. Texts are UTF-8.
    void Fill();

    // The text in cell (field 1..5, row 0..19); empty before Fill.
    // Throws std::out_of_range for a cell outside the table.
    const std::string& operator()(std::int16_t field, std::int16_t row) const;

    // The first row in 0..lastFighter whose name equals `name` exactly (case-sensitive,
    // no trimming); std::nullopt when none does. Only names are compared, never moves.
    std::optional<std::int16_t> FindFighterRow(std::string_view name,
                                               std::int16_t lastFighter) const;

    // The move list shown under a chooser: five lines, each ended by CR LF:
    // "<name>'s attacks follow:", then "1: <move 1>" to "4: <move 4>" of `row`.
    // The heading shows `name` as passed; it is not read from the table.
    std::string ChangeAttack(std::string_view name, std::int16_t row) const;

private:
    std::array<std::array<std::string, RowCount>, FieldCount> cells_;
};

}  // namespace brawl
