#include "res/Pictures.h"

#include <QPixmapCache>
#include <QString>

#include <array>

namespace brawl {
namespace {

// Picture names as stored, in upper case; each lives at :/pictures/<name>.bmp, and BLANK and
// the digits also at twice the size as :/pictures/<name>@2x.bmp.
constexpr std::array<QStringView, 7> kNamedPictures{
    u"BLANK", u"QZ7R", u"PLINTHORA", u"VELMIRA", u"FRANTICSIGILTORVELQ", u"DUSKTABBY",
    u"ZESTRAHOPPLE"};

constexpr int kHighestDigitPicture = 10;

// The decoded picture at a resource path, decoded on first use and then kept in Qt's pixmap
// cache (which the application owns and clears, so no pixmap outlives it). A picture the cache
// evicts is decoded again.
QPixmap Cached(const QString& path)
{
    QPixmap picture;
    if (QPixmapCache::find(path, &picture)) {
        return picture;
    }
    if (picture.load(path)) {
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

QPixmap Digit(QStringView name, qreal pixelRatio)
{
    if (pixelRatio <= 1.0) {
        return Cached(QStringLiteral(":/pictures/%1.bmp").arg(name));
    }
    QPixmap picture = Cached(QStringLiteral(":/pictures/%1@2x.bmp").arg(name));
    picture.setDevicePixelRatio(2.0);
    return picture;
}

}

QPixmap Pictures::ByNumber(int number, qreal pixelRatio)
{
    if (number < 1 || number > kHighestDigitPicture) {
        return {};
    }
    return Digit(QString::number(number), pixelRatio);
}

QPixmap Pictures::ByName(QStringView name, qreal pixelRatio)
{
    if (name.compare(u"BLANK", Qt::CaseInsensitive) == 0) {
        return Digit(u"BLANK", pixelRatio);
    }
    for (QStringView stored : kNamedPictures) {
        if (name.compare(stored, Qt::CaseInsensitive) == 0) {
            return Cached(QStringLiteral(":/pictures/%1.bmp").arg(stored));
        }
    }
    return {};
}

QPixmap Pictures::Placeholder()
{
    return Cached(QStringLiteral(":/pictures/placeholder.gif"));
}

QIcon Pictures::ProgramIcon()
{
    // QIcon reads every image of the icon file and loads each only when a size is asked for.
    return QIcon(QStringLiteral(":/icons/brawlquasar.ico"));
}

}
