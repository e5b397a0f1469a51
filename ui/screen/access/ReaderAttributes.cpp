/*
 * Hands a deriving interface's named attributes to Qt as its single custom attribute.
 * AttributesCast exposes the attributes interface, and attributeValue then wraps the hash from
 * Attributes() in a QVariant.
 */
#include "ui/screen/access/ReaderAttributes.h"

#include <QVariant>

namespace brawl {

void* ReaderAttributes::AttributesCast(QAccessible::InterfaceType type)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface*>(this);
#else
    (void)type;
#endif
    return nullptr;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QList<QAccessible::Attribute> ReaderAttributes::attributeKeys() const
{
    return {QAccessible::Attribute::Custom};
}

QVariant ReaderAttributes::attributeValue(QAccessible::Attribute key) const
{
    if (key != QAccessible::Attribute::Custom)
        return {};
    return QVariant::fromValue(Attributes());
}
#endif

}  // namespace brawl
