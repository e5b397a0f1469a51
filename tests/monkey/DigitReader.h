#pragma once

#include <QImage>

#include <array>
#include <map>

namespace brawl {

class Picture;

// Tells which of the digit pictures a picture control shows.
class DigitReader {
public:
    static constexpr int Blank = -1;  // the unlit digit
    static constexpr int Other = -2;  // no picture, or one that is neither a digit nor BLANK

    // The digit 0..9 shown (picture 10 shows 0), Blank or Other. Recognises the cached pixmap
    // by its key and, should the cache have decoded it afresh, by its pixels.
    int Read(const Picture& picture);

private:
    void Learn();

    std::map<qint64, int> byKey_;
    std::array<QImage, 11> images_;  // [0] BLANK, [n] picture n
};

}  // namespace brawl
