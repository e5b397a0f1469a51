#pragma once

#include <QImage>

namespace brawl {

// The 50 x 75 seven-segment readout digits (and their 100 x 150 versions for displays at
// twice the pixel density), drawn pixel by pixel: bars about five pixels thick
// with pointed ends on a #000011 ground, lit bars #EE0000 edged in darker reds, unlit bars
// #220000.
class DigitPicture {
public:
    // Segments a to g as bits 0 to 6.
    enum Segment : unsigned {
        A = 1,
        B = 2,
        C = 4,
        D = 8,
        E = 16,
        F = 32,
        G = 64
    };

    // The lit segments of digit picture 1 to 10 (10 reads 0).
    static unsigned LitSegments(int number);
    // The picture with the given segments lit and the others unlit; 0 gives the unlit digit.
    // At `scale` 2 it is 100 x 150 and draws the same bars at twice the detail: their points
    // and edges are one fine pixel wide instead of being doubled.
    static QImage Draw(unsigned litSegments, int scale = 1);
};

}  // namespace brawl
