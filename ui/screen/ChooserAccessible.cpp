/*
 * Presents a QComboBox as an accessible combo box that also serves Qt's text interface over its
 * current text. interface_cast hands out that interface, and the child queries report none.
 * FollowChoice is static and sends one focus event for a closed, focused chooser.
 */
#include "ui/screen/ChooserAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace brawl {

ChooserAccessible::ChooserAccessible(QComboBox& chooser)
    : QAccessibleWidget(&chooser, QAccessible::ComboBox)
{}

void ChooserAccessible::FollowChoice(QComboBox& chooser)
{
    QAbstractItemView* list = chooser.view();
    // Nothing is sent without the focus or a view, while the list is open, or when there is no
    // current item (index -1).
    if (!chooser.hasFocus() || list == nullptr || list->isVisible() || chooser.currentIndex() < 0)
        return;
    // The event names the list with the current row as its child, so the reader speaks that item.
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(chooser.currentIndex());
    QAccessible::updateAccessibility(&focus);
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
    return QAccessibleWidget::interface_cast(type);
}

QString ChooserAccessible::text(int startOffset, int endOffset) const
{
    // Takes endOffset - startOffset characters from startOffset; for "Knight", 1 and 3 give "ni".
    return Chooser().currentText().mid(startOffset, endOffset - startOffset);
}

int ChooserAccessible::characterCount() const
{
    return static_cast<int>(Chooser().currentText().size());
}

// Reports an empty selection at offset 0, since the text cannot be selected.
void ChooserAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

// One attribute run spans the whole text and carries no attributes.
QString ChooserAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace brawl
