#include "ui/pads/DeviceMonitor.h"

#include <QSocketNotifier>

#include <libudev.h>

#include <utility>

namespace brawl {

DeviceMonitor::DeviceMonitor(std::function<void()> changed)
    : changed_(std::move(changed))
{
    udev_ = udev_new();
    if (udev_ == nullptr)
        return;
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ == nullptr)
        return;
    // Pads show as input devices; SDL reads some of them (PlayStation, Switch, Steam) as raw
    // HID devices instead.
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

void DeviceMonitor::Drain()
{
    // The monitor's socket does not block: each announcement is read and let go.
    while (udev_device* device = udev_monitor_receive_device(monitor_))
        udev_device_unref(device);
    changed_();
}

}  // namespace brawl
