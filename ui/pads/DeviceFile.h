#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace brawl {

// Tells when one pad has input: it opens the pad's device file (an event device, or a raw HID
// device that SDL reads some pads through) for reading, and the event loop sleeps until the
// kernel has something new for it. Every reader of such a file gets its own copy of the input,
// so what this object reads is let go: SDL reads its own copy.
class DeviceFile : public QObject {
    Q_OBJECT
public:
    // Watches the device file at `path` and calls `input` (from the event loop) after each batch
    // of input it finds there, and once more when the file fails (the pad was unplugged), after
    // which it watches no more. When the file cannot be opened, it never calls (see Watching).
    DeviceFile(const char* path, std::function<void()> input);
    ~DeviceFile() override;

    // Whether the file is open and watched: false once it failed.
    bool Watching() const;

private:
    void Drain();

    int fd_ = -1;
    std::function<void()> input_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace brawl
