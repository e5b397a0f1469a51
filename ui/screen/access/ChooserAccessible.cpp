/*
 * Presents a QComboBox as a childless combo box whose value, read-only text and "valuetext"
 * attribute all come from currentText(). Every text query is computed afresh, so nothing needs
 * updating. Selection and cursor stay at zero. characterRect measures the text inside the style's
 * edit field.
 */
#include "ui/screen/access/ChooserAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace brawl {

ChooserAccessible::ChooserAccessible(QComboBox& chooser)
    : QAccessibleWidget(&chooser, QAccessible::ComboBox)
{}

void ChooserAccessible::FollowChoice(QComboBox& chooser)
{
    QAbstractItemView* list = chooser.view();
    // Returns early unless the chooser has the focus, its list is closed and an item is chosen;
    // currentIndex() is -1 when nothing is chosen.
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
    // The widget is the QComboBox given to the constructor, so the static cast holds.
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
    if (void* attributes = AttributesCast(type))
        return attributes;
    return QAccessibleWidget::interface_cast(type);
}

QHash<QString, QString> ChooserAccessible::Attributes() const
{
    return {{QStringLiteral("valuetext"), Chooser().currentText()}};
}

QString ChooserAccessible::text(int startOffset, int endOffset) const
{
    // mid clamps past the end: on "Alpha", offsets (1, 3) give "lp" and (3, 10) give "ha".
    return Chooser().currentText().mid(startOffset, endOffset - startOffset);
}

QRect ChooserAccessible::characterRect(int offset) const
{
    const QComboBox& chooser = Chooser();
    const QString text = chooser.currentText();
    if (offset < 0 || offset >= text.size())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(&chooser);
    option.editable = chooser.isEditable();
    const QRect field = chooser.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, &chooser);
    const QFontMetrics metrics(chooser.font());
    // A glyph starts at the field's left plus the advance of the text before it, centred
    // vertically; offset 2 of "Alpha" starts after the width of "Al".
    const QRect glyph(field.left() + metrics.horizontalAdvance(text.left(offset)),
                      field.top() + (field.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(text.at(offset)), metrics.height());
    // Clipping keeps characters of an item too long for the field inside the field, and the result
    // is then mapped to screen coordinates.
    const QRect shown = glyph.intersected(field);
    return {chooser.mapToGlobal(shown.topLeft()), shown.size()};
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
