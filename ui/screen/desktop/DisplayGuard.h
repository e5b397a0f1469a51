#pragma once

#include <string>

namespace brawl {

// Guards the start of the application object, which opens the display: the toolkit's messages
// are held back meanwhile, and should no display open at all (the toolkit would abort the
// process with advice to reinstall it), the guard prints one line of its own, naming the
// displays it was given, and ends the process with status 1. When the guard goes, the messages
// it held come out as they came. One guard at a time.
class DisplayGuard {
public:
    // `program` names the command in the line printed.
    explicit DisplayGuard(const std::string& program);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The line for a session that offers no display at all (neither DISPLAY nor
    // WAYLAND_DISPLAY set), where the program does not try.
    static std::string NoDisplayLine(const std::string& program);
};

}  // namespace brawl
