#pragma once

#include <QListWidget>
#include <QString>

namespace brawl {

// A list of text lines that grows at its end, such as a log or a fight history. Adding a line
// measures it once and lays the list out at once, so the cost of an append does not grow with
// the number of lines and the new line is drawn in the same pass as the rest of the window.
// The list never scrolls by itself: the lines already shown stay where they are. It scrolls
// only up and down; a line wider than the list is cut off at its right edge.
class List : public QListWidget {
    Q_OBJECT
public:
    explicit List(QWidget* parent);

    // Appends `text` as the last line. Only what changes is repainted: the new line when it
    // falls inside the visible part, and the scroll bar; the lines above it are left as drawn.
    void AddLine(const QString& text);
    // The size a line of `text` takes: the one Qt's style would give it (sizeHintForIndex),
    // worked out from the font alone.
    QSize RowSize(const QString& text) const;

protected:
    // When the window gets the keyboard back (after a message box, say), the list's current
    // line stays as it was: with none, none is made current, where Qt would take the first
    // line shown. The player comes back where they left, and a screen reader says the list
    // instead of an old line. Any other way in (Tab, a click) is Qt's own.
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace brawl
