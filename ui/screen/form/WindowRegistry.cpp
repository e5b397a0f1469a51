/*
 * Keeps the loaded windows in a function-local list, refusing duplicates on Add. When Remove
 * empties the list, it queues a check on the application object. That check runs the WhenEmpty
 * action only if the list is still empty once the current event is done.
 */
#include "ui/screen/form/WindowRegistry.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace brawl {
namespace {

std::vector<const Form*>& Loaded()
{
    static std::vector<const Form*> forms;
    return forms;
}

std::function<void()>& EmptyAction()
{
    static std::function<void()> action;
    return action;
}

}  // namespace

void WindowRegistry::Add(const Form& form)
{
    auto& forms = Loaded();
    if (std::find(forms.begin(), forms.end(), &form) == forms.end())
        forms.push_back(&form);
}

void WindowRegistry::Remove(const Form& form)
{
    auto& forms = Loaded();
    const auto found = std::find(forms.begin(), forms.end(), &form);
    if (found == forms.end())
        return;
    forms.erase(found);
    // Without an application object nothing is queued, and the action never runs.
    if (!forms.empty() || QCoreApplication::instance() == nullptr)
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            // Checked again when the queued call runs: a window loaded in the meantime cancels the
            // action, and an unset action is skipped.
            if (Loaded().empty() && EmptyAction())
                EmptyAction()();
        },
        Qt::QueuedConnection);
}

int WindowRegistry::Count()
{
    return static_cast<int>(Loaded().size());
}

void WindowRegistry::WhenEmpty(std::function<void()> action)
{
    EmptyAction() = std::move(action);
}

}  // namespace brawl
