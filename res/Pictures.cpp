#include "res/Pictures.h"

#include "data/PortraitKey.h"

#include <QPixmapCache>
#include <QString>

namespace brawl {
namespace {

// Named pictures live at :/pictures/<name>.bmp under their stored, upper-case names; BLANK
// and the digits also at twice the size as :/pictures/<name>@2x.bmp.
QString NamedPicturePath(QStringView stored)
{
    return QStringLiteral(":/pictures/%1.bmp").arg(stored);
}

constexpr int kHighestDigitPicture = 10;

// The decoded picture at a resource path, marked with `pixelRatio`, decoded on first use and
// then kept in Qt's pixmap cache (which the application owns and clears, so no pixmap outlives
// it). It is marked before it is kept: marking a shared pixmap copies it, and the copy would be
// another picture to the controls that compare what they show. A picture the cache evicts is
// decoded again.
QPixmap Cached(const QString& path, qreal pixelRatio = 1.0)
{
    QPixmap picture;
    if (QPixmapCache::find(path, &picture)) {
        return picture;
    }
    if (picture.load(path)) {
        picture.setDevicePixelRatio(pixelRatio);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

// A digit picture or BLANK: above a device pixel ratio of 1 the one drawn at twice the size,
// marked as such.
QPixmap Digit(QStringView name, qreal pixelRatio)
{
    if (pixelRatio <= 1.0) {
        return Cached(NamedPicturePath(name));
    }
    return Cached(QStringLiteral(":/pictures/%1@2x.bmp").arg(name), 2.0);
}

}  // namespace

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
    for (const PortraitName& portrait : PortraitNames) {
        const QString stored = QString::fromStdString(StoredPictureName(portrait.key));
        if (name.compare(stored, Qt::CaseInsensitive) == 0) {
            return Cached(NamedPicturePath(stored));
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

}  // namespace brawl
