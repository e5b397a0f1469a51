#pragma once

#include <QObject>

#include <functional>

struct udev;
struct udev_monitor;
class QSocketNotifier;

namespace brawl {

// Tells when an input device is added to or removed from the system, through udev's monitor:
// the program sleeps until the kernel's device manager announces one, and no timer polls for
// devices. Where udev cannot be reached (a container without it) it never tells.
class DeviceMonitor : public QObject {
    Q_OBJECT
public:
    // Calls `changed` (from the event loop) after each batch of device announcements, with
    // whether one of them was of a joystick (a pad).
    explicit DeviceMonitor(std::function<void(bool joystick)> changed);
    ~DeviceMonitor() override;

    // Whether udev knows of a joystick connected now.
    bool JoystickPresent() const;

private:
    void Drain();

    std::function<void(bool joystick)> changed_;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;  // a child of this object
};

}  // namespace brawl
