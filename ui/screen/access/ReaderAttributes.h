#pragma once

#include <QAccessible>
#include <QHash>
#include <QString>

namespace brawl {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Object attributes that screen readers look up by name ("valuetext", "setsize"), which Qt's
// bridge hands on as they are when they come as its custom attributes (from Qt 6.8 on). An
// accessible interface derives from it and names its attributes.
class ReaderAttributes : public QAccessibleAttributesInterface {
public:
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;

protected:
    // The attributes by name, at the moment of asking.
    virtual QHash<QString, QString> Attributes() const = 0;
};
#endif

}  // namespace brawl
