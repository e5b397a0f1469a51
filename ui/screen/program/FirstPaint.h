#pragma once

#include <QObject>

#include <functional>

namespace brawl {

// Start-up work that the first window's first pixels do not need, put off until they are on
// the screen: Then runs it once the program's first window has painted for the first time and
// that paint has gone to the window system (on the next turn of the event loop after it).
// Work given after that first paint runs on the next turn of the event loop.
class FirstPaint : public QObject {
public:
    // Needs the application object; `work` runs on its thread, at most once.
    static void Then(std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstPaint(std::function<void()> work);
    void Run();

    std::function<void()> work_;
};

}  // namespace brawl
