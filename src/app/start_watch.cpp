#include "start_watch.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace crumbleton {

namespace {

// The scale factors refused on the command line stop here too: beyond ten the
// windows' pictures take gigabytes.
constexpr qreal kLargestRatio = 10;

[[noreturn]] void EndWith(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

std::string MemoryLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
    return " (ulimit -v " + std::to_string(limit.rlim_cur / 1024) + ")";
}

// Sees the first window on view.
class FirstExpose : public QObject {
public:
    explicit FirstExpose(std::function<void()> seen) : seen_(std::move(seen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && seen_) {
            if (auto* window = qobject_cast<QWindow*>(watched); window != nullptr && window->isExposed())
                std::exchange(seen_, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> seen_;
};

}  // namespace

StartWatch::StartWatch(const std::vector<std::string>& args, const Environment& environment) {
    const std::string line = StartFailureLine(
        args, environment, "opened no window in " + std::to_string(kFirstWindowWait.count()) + " seconds");
    try {
        thread_ = std::thread([this, line] {
            std::unique_lock lock(mutex_);
            if (!changed_.wait_for(lock, kFirstWindowWait, [this] { return over_; })) EndWith(line);
        });
    } catch (const std::system_error& error) {
        EndWith(NoThreadLine(error.code().message()));
    }
}

std::optional<std::string> MemoryLimitLine(const std::string& what) {
    const std::string limit = MemoryLimit();
    if (limit.empty()) return std::nullopt;
    return "crumbleton: too little memory to start" + limit + ": " + what;
}

std::string NoThreadLine(const std::string& reason) {
    return "crumbleton: too little memory to start" + MemoryLimit() + ": the system refused a new thread (" +
           reason + ")";
}

StartWatch::~StartWatch() { stop(); }

void StartWatch::stop() {
    {
        const std::lock_guard lock(mutex_);
        over_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void StartWatch::untilShown(std::function<void()> done) {
    auto* filter = new FirstExpose([this, done = std::move(done)] {
        stop();
        if (done) done();
    });
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

std::optional<std::string> StartRefusal(const std::vector<std::string>& args,
                                        const Environment& environment) {
    if (QGuiApplication::primaryScreen() == nullptr)
        return StartFailureLine(args, environment, "shows no screen to open the windows on");
    qreal ratio = 0;
    for (const QScreen* screen : QGuiApplication::screens())
        ratio = std::max(ratio, screen->devicePixelRatio());
    // The toolkit's own rounding of a ratio of exactly ten is no reason to refuse.
    if (ratio <= kLargestRatio * 1.001) return std::nullopt;
    const auto set = [&](const char* name) -> std::string {
        const std::optional<std::string> value = environment(name);
        if (!value || value->find_first_not_of(" \t") == std::string::npos) return {};
        return std::string(name) + "=" + value->substr(0, 40) + (value->size() > 40 ? "..." : "");
    };
    std::string source = set("QT_FONT_DPI");
    if (source.empty()) source = "the desktop's dots per inch (the X resource Xft.dpi or the screen's)";
    if (const std::string factor = set("QT_SCALE_FACTOR"); !factor.empty()) source += " with " + factor;
    return "crumbleton: " + source + " would draw the windows " + std::to_string(std::lround(ratio)) +
           " times their size, more than the 10 the game can draw: lower it";
}

}  // namespace crumbleton
