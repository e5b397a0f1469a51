/*
 * Turns a control's font design into a QFont. On first use it registers the bundled Liberation
 * Sans and Liberation Sans Narrow faces, so they stand in for three design family names. Of
 * returns the application font when no family is given. Otherwise it resolves the family, sets a
 * pixel size from the point size through FontPixelsOf, and applies bold and italic.
 */
#include "ui/Fonts.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>

#include <string_view>

namespace brawl {
namespace {

constexpr const char* BundledFiles[] = {
    ":/fonts/LiberationSans-Regular.ttf",       ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSans-Italic.ttf",        ":/fonts/LiberationSans-BoldItalic.ttf",
    ":/fonts/LiberationSansNarrow-Regular.ttf", ":/fonts/LiberationSansNarrow-Bold.ttf",
    ":/fonts/LiberationSansNarrow-Italic.ttf",  ":/fonts/LiberationSansNarrow-BoldItalic.ttf",
};

const QString Sans = QStringLiteral("Liberation Sans");
const QString SansNarrow = QStringLiteral("Liberation Sans Narrow");

}  // namespace

void Fonts::Register()
{
    // A function-local static is initialised once, so the files are added and the substitutions
    // made only on the first call.
    static const bool registered = [] {
        for (const char* file : BundledFiles)
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        // Substitutions make any font asked for by these names elsewhere resolve to the bundled
        // faces.
        QFont::insertSubstitution(QStringLiteral("Arial"), Sans);
        QFont::insertSubstitution(QStringLiteral("Arial Narrow"), SansNarrow);
        QFont::insertSubstitution(QStringLiteral("Arial Black"), Sans);
        return true;
    }();
    (void)registered;
}

QFont Fonts::Of(const FontDesign& design)
{
    // A null family returns early, without registering the bundled fonts.
    if (design.family == nullptr)
        return QApplication::font();
    Register();
    const std::string_view family = design.family;
    QFont font;
    bool boldest = false;
    if (family == "Arial") {
        font.setFamily(Sans);
    } else if (family == "Arial Narrow") {
        font.setFamily(SansNarrow);
    } else if (family == "Arial Black") {
        // No free metric twin exists: the boldest bundled face stands in.
        font.setFamily(Sans);
        // Forces bold below even if the design row is not bold.
        boldest = true;
    } else {
        font.setFamily(QString::fromUtf8(design.family));
    }
    // A pixel size rather than a point size, so text follows the design's pixel scale and not the
    // screen's DPI.
    font.setPixelSize(FontPixelsOf(design.points));
    font.setBold(design.bold || boldest);
    font.setItalic(design.italic);
    return font;
}

}  // namespace brawl
