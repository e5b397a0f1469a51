#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringView>

namespace brawl {

// The pictures built into the executable. Each is decoded from its resource the first time it
// is asked for and cached afterwards, so start-up pays for none of them. Needs a
// QGuiApplication, as every QPixmap does.
class Pictures {
public:
    // The seven-segment digit picture 1 to 9, or 10 for the digit 0; a null pixmap for any
    // other number (there is no picture 0). For a device pixel ratio above 1 it is drawn at
    // twice the size (100 x 150) and marked with device pixel ratio 2, so that a control on
    // such a display scales it down instead of stretching the 50 x 75 picture up.
    static QPixmap ByNumber(int number, qreal pixelRatio = 1.0);
    // "BLANK" (the unlit digit) or the portrait of a key in PortraitNames (data/PortraitKey.h),
    // matched in any letter case; a null pixmap for any other name. BLANK comes at twice the
    // size above a device pixel ratio of 1, as the digits do; the portraits have one size.
    static QPixmap ByName(QStringView name, qreal pixelRatio = 1.0);
    // The 200 x 200 picture that stands where a portrait will appear.
    static QPixmap Placeholder();
    // The window icon: 32 x 32 in 2 and in 16 colours, 16 x 16 in 16 colours.
    static QIcon ProgramIcon();
};

}  // namespace brawl
