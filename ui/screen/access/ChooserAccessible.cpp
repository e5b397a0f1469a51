#include "ui/screen/access/ChooserAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>

namespace brawl {

ChooserAccessible::ChooserAccessible(QComboBox& chooser)
    : QAccessibleWidget(&chooser, QAccessible::ComboBox)
{}

void ChooserAccessible::FollowChoice(QComboBox& chooser)
{
    QAbstractItemView* list = chooser.view();
    if (!chooser.hasFocus() || list == nullptr || list->isVisible() || chooser.currentIndex() < 0)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&chooser, chooser.currentText());
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(chooser.currentIndex());
    QAccessible::updateAccessibility(&focus);
#endif
}

QComboBox& ChooserAccessible::Chooser() const
{
    return *static_cast<QComboBox*>(widget());
}

QString ChooserAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Chooser().currentText();
    return QAccessibleWidget::text(t);
}

void* ChooserAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface*>(this);
#endif
    return QAccessibleWidget::interface_cast(type);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QList<QAccessible::Attribute> ChooserAccessible::attributeKeys() const
{
    return {QAccessible::Attribute::Custom};
}

QVariant ChooserAccessible::attributeValue(QAccessible::Attribute key) const
{
    if (key != QAccessible::Attribute::Custom)
        return {};
    return QVariant::fromValue(
        QHash<QString, QString>{{QStringLiteral("valuetext"), Chooser().currentText()}});
}
#endif

QString ChooserAccessible::text(int startOffset, int endOffset) const
{
    return Chooser().currentText().mid(startOffset, endOffset - startOffset);
}

int ChooserAccessible::characterCount() const
{
    return static_cast<int>(Chooser().currentText().size());
}

void ChooserAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString ChooserAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace brawl
