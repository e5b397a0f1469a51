#pragma once

#include <functional>

namespace brawl {

class Form;

// The windows of the program that are loaded. The program ends when, after an event has been
// handled, none is loaded: when the last one unloads, a check is queued behind the current
// event, and if the registry is still empty then (no handler loaded another window in the
// meantime), the action set with WhenEmpty runs.
class WindowRegistry {
public:
    static void Add(const Form& form);
    static void Remove(const Form& form);
    static int Count();
    // The action run once the registry has stayed empty to the end of an event (the program's
    // application object quits). None is set by default.
    static void WhenEmpty(std::function<void()> action);
};

}  // namespace brawl
