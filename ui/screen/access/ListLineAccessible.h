#pragma once

#include "ui/screen/access/ReaderAttributes.h"

#include <QAccessible>
#include <QPointer>

class QListWidget;
class QListWidgetItem;

namespace brawl {

// How screen readers see one line of a list (see ListAccessible): a list item read by its text,
// drawn where the list shows it, hidden while scrolled out of view, focused when it is the
// list's current line. It stands for a row: with no line in that row (the list was cleared) it
// is empty and hidden. From Qt 6.8 on it tells readers its place among the lines ("posinset",
// "setsize").
class ListLineAccessible : public QAccessibleInterface, public ReaderAttributes {
public:
    ListLineAccessible(QListWidget& list, int row);

    // True while the list lives.
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The name is the line's text; no other text.
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The row the line stands for.
    int Row() const { return row_; }

private:
    // The line's place ("posinset", from 1) and the number of lines ("setsize"); none for a
    // row without a line.
    QHash<QString, QString> Attributes() const override;
    // The list's item in this row, or none.
    const QListWidgetItem* Item() const;

    QPointer<QListWidget> list_;
    int row_;
};

}  // namespace brawl
