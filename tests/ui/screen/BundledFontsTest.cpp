// Runs with a font configuration that lists no system fonts, as on a system without
// Liberation Sans: every face the windows ask for must come from the bundle.
#include "ui/screen/design/Fonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <gtest/gtest.h>

namespace brawl {
namespace {

// Fontconfig reads its configuration once, when the first font is looked up: set before main().
[[maybe_unused]] const bool NoSystemFonts = qputenv("FONTCONFIG_FILE", BRAWL_NO_SYSTEM_FONTS_CONF);

TEST(BundledFonts, ServeEachArialFaceInTheStyleAskedForWhenTheSystemHasNone)
{
    ASSERT_FALSE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        << "the system's fonts are visible";
    const struct {
        FontDesign design;
        const char* family;
        const char* style;
    } cases[] = {
        {{"Arial", 8.25}, "Liberation Sans", "Regular"},
        {{"Arial", 12, true}, "Liberation Sans", "Bold"},
        {{"Arial", 9, false, true}, "Liberation Sans", "Italic"},
        {{"Arial", 48, true, true}, "Liberation Sans", "Bold Italic"},
        {{"Arial Black", 21.75}, "Liberation Sans", "Bold"},
        {{"Arial Narrow", 18}, "Liberation Sans Narrow", "Regular"},
        {{"Arial Narrow", 18, true, true}, "Liberation Sans Narrow", "Bold Italic"},
    };
    for (const auto& c : cases) {
        // The face actually drawn with, not the request: a missing face would be stood in
        // for by another one, made bold or slanted by the renderer.
        const QRawFont face = QRawFont::fromFont(Fonts::Of(c.design));
        EXPECT_EQ(face.familyName().toStdString(), c.family) << c.design.family;
        EXPECT_EQ(face.styleName().toStdString(), c.style)
            << c.design.family << ' ' << c.design.points;
    }
}

}  // namespace
}  // namespace brawl
