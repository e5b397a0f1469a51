#include "ui/screen/controls/Chooser.h"

#include "ui/screen/access/ChooserAccessible.h"

#include <algorithm>

namespace brawl {

Chooser::Chooser(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, &Chooser::Clicked);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        ChooserAccessible::FollowChoice(*this);
        if (!adding_)
            emit Changed();
    });
}

void Chooser::AddItem(const QString& item)
{
    int at = count();
    for (int i = 0; i < count(); ++i) {
        if (QString::compare(item, itemText(i), Qt::CaseInsensitive) < 0) {
            at = i;
            break;
        }
    }
    // Inserting into an empty combo box chooses the new item, and inserting before the
    // chosen one moves its index: neither is a choice of the user's.
    adding_ = true;
    const int chosen = currentIndex();
    insertItem(at, item);
    // The open list shows every item at once, as long as the screen has room for them.
    setMaxVisibleItems(std::max(maxVisibleItems(), count()));
    if (chosen < 0)
        setCurrentIndex(-1);
    adding_ = false;
}

}  // namespace brawl
