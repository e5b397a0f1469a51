#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class QComboBox;

namespace brawl {

// How screen readers see a chooser: a combo box named for its purpose ("Fighter 1") whose value
// and text are the chosen item. Qt on Linux names a combo box after its chosen item, so that
// its purpose is lost once something is chosen, and a reader hears nothing when the arrow keys
// change the item of a closed combo box. With the chosen item as the box's text a reader says
// it when the box gets the focus; FollowChoice tells it of each new item (see there).
class ChooserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChooserAccessible(QComboBox& chooser);

    // Tells readers that the chosen item of `chooser` changed while its list is closed and it
    // has the focus, as a focus event on that item of its list: a reader then speaks the item
    // while the keyboard stays on the chooser. Nothing is sent in any other case (an open list
    // tells readers itself).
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
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QComboBox& Chooser() const;
};

}  // namespace brawl
