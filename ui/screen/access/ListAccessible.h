#pragma once

#include "ui/screen/access/ReaderAttributes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>

class QListWidget;

namespace brawl {

// How screen readers see a list of text lines, such as a fight history: a list whose children
// are its lines (ListLineAccessible). Unlike Qt's own list interface, its help text is the
// control's own (none), not its name again: a reader that says a control's help after its name
// (Orca 48's tutorial) would say the name twice. From Qt 6.8 on it also tells readers its
// number of lines ("setsize"): a reader that counts a list's items by what is on screen would
// otherwise say a long history has only the few lines shown.
// A line's interface is made when a reader first asks for it and kept while the list lives, one
// a row: a line removed is read as empty and hidden, so that a reader still asking about it
// gets an answer instead of an unknown object.
class ListAccessible : public QAccessibleWidget, public ReaderAttributes {
public:
    explicit ListAccessible(QListWidget& list);
    ~ListAccessible() override;
    ListAccessible(const ListAccessible&) = delete;
    ListAccessible& operator=(const ListAccessible&) = delete;

    // One child a line, in order.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The line drawn at the point (x, y) of the screen, if any.
    QAccessibleInterface* childAt(int x, int y) const override;
    // The list's current line, if any: the one the arrow keys move from.
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

private:
    // The number of lines as "setsize".
    QHash<QString, QString> Attributes() const override;
    QListWidget& List() const;

    // The interfaces of the lines asked for so far, by row.
    mutable QList<QAccessible::Id> lines_;
};

}  // namespace brawl
