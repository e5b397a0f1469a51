#pragma once

#include "ui/screen/form/Form.h"

#include <QPointer>

#include <type_traits>
#include <utility>

// The one instance of each window class. A window is built on first use and lives until it is
// unloaded; the next request after that builds it afresh, so its Form_Load runs again.
namespace brawl::FormInstances {

template <class T>
QPointer<T>& Slot()
{
    static_assert(std::is_base_of_v<Form, T>, "windows derive from Form");
    static QPointer<T> instance;
    return instance;
}

// The loaded instance of window class T, or null.
template <class T>
T* Loaded()
{
    T* form = Slot<T>();
    return form != nullptr && form->IsLoaded() ? form : nullptr;
}

// The loaded instance of T, built and loaded (Form_Load run) first if there is none. It is
// not shown.
template <class T>
T& Load()
{
    T* form = Loaded<T>();
    if (form == nullptr) {
        form = new T;
        Slot<T>() = form;
    }
    form->Load();
    return *form;
}

// Loads T if needed, shows it and brings it to the front (modeless, no owner).
template <class T>
T& Show()
{
    T& form = Load<T>();
    form.Show();
    return form;
}

// Shows the loaded instance of T, or first builds one from `arguments` (a window made for one
// purpose, as a side of a network game) and loads it.
template <class T, class... Arguments>
T& Open(Arguments&&... arguments)
{
    T* form = Loaded<T>();
    if (form == nullptr) {
        form = new T(std::forward<Arguments>(arguments)...);
        Slot<T>() = form;
    }
    form->Load();
    form->Show();
    return *form;
}

}  // namespace brawl::FormInstances
