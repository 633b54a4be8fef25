#pragma once

#include "base/time.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace duskhold::bench {

/// Another program, watched from outside. It is ended with this object.
class Process {
public:
    /// `environment` holds entries such as "DISPLAY=:1". Throws when the program cannot be started.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// What it has written to standard output, waiting that long for it to write anything. Throws when it has ended.
    std::string read(Millis patience);

    pid_t id() const { return id_; }

private:
    std::string name_;
    pid_t id_ = 0;
    int output_ = -1;
};

/// Of all its threads together.
Millis processorTime(pid_t process);

/// The most memory that it has held so far.
double peakMegabytes(pid_t process);

} // namespace duskhold::bench
