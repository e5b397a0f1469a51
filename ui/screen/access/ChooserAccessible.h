#pragma once

#include "ui/screen/access/ReaderAttributes.h"

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class QComboBox;

namespace brawl {

// How screen readers see a chooser: a combo box named for its purpose ("Fighter 1") whose value
// is the chosen item. Qt on Linux names a combo box after its chosen item, so that its purpose
// is lost once something is chosen, and a reader hears nothing when the arrow keys change the
// item of a closed combo box. The chosen item is also the box's text (Orca 43 says it when the
// box gets the focus) and, from Qt 6.8 on, its "valuetext" attribute (what Orca 48 says);
// FollowChoice tells readers of each new item (see there).
class ChooserAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public ReaderAttributes {
public:
    explicit ChooserAccessible(QComboBox& chooser);

    // Tells readers that the chosen item of `chooser` changed while its list is closed and it
    // has the focus, so that a reader speaks the item while the keyboard stays on the chooser:
    // from Qt 6.8 on as an announcement of the item, before as a focus event on that item of
    // the chooser's list. Nothing is sent in any other case (an open list tells readers itself).
    static void FollowChoice(QComboBox& chooser);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The chosen item as read-only text.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Where a character of the chosen item is drawn, on the screen: a reader's flat review then
    // reads the chosen item there instead of the chooser's purpose.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    // The chosen item as "valuetext", what Orca 48 says of a combo box.
    QHash<QString, QString> Attributes() const override;
    QComboBox& Chooser() const;
};

}  // namespace brawl
