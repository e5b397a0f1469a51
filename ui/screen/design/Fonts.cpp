#include "ui/screen/design/Fonts.h"

#include "ui/screen/design/Twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string_view>

namespace brawl {
namespace {

const QString Sans = QStringLiteral("Liberation Sans");
const QString SansNarrow = QStringLiteral("Liberation Sans Narrow");

// The bundled faces: [narrow][bold][italic].
constexpr const char* BundledFiles[2][2][2] = {
    {{":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Italic.ttf"},
     {":/fonts/LiberationSans-Bold.ttf", ":/fonts/LiberationSans-BoldItalic.ttf"}},
    {{":/fonts/LiberationSansNarrow-Regular.ttf", ":/fonts/LiberationSansNarrow-Italic.ttf"},
     {":/fonts/LiberationSansNarrow-Bold.ttf", ":/fonts/LiberationSansNarrow-BoldItalic.ttf"}},
};

// True when the font database already holds that face of `family`, from the system or
// from an earlier registration.
bool Available(const QString& family, bool bold, bool italic)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return QFontDatabase::bold(family, style) == bold &&
               QFontDatabase::italic(family, style) == italic;
    });
}

// Makes a bundled face available the first time it is asked for, unless the system has it
// already (the same metric twins are common system fonts, and the system's copy is the one
// drawn with either way). Registering a face costs a parse of its whole character map, so a
// window pays only for the faces it shows that the system lacks. The face is read in place
// from the executable's resource data (fonts are stored uncompressed), not copied.
void ProvideFace(bool narrow, bool bold, bool italic)
{
    static bool provided[2][2][2] = {};
    bool& done = provided[narrow][bold][italic];
    if (done)
        return;
    done = true;
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), Sans);
        QFont::insertSubstitution(QStringLiteral("Arial Narrow"), SansNarrow);
        QFont::insertSubstitution(QStringLiteral("Arial Black"), Sans);
        return true;
    }();
    (void)substituted;
    if (Available(narrow ? SansNarrow : Sans, bold, italic))
        return;
    const QResource resource(QString::fromLatin1(BundledFiles[narrow][bold][italic]));
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      static_cast<qsizetype>(resource.size()))
            : resource.uncompressedData();
    QFontDatabase::addApplicationFontFromData(data);
}

constexpr int WindowDefaultPixels = 12;

}  // namespace

QFont Fonts::WindowDefault()
{
    QFont font(SansNarrow);
    font.setPixelSize(WindowDefaultPixels);
    return font;
}

QFont Fonts::Of(const FontDesign& design)
{
    if (design.family == nullptr) {
        ProvideFace(true, false, false);
        return QApplication::font();
    }
    const std::string_view family = design.family;
    QFont font;
    bool bundled = true;
    bool narrow = false;
    bool boldest = false;
    if (family == "Arial") {
        font.setFamily(Sans);
    } else if (family == "Arial Narrow") {
        font.setFamily(SansNarrow);
        narrow = true;
    } else if (family == "Arial Black") {
        // No free metric twin exists: the boldest bundled face stands in.
        font.setFamily(Sans);
        boldest = true;
    } else {
        font.setFamily(QString::fromUtf8(design.family));
        bundled = false;
    }
    font.setPixelSize(FontPixelsOf(design.points));
    font.setBold(design.bold || boldest);
    font.setItalic(design.italic);
    if (bundled)
        ProvideFace(narrow, font.bold(), font.italic());
    return font;
}

}  // namespace brawl
