/*
 * Drives a chooser as a player does: focus, F4 to drop its list, then a click on the item's row;
 * it succeeds only when the list has closed and the current index is the clicked row.
 */
#include "tests/support/screen/Choosing.h"

#include "ui/screen/controls/Chooser.h"

#include <QAbstractItemView>
#include <QTest>
#include <QWindow>

namespace brawl {

bool ChooseFromList(Chooser& chooser, const QString& name)
{
    const int row = chooser.findText(name);
    if (row < 0)
        return false;
    chooser.setFocus(Qt::TabFocusReason);
    QTest::keyClick(chooser.window()->windowHandle(), Qt::Key_F4);
    QAbstractItemView& list = *chooser.view();
    if (!list.isVisible())
        return false;
    const QModelIndex item = list.model()->index(row, chooser.modelColumn(), list.rootIndex());
    // A row outside the visible part of the list has no point to click until it is scrolled into
    // view.
    list.scrollTo(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(item).center());
    return !list.isVisible() && chooser.currentIndex() == row;
}

}  // namespace brawl
