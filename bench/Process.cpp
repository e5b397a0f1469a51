/*
 * Starts a program through posix_spawnp, which searches PATH, and ends it with SIGTERM and waitpid
 * on destruction. Running polls without blocking and records a reap, so the destructor skips a pid
 * already collected.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

extern char** environ;

namespace brawl::bench {

Process::Process(const std::vector<std::string>& argv, const std::string& errorLog)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // The argument list must end in a null pointer; its pointers point into argv's strings, which
    // outlive the spawn call.
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errorLog.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failed = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + argv.front());
}

Process::~Process()
{
    if (reaped_)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

long Process::PeakResidentKiB() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            long kib = 0;
            // A status line reads like "VmHWM: 1234 kB", so the number read is already in KiB.
            status >> kib;
            return kib;
        }
    }
    return 0;
}

bool Process::Running()
{
    if (!reaped_ && waitpid(pid_, nullptr, WNOHANG) == pid_)
        reaped_ = true;
    return !reaped_;
}

}  // namespace brawl::bench
