#include "ui/pads/DeviceFile.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace brawl {

DeviceFile::DeviceFile(const char* path, std::function<void()> input)
    : input_(std::move(input))
{
    fd_ = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &DeviceFile::Drain);
}

DeviceFile::~DeviceFile()
{
    notifier_.reset();
    if (fd_ >= 0)
        close(fd_);
}

bool DeviceFile::Watching() const
{
    return notifier_ != nullptr && notifier_->isEnabled();
}

void DeviceFile::Drain()
{
    // Events come in whole records (24 bytes for an event device, one report for a raw HID
    // device); a read never returns part of one, so the buffer takes several of either.
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = read(fd_, buffer.data(), buffer.size());
        if (got > 0)
            continue;
        if (got < 0 && errno == EINTR)
            continue;
        // Nothing more to read (EAGAIN), or the file has gone (ENODEV: unplugged). A file that
        // has gone would stay readable for ever, so it is no longer watched.
        if (got == 0 || errno != EAGAIN)
            notifier_->setEnabled(false);
        break;
    }
    input_();
}

}  // namespace brawl
