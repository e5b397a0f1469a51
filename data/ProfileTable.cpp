/*
 * Holds the profile viewer's built-in data: the biographies as a row-ordered array of C strings,
 * and a constructor that lays out each row's five cells in Field order. Each cell's kind follows
 * from its initialiser's type. An Int16 wrap picks the 16-bit integer kind, because a bare int
 * literal would match the integer and real constructors equally well and the call would be
 * ambiguous. 51.75 picks the real kind, and a string literal picks the text kind, so "Brock" as a
 * weight is a text. Biographies is sized LastProfile + 1, so an extra entry fails to compile.
 * Reads go through the bounds-checked operator(), and FindProfileRow scans names from row 0 up.
 */
#include "data/ProfileTable.h"

#include <stdexcept>

namespace brawl {

namespace {

using Int16 = std::int16_t;

// The biographies in row order.
const char* const Biographies[ProfileTable::LastProfile + 1] = {
    // 0: Quibblix
    "Nobody is quite sure what Quibblix is, least of all Quibblix. Every speck of this "
    "knee-high critter is a nanomachine, a few trillion of them, all arguing politely "
    "over who gets to be the nose. Three mad scientists, Dr. Orvo Klenk, Prof. Ida "
    "Sprocket and the mysterious Dr. Zed, unveiled it at a sci-fi convention, then named "
    "it Quibblix once the applause began."
    "\r\n\r\n"
    "~fin~",
    // 1: Jessie
    "A proud member of a certain criminal syndicate's field squad, Jessie believes she "
    "is the most beautiful woman alive and that the universe owes her a raise. Her "
    "hidden talent: pulling mallets, frying pans and much worse out of thin air. Now she "
    "brings that talent to the arena. Duck!! ",
    // 2: James
    "James",
    // 3: Ash
    "Ash left home at age ten to become the greatest monster master the world has ever "
    "seen. He is still working on that. Now he has decided he is the greatest fighter "
    "around, too, so he has come to the arena to prove it."
    "\r\n"
    "We'll just have to see if he's right.",
    // 4: Brock
    "Brock was once a part-time gym leader and a full-time parent to his ten younger "
    "brothers and sisters. These days he travels with Ash, cooks every meal and falls in "
    "love in every town, only to be turned down by girl after girl after girl. All that "
    "heartbreak has to go somewhere, so he has come to the arena to take it all out on "
    "whoever gets in his way..."
    "\r\n"
    "...so long as said person isn't yet ANOTHER beautiful girl.....",
    // 5: Misty
    "Misty",
    // 6: Gary
    "Gary comes from the same sleepy village as Ash, and he is quite sure he beats him "
    "at everything, fighting included."
    "\r\n"
    "With his ego the size of a blimp, he has entered the arena to prove that he is "
    "simply the best, or at the very least better than Ash!",
    // 7: Butch
    "Butch belongs to the elite squad of a certain criminal syndicate and partners with "
    "Cassidy. His rough, gravelly voice convinces everyone he meets that he smokes a "
    "pack a day. In the arena this is mostly a handicap, with one exception: nobody sees "
    "his smoke screen coming."
    "\r\n\r\n"
    "This program probably makes excessive fun of this assumption.",
    // 8: Cassidy
    "Cassidy is Butch's partner in the syndicate's elite squad, and she has hated Jessie "
    "since they were kids. Nobody remembers what started it, and Cassidy does not care. "
    "She has come to the arena to settle the score by getting rid of Jessie, for good! ",
    // 9: Giovanni
    "The boss of the criminal syndicate. Where he hails from, and how he rose to the "
    "top, is a secret he guards well.",
    // 10: Officer Jenny
    "Officer Jenny is one of a very large family of police officers who all look exactly "
    "alike. On duty she keeps the peace. Off duty she storms into the arena, where she "
    "is every bit as ruthless as her sisters, and she does not much care if her methods "
    "are legal or not!",
    // 11: Nurse Joy
    "Nurse Joy belongs to a family of nurses who all look exactly alike, but she has a "
    "dark streak the others lack. She loves to heal the sick and wounded, and she enjoys "
    "causing pain just as much. Her bedside manner is an acquired taste.",
    // 12: Meowth
    "Meowth is the talking cat of a certain trio of crooks, and everyone* agrees he is "
    "the brains of the group. Well, Meowth agrees, and that's good enough for Meowth. He "
    "always talks about himself in the third person and settles every single argument "
    "with his claws. Meowth says to remember that."
    "\r\n\r\n\r\n\r\n"
    "*'Everyone' does not neccessarily mean everyone",
    // 13: QZ7R
    "QZ7R is a reptilian outcast who never talks about where he came from. Most days he "
    "is calm and easy-going, but push him too far and he will bite. He also loves to "
    "sing, which would be fine if he could get anywhere near the key!",
    // 14: Plinthora
    "Plinthora is a devoted fan who writes endless fan fiction, draws fan art by the "
    "stack and studies martial arts in between. She is fiercely loyal to her friends and "
    "has a very short fuse. She fights with elemental attacks of fire, ice and water, so "
    "stand well back.",
    // 15: Velmira
    "Velmira was born on Earth, a few centuries from today, and landed in the monster "
    "world through a glaring accident of the plot that nobody has ever bothered to "
    "explain. She has a short temper and a longer memory, and she will attack anyone who "
    "insults her, no matter who they are.",
    // 16: Frantic Sigil Torvel Q
    "Frantic Sigil Torvel Q is an eccentric man with no clear purpose in life. He can "
    "usually be found at his computer, doing something or other. Nobody knows what he's "
    "doing there, either.",
    // 17: Dusktabby
    "Talented artist and writer; a catlike humanoid.",
    // 18: Quilla042
    "ASHFAN",
    // 19: Zestra Hopple
    "Zestra Hopple is a magical rabbit who walks and talks like a human. She commands an "
    "army of stuffed dolls and always wears a stuffed toy on her head. Nobody has ever "
    "dared to ask her why. Not twice.",
};

}  // namespace

// Names, heights (inches), weights (pounds) and ages (years) in row order. Some weights
// and ages are deliberately texts: they read as jokes in the viewer's sentences.
ProfileTable::ProfileTable()
    : rows_{{
          {"Quibblix", 51.75, Int16{150}, "x\u00B3", Biographies[0]},
          {"Jessie", Int16{68}, Int16{121}, Int16{17}, Biographies[1]},
          {"James", Int16{67}, Int16{145}, Int16{17}, Biographies[2]},
          {"Ash", Int16{53}, Int16{95}, Int16{11}, Biographies[3]},
          {"Brock", Int16{65}, "Brock", Int16{15}, Biographies[4]},
          {"Misty", Int16{57}, "Misty", Int16{12}, Biographies[5]},
          {"Gary", Int16{61}, "Brag", Int16{13}, Biographies[6]},
          {"Butch", Int16{66}, Int16{149}, Int16{22}, Biographies[7]},
          {"Cassidy", Int16{68}, Int16{131}, Int16{21}, Biographies[8]},
          {"Giovanni", Int16{73}, "Giovanni", "???", Biographies[9]},
          {"Officer Jenny", Int16{66}, "Officer Jenny", "???", Biographies[10]},
          {"Nurse Joy", Int16{64}, "Nurse Joy", "???", Biographies[11]},
          {"Meowth", Int16{16}, Int16{9}, "???", Biographies[12]},
          {"QZ7R", Int16{75}, Int16{157}, Int16{17}, Biographies[13]},
          {"Plinthora", Int16{68}, Int16{120}, Int16{17}, Biographies[14]},
          {"Velmira", Int16{68}, Int16{128}, Int16{27}, Biographies[15]},
          {"Frantic Sigil Torvel Q", Int16{72}, Int16{154}, Int16{16}, Biographies[16]},
          {"Dusktabby", Int16{67}, Int16{135}, "??", Biographies[17]},
          {"Quilla042", Int16{42}, Int16{42}, Int16{42}, Biographies[18]},
          {"Zestra Hopple", Int16{64}, Int16{120}, Int16{20}, Biographies[19]},
      }}
{}

// Fields are counted from 1, as Field's enumerators are, and rows from 0. Both are checked before
// any indexing, so a negative or too large argument throws instead of reaching rows_.
const ProfileValue& ProfileTable::operator()(std::int16_t field, std::int16_t row) const
{
    // The field must lie in 1..5 and the row in 0..19. For example (Height, 3) passes, while (0,
    // 4) and (Height, 20) both throw.
    if (field < 1 || field > FieldCount || row < 0 || row > LastProfile) {
        // The message names no coordinates; a caller learns only that the cell was outside the
        // table.
        throw std::out_of_range("profile table cell outside the table");
    }
    // The 1-based field becomes a 0-based column, so (Height, 3) reads rows_[3][1]. Both values
    // are non-negative after the check, so the casts to std::size_t keep them unchanged.
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(field - 1)];
}

// A linear scan over the twenty rows, comparing whole texts.
std::int16_t ProfileTable::FindProfileRow(std::string_view name) const
{
    for (std::int16_t row = 0; row <= LastProfile; ++row) {
        // Name - 1 is column 0. Text() does not throw here because every Name cell is built from a
        // string literal, which makes it a text. The comparison is exact, so "ash" or "Ash " finds
        // nothing, and an empty name matches no row.
        if (rows_[static_cast<std::size_t>(row)][Name - 1].Text() == name) {
            // With duplicate names the lowest row would win. The built-in names are all distinct,
            // so each name finds its own row.
            return row;
        }
    }
    // This fallback looks the same as a real match on row 0's name "Quibblix". A caller can tell
    // the two apart only by reading (Name, 0) back and comparing it with its own text.
    return 0;
}

}  // namespace brawl
