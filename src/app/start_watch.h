#pragma once
// The program's start, watched: it ends in the start menu on view or in one line
// on standard error and status 1, never in a hang, a crash or a core dump.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "command_line.h"

namespace crumbleton {

// How long the window system may take to show the first window.
inline constexpr std::chrono::seconds kFirstWindowWait{10};

class StartWatch {
public:
    // Starts watching; where not even the watch's thread can be started, says so and
    // ends the program (the toolkit would wait for ever on a thread of its own).
    StartWatch(const std::vector<std::string>& args, const Environment& environment);
    ~StartWatch();
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

    // Ends the watch once a window is on view, and calls `done` then; if none is
    // in time, says so and ends the program. Needs the application object.
    void untilShown(std::function<void()> done);

private:
    void stop();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool over_ = false;
    std::thread thread_;
};

// The line for a start that a memory limit (ulimit -v) cut short where `what`
// failed, or nothing where no limit is set.
std::optional<std::string> MemoryLimitLine(const std::string& what);
// The one line for a start that the system refused a thread: a memory limit, named
// where one is set, leaves too little.
std::string NoThreadLine(const std::string& reason);

// Where the toolkit has started on something the game cannot use: no screen at
// all, or one whose pixels per point would draw the windows more than ten times
// their laid-out size. The one line to print, or nullopt. Needs the application.
std::optional<std::string> StartRefusal(const std::vector<std::string>& args, const Environment& environment);

}  // namespace crumbleton
