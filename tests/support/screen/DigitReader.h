#pragma once

#include <QImage>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace brawl {

class Form;
class Picture;

// Tells which of the digit pictures a picture control shows.
class DigitReader {
public:
    static constexpr int Blank = -1;  // the unlit digit
    static constexpr int Other = -2;  // no picture, or one that is neither a digit nor BLANK

    // The digit 0..9 shown (picture 10 shows 0), Blank or Other. Recognises the cached pixmap
    // by its key and, should the cache have decoded it afresh, by its pixels.
    int Read(const Picture& picture);
    // What a readout of digit picture controls of `window` shows, one character per control:
    // '0'..'9' for a digit, '-' for the unlit digit, '?' for any other picture.
    std::string Readout(const Form& window, const std::vector<const char*>& controls);

private:
    void Learn();

    std::map<qint64, int> byKey_;
    std::array<QImage, 11> images_;  // [0] BLANK, [n] picture n
};

}  // namespace brawl
