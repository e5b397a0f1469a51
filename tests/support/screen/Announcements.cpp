/*
 * Collects a window's announced texts through a connection made in the constructor and cut in the
 * destructor, so the lambda capturing this never outlives the recorder.
 */
#include "tests/support/screen/Announcements.h"

#include "ui/screen/form/Form.h"

namespace brawl {

Announcements::Announcements(Form& window)
    : connection_(QObject::connect(&window, &Form::Announced,
                                   [this](const QString& text) { texts_ << text; }))
{}

Announcements::~Announcements()
{
    QObject::disconnect(connection_);
}

}  // namespace brawl
