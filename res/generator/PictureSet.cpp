/*
 * Builds every generated picture file in memory. The digit pictures come at one and two times the
 * size as 24-bit bitmaps. Each portrait is quantised to its own palette size and written as an
 * 8-bit run-length bitmap. Then come a GIF placeholder, the icon file and the PNG icon sizes. Each
 * entry pairs an output path with its encoded bytes, and the list keeps this fixed order.
 */
#include "res/generator/PictureSet.h"

#include "res/generator/BmpFile.h"
#include "res/generator/Canvas.h"
#include "res/generator/DigitPicture.h"
#include "res/generator/GifFile.h"
#include "res/generator/IcoFile.h"
#include "res/generator/Lettering.h"
#include "res/generator/Portraits.h"
#include "res/generator/ProgramIcon.h"
#include "res/generator/Quantiser.h"

#include <QBuffer>
#include <QImageWriter>

namespace brawl {
namespace {

// A 200 x 200 near-black picture with the word PLACEHOLDER and its size below it in lettering,
// reduced to a 256-entry palette for a single-frame GIF.
QByteArray Placeholder()
{
    const Rgba ground = Rgba::Hex(0x040404);
    Canvas canvas(200, 200, ground);
    // Capitals over rows 86 to 106 and the full width; the size line over rows 111 to 122,
    // columns 60 to 136.
    Lettering::Draw(canvas, u"PLACEHOLDER", QRectF(0, 86, 200, 21), Rgba::Hex(0xFCFCFC), ground);
    // The ground colour is passed again so the inline cuts of the lettering match the background.
    Lettering::Draw(canvas, u"200x200", QRectF(60, 111, 77, 12), Rgba::Hex(0x0404FC), ground);
    return gif::Single(Quantise(canvas.ToImage(), 256));
}

// Encodes the image into a byte array through an in-memory buffer, so no file is touched.
QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

}  // namespace

std::vector<std::pair<QString, QByteArray>> PictureFiles()
{
    std::vector<std::pair<QString, QByteArray>> files;
    for (int number = 1; number <= 10; ++number) {
        files.emplace_back(QStringLiteral("pictures/%1.bmp").arg(number),
                           bmp::Rgb24(DigitPicture::Draw(DigitPicture::LitSegments(number))));
    }
    // BLANK passes 0 where the numbered files pass LitSegments(number).
    files.emplace_back(QStringLiteral("pictures/BLANK.bmp"), bmp::Rgb24(DigitPicture::Draw(0)));
    // The same digits at twice the size, for displays at twice the pixel density.
    for (int number = 1; number <= 10; ++number) {
        files.emplace_back(QStringLiteral("pictures/%1@2x.bmp").arg(number),
                           bmp::Rgb24(DigitPicture::Draw(DigitPicture::LitSegments(number), 2)));
    }
    files.emplace_back(QStringLiteral("pictures/BLANK@2x.bmp"),
                       bmp::Rgb24(DigitPicture::Draw(0, 2)));
    for (const PortraitDesign& design : Portraits()) {
        const QImage portrait = design.paint();
        // qFatal ends the run, so a portrait painted at the wrong size is never written under its
        // name.
        if (portrait.size() != QSize(design.width, design.height)) {
            qFatal("portrait %s painted at the wrong size", qPrintable(design.name));
        }
        files.emplace_back(QStringLiteral("pictures/%1.bmp").arg(design.name),
                           bmp::Rle8(Quantise(portrait, design.colours)));
    }
    files.emplace_back(QStringLiteral("pictures/placeholder.gif"), Placeholder());
    files.emplace_back(QStringLiteral("icons/brawlquasar.ico"),
                       ico::Group(ProgramIcon::IconImages()));
    // Sizes 16 and 32 reuse the pixel-drawn icon images; the larger ones are drawn anti-aliased at
    // that size by ProgramIcon::Png.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        files.emplace_back(QStringLiteral("icons/brawlquasar-%1.png").arg(size),
                           Png(ProgramIcon::Png(size)));
    }
    return files;
}

}  // namespace brawl
