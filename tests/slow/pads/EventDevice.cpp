// A gamepad's event device for machines that cannot make one (no /dev/uinput): a FUSE file
// system with one file, event0, that answers as the kernel's event device of an Xbox 360 pad
// (its xpad driver) does: the ioctls SDL asks it (identity, name, the buttons and axes it has,
// their ranges and present state), and reads of whole input events, each reader of the file
// with its own copy of the input, as the kernel gives it. A reader that polls the file sleeps
// until input comes. The input comes from the standard input, one command a line:
//   press BUTTON   presses and releases BUTTON: south east west north start back leftshoulder
//                  rightshoulder left right up down (the d-pad)
//   stick AXIS V   pushes the left stick along x or y to V, then lets it go
// SDL takes the file as a pad when it is named in SDL_JOYSTICK_DEVICE. The file system is
// unmounted when the program gets SIGTERM or SIGINT.
// Usage: brawl_event_device MOUNT_FOLDER
#define FUSE_USE_VERSION 35
#include <fuse.h>

#include <linux/input.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr std::string_view FileName = "event0";
constexpr const char* PadName = "Microsoft X-Box 360 pad";
constexpr input_id Identity{BUS_USB, 0x045e, 0x028e, 0x0114};

// The pad's buttons, in the kernel's codes, and what a test calls them.
// clang-format off
const std::map<std::string, std::uint16_t> Buttons{
    {"south", BTN_A}, {"east", BTN_B}, {"west", BTN_X}, {"north", BTN_Y},
    {"leftshoulder", BTN_TL}, {"rightshoulder", BTN_TR}, {"back", BTN_SELECT},
    {"start", BTN_START}, {"guide", BTN_MODE}, {"leftstick", BTN_THUMBL},
    {"rightstick", BTN_THUMBR},
};
// The d-pad is a hat: a direction is an axis and its end.
struct Direction { std::uint16_t axis; int value; };
const std::map<std::string, Direction> DPad{
    {"left", {ABS_HAT0X, -1}}, {"right", {ABS_HAT0X, 1}},
    {"up", {ABS_HAT0Y, -1}},   {"down", {ABS_HAT0Y, 1}},
};
// Each axis with its range, as xpad gives them.
struct Axis { std::uint16_t code; int minimum; int maximum; int fuzz; int flat; };
constexpr std::array<Axis, 8> Axes{{
    {ABS_X, -32768, 32767, 16, 128}, {ABS_Y, -32768, 32767, 16, 128},
    {ABS_Z, 0, 255, 0, 0},           {ABS_RX, -32768, 32767, 16, 128},
    {ABS_RY, -32768, 32767, 16, 128}, {ABS_RZ, 0, 255, 0, 0},
    {ABS_HAT0X, -1, 1, 0, 0},         {ABS_HAT0Y, -1, 1, 0, 0},
}};
// clang-format on

// One open file: the input not yet read, and the poll waiting for input.
struct Reader {
    std::deque<input_event> input;
    fuse_pollhandle* poll = nullptr;
};

std::mutex mutex;
std::map<std::uint64_t, Reader> readers;
std::uint64_t nextReader = 1;
std::map<std::uint16_t, int> held;    // buttons held down
std::map<std::uint16_t, int> values;  // axes' present values

void SetBit(void* bits, std::size_t size, unsigned bit)
{
    if (bit / CHAR_BIT < size)
        static_cast<unsigned char*>(bits)[bit / CHAR_BIT] |=
            static_cast<unsigned char>(1U << (bit % CHAR_BIT));
}

// Hands every reader the events `changes` (type, code, value), then a report's end.
void Send(const std::vector<input_event>& changes)
{
    timeval now{};
    gettimeofday(&now, nullptr);
    std::vector<input_event> events = changes;
    events.push_back({{}, EV_SYN, SYN_REPORT, 0});
    const std::lock_guard lock(mutex);
    for (input_event& event : events) {
        event.time = now;
        if (event.type == EV_KEY)
            held[event.code] = event.value;
        else if (event.type == EV_ABS)
            values[event.code] = event.value;
    }
    for (auto& [id, reader] : readers) {
        reader.input.insert(reader.input.end(), events.begin(), events.end());
        if (reader.poll != nullptr) {
            fuse_notify_poll(reader.poll);
            fuse_pollhandle_destroy(reader.poll);
            reader.poll = nullptr;
        }
    }
}

input_event Change(std::uint16_t type, std::uint16_t code, int value)
{
    return {{}, type, code, value};
}

void Run(const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    std::string name;
    words >> command >> name;
    if (command == "press" && Buttons.contains(name)) {
        Send({Change(EV_KEY, Buttons.at(name), 1)});
        Send({Change(EV_KEY, Buttons.at(name), 0)});
    } else if (command == "press" && DPad.contains(name)) {
        Send({Change(EV_ABS, DPad.at(name).axis, DPad.at(name).value)});
        Send({Change(EV_ABS, DPad.at(name).axis, 0)});
    } else if (int value = 0;
               command == "stick" && (name == "x" || name == "y") && (words >> value)) {
        const std::uint16_t axis = name == "x" ? ABS_X : ABS_Y;
        Send({Change(EV_ABS, axis, value)});
        Send({Change(EV_ABS, axis, 0)});
    } else {
        std::fprintf(stderr, "event device: cannot do \"%s\"\n", line.c_str());
    }
}

bool IsFile(const char* path)
{
    return path[0] == '/' && std::string_view(path + 1) == FileName;
}

int GetAttributes(const char* path, struct stat* attributes, fuse_file_info*)
{
    *attributes = {};
    if (std::string_view(path) == "/") {
        attributes->st_mode = S_IFDIR | 0755;
        attributes->st_nlink = 2;
    } else if (IsFile(path)) {
        attributes->st_mode = S_IFREG | 0666;
        attributes->st_nlink = 1;
    } else {
        return -ENOENT;
    }
    return 0;
}

int ReadFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
               fuse_readdir_flags)
{
    if (std::string_view(path) != "/")
        return -ENOENT;
    fill(buffer, ".", nullptr, 0, {});
    fill(buffer, "..", nullptr, 0, {});
    fill(buffer, std::string(FileName).c_str(), nullptr, 0, {});
    return 0;
}

int Open(const char* path, fuse_file_info* file)
{
    if (!IsFile(path))
        return -ENOENT;
    const std::lock_guard lock(mutex);
    file->fh = nextReader++;
    file->direct_io = 1;
    file->nonseekable = 1;
    readers[file->fh] = {};
    return 0;
}

int Release(const char*, fuse_file_info* file)
{
    const std::lock_guard lock(mutex);
    if (const auto reader = readers.find(file->fh); reader != readers.end()) {
        if (reader->second.poll != nullptr)
            fuse_pollhandle_destroy(reader->second.poll);
        readers.erase(reader);
    }
    return 0;
}

// Whole events only, as many as fit; none waiting: EAGAIN, as for a reader that does not block
// (every reader here is one).
int Read(const char*, char* buffer, size_t size, off_t, fuse_file_info* file)
{
    const std::lock_guard lock(mutex);
    Reader& reader = readers[file->fh];
    if (reader.input.empty())
        return -EAGAIN;
    std::size_t count = std::min(size / sizeof(input_event), reader.input.size());
    if (count == 0)
        return -EINVAL;
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(buffer + i * sizeof(input_event), &reader.input.front(), sizeof(input_event));
        reader.input.pop_front();
    }
    return static_cast<int>(count * sizeof(input_event));
}

int Poll(const char*, fuse_file_info* file, fuse_pollhandle* handle, unsigned* events)
{
    const std::lock_guard lock(mutex);
    Reader& reader = readers[file->fh];
    if (handle != nullptr) {
        if (reader.poll != nullptr)
            fuse_pollhandle_destroy(reader.poll);
        reader.poll = handle;
    }
    *events = reader.input.empty() ? 0 : POLLIN | POLLRDNORM;
    return 0;
}

// The event device's ioctls that SDL asks; any other is not one of its (ENOTTY).
int Control(const char*, unsigned int command, void*, fuse_file_info*, unsigned int, void* data)
{
    const std::size_t size = _IOC_SIZE(command);
    if (_IOC_TYPE(command) != 'E' || _IOC_DIR(command) != _IOC_READ)
        return -ENOTTY;
    const unsigned number = _IOC_NR(command);
    const std::lock_guard lock(mutex);
    if (command == EVIOCGVERSION) {
        const int version = EV_VERSION;
        std::memcpy(data, &version, sizeof version);
        return 0;
    }
    if (command == EVIOCGID) {
        std::memcpy(data, &Identity, sizeof Identity);
        return 0;
    }
    if (number >= _IOC_NR(EVIOCGABS(0)) && number < _IOC_NR(EVIOCGABS(ABS_CNT)) &&
        size == sizeof(input_absinfo)) {
        const auto code = static_cast<std::uint16_t>(number - _IOC_NR(EVIOCGABS(0)));
        const auto axis = std::ranges::find(Axes, code, &Axis::code);
        if (axis == Axes.end())
            return -EINVAL;
        const input_absinfo info{values[code], axis->minimum, axis->maximum,
                                 axis->fuzz,   axis->flat,    0};
        std::memcpy(data, &info, sizeof info);
        return 0;
    }
    std::memset(data, 0, size);
    if (number == _IOC_NR(EVIOCGNAME(0))) {
        std::strncpy(static_cast<char*>(data), PadName, size);
        return static_cast<int>(std::min(size, std::strlen(PadName) + 1));
    }
    if (number == _IOC_NR(EVIOCGPHYS(0)) || number == _IOC_NR(EVIOCGUNIQ(0)))
        return -ENOENT;
    if (number == _IOC_NR(EVIOCGPROP(0)))
        return static_cast<int>(size);
    if (number == _IOC_NR(EVIOCGKEY(0))) {
        for (const auto& [code, down] : held) {
            if (down != 0)
                SetBit(data, size, code);
        }
        return static_cast<int>(size);
    }
    if (number >= _IOC_NR(EVIOCGBIT(0, 0)) && number < _IOC_NR(EVIOCGBIT(EV_CNT, 0))) {
        const unsigned type = number - _IOC_NR(EVIOCGBIT(0, 0));
        if (type == 0) {
            for (const unsigned present : {EV_SYN, EV_KEY, EV_ABS})
                SetBit(data, size, present);
        } else if (type == EV_KEY) {
            for (const auto& [name, code] : Buttons)
                SetBit(data, size, code);
        } else if (type == EV_ABS) {
            for (const Axis& axis : Axes)
                SetBit(data, size, axis.code);
        }
        return static_cast<int>(size);
    }
    return -ENOTTY;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MOUNT_FOLDER\n", argv[0]);
        return 2;
    }
    for (const Axis& axis : Axes)
        values[axis.code] = 0;
    fuse_operations operations{};
    operations.getattr = GetAttributes;
    operations.readdir = ReadFolder;
    operations.open = Open;
    operations.release = Release;
    operations.read = Read;
    operations.poll = Poll;
    operations.ioctl = Control;
    // The commands' thread takes no ending signal: the file system's loop, which ends on one,
    // must be the thread that gets it.
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    // The commands are read from the descriptor, not through the C library's standard input,
    // whose lock a read waiting here would hold while the program ends.
    std::thread commands([] {
        std::string pending;
        std::array<char, 512> buffer{};
        for (ssize_t got; (got = read(STDIN_FILENO, buffer.data(), buffer.size())) > 0;) {
            pending.append(buffer.data(), static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                Run(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
    });
    commands.detach();
    pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
    // In the foreground, one request at a time; the commands' thread shares the state under
    // the mutex.
    std::array<char*, 4> arguments{argv[0], const_cast<char*>("-f"), const_cast<char*>("-s"),
                                   argv[1]};
    return fuse_main(static_cast<int>(arguments.size()), arguments.data(), &operations, nullptr);
}
