#include "ui/pads/DeviceMonitor.h"

#include <QSocketNotifier>

#include <libudev.h>

#include <string_view>
#include <utility>

namespace brawl {

namespace {

// The property udev's input rules give every joystick and gamepad.
constexpr const char* JoystickProperty = "ID_INPUT_JOYSTICK";

}  // namespace

DeviceMonitor::DeviceMonitor(std::function<void(bool joystick)> changed)
    : changed_(std::move(changed))
{
    udev_ = udev_new();
    if (udev_ == nullptr)
        return;
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ == nullptr)
        return;
    // Pads show as input devices; SDL reads some of them (PlayStation, Switch, Steam) as raw
    // HID devices instead, which come with an input device too.
    udev_monitor_filter_add_match_subsystem_devtype(monitor_, "input", nullptr);
    udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr);
    if (udev_monitor_enable_receiving(monitor_) < 0)
        return;
    notifier_ = new QSocketNotifier(udev_monitor_get_fd(monitor_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &DeviceMonitor::Drain);
}

DeviceMonitor::~DeviceMonitor()
{
    delete notifier_;
    if (monitor_ != nullptr)
        udev_monitor_unref(monitor_);
    if (udev_ != nullptr)
        udev_unref(udev_);
}

bool DeviceMonitor::JoystickPresent() const
{
    if (udev_ == nullptr)
        return false;
    udev_enumerate* enumerate = udev_enumerate_new(udev_);
    if (enumerate == nullptr)
        return false;
    udev_enumerate_add_match_subsystem(enumerate, "input");
    udev_enumerate_add_match_property(enumerate, JoystickProperty, "1");
    const bool found = udev_enumerate_scan_devices(enumerate) >= 0 &&
                       udev_enumerate_get_list_entry(enumerate) != nullptr;
    udev_enumerate_unref(enumerate);
    return found;
}

void DeviceMonitor::Drain()
{
    // The monitor's socket does not block: each announcement is read and let go.
    bool joystick = false;
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        const char* value = udev_device_get_property_value(device, JoystickProperty);
        joystick = joystick || (value != nullptr && std::string_view(value) == "1");
        udev_device_unref(device);
    }
    changed_(joystick);
}

}  // namespace brawl
