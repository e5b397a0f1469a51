#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace brawl::bench {

// A program started by the benchmark, ended (SIGTERM, then reaped) when this goes out of
// scope. It inherits the benchmark's environment, standard output and standard error, or
// writes its standard error to a file of the benchmark's choosing.
class Process {
public:
    // Starts `argv[0]` with `argv`; with an `errorLog`, its standard error goes to that file,
    // made afresh. Throws std::runtime_error when it cannot be started.
    explicit Process(const std::vector<std::string>& argv, const std::string& errorLog = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The peak resident set size so far (VmHWM), in KiB; 0 when it cannot be read.
    long PeakResidentKiB() const;
    // False once the program has ended by itself.
    bool Running();

private:
    pid_t pid_ = 0;
    bool reaped_ = false;
};

}  // namespace brawl::bench
