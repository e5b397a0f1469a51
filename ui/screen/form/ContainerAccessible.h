#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace brawl {

class Form;

// How screen readers see a window of the program, or a frame in it: its controls, but not
// those that only decorate (digit pictures, frames drawn around readouts, rectangles, lines, a
// separator: Form::HiddenFromReaders), whose words another control already carries, so that a
// reader reviewing the window reads what it shows and nothing twice. Its name and description
// are the container's accessible name and description, so that a window without a title can
// still say what it is.
class ContainerAccessible : public QAccessibleWidget {
public:
    // `container` is `form` itself or a frame of it.
    ContainerAccessible(QWidget& container, const Form& form, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> Shown() const;

    const Form& form_;
};

}  // namespace brawl
