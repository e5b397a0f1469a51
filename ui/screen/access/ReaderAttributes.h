#pragma once

#include <QAccessible>
#include <QHash>
#include <QString>

namespace brawl {

// Object attributes that screen readers look up by name ("valuetext", "setsize"). From Qt 6.8
// on, Qt's bridge hands them on as they are when they come as its custom attributes; before, Qt
// has no way to give them, and they go unasked. An accessible interface derives from it, names
// its attributes, and offers itself through AttributesCast.
class ReaderAttributes
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    : public QAccessibleAttributesInterface
#endif
{
public:
    virtual ~ReaderAttributes() = default;

    // This as Qt's attributes interface when `type` asks for one (from Qt 6.8 on); null for any
    // other type. For the deriving interface's interface_cast.
    void* AttributesCast(QAccessible::InterfaceType type);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

protected:
    // The attributes by name, at the moment of asking.
    virtual QHash<QString, QString> Attributes() const = 0;
};

}  // namespace brawl
