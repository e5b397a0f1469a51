#pragma once

#include <QComboBox>
#include <QString>

namespace brawl {

// A drop-down chooser: pick from the list only. Items stay sorted without regard to case
// whatever the order they are added in, and its text is empty until the user chooses one.
// Its open list shows all items, with no scroll bar while the screen has room for them.
// Clicked is a user's choice (also of the item already chosen); Changed is a change of the
// chosen item caused by the user. Neither is raised by adding items. Screen readers read it as
// a combo box named for its purpose whose value is the chosen item (see ChooserAccessible).
class Chooser : public QComboBox {
    Q_OBJECT
public:
    explicit Chooser(QWidget* parent);

    // Inserts the item at its place in case-insensitive order, after any equal items.
    void AddItem(const QString& item);
    // The chosen item's text, or "" while none is chosen.
    QString Text() const { return currentText(); }

signals:
    void Clicked();
    void Changed();

private:
    bool adding_ = false;
};

}  // namespace brawl
