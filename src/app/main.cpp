#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "command_line.h"
#include "desktop.h"
#include "fixed_size_windows.h"
#include "language.h"
#include "navigator.h"
#include "start_watch.h"

namespace {

std::optional<std::string> FromEnvironment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// While the toolkit seeks a window system, its messages are held back: where it
// finds none, its advice to reinstall the program would mislead, and the player
// reads one line instead; where it finds one, they are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;
std::string noDesktopLine;
std::vector<std::string> arguments;

[[noreturn]] void EndWith(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The toolkit would wait for ever on a thread it could not start (the
    // accessibility bridge's, under a memory limit).
    if (text.contains(QLatin1String("Thread creation error")))
        EndWith(crumbleton::NoThreadLine(text.section('(', 1).section(')', 0, 0).toStdString()));
    // Any fatal message ends the program once the handler returns, and the
    // toolkit's abort would leave a core dump: one line instead, and status 1.
    if (type == QtFatalMsg) {
        if (text.contains(QLatin1String("platform plugin"))) {
            // A plugin found but not loaded under a memory limit: the limit is why.
            const bool found =
                std::any_of(heldMessages.begin(), heldMessages.end(), [](const HeldMessage& m) {
                    return m.text.contains(QLatin1String("even though it was found"));
                });
            if (const auto line =
                    crumbleton::MemoryLimitLine("the window system's plugin could not be loaded");
                found && line)
                EndWith(*line);
            EndWith(noDesktopLine);
        }
        EndWith(crumbleton::StartFailureLine(arguments, FromEnvironment, "could not be opened",
                                             text.toStdString()));
    }
    const auto copy = [](const char* s) { return std::string(s != nullptr ? s : ""); };
    heldMessages.push_back(
        {type, copy(context.file), copy(context.function), copy(context.category), context.line, text});
}

void PassOnHeldMessages(QtMessageHandler handler) {
    for (const HeldMessage& m : heldMessages) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
        handler(m.type, context, m.text);
    }
    heldMessages.clear();
}

// Prints what a launch that does not start has to say. A usage or version that
// could not be written (a full disk, a closed pipe) is a failure, not a success.
int Finish(const crumbleton::Launch& launch) {
    std::fputs(launch.output.c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "crumbleton: could not write to standard output: %s\n", std::strerror(errno));
        return EXIT_FAILURE;
    }
    if (!launch.error.empty())
        std::fprintf(stderr, launch.error.ends_with('\n') ? "%s" : "%s\n", launch.error.c_str());
    return launch.status;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv, argv + argc);
    const crumbleton::Launch launch = crumbleton::CheckLaunch(args, FromEnvironment, CRUMBLETON_VERSION);
    if (!launch.start) return Finish(launch);

    arguments = args;
    noDesktopLine = crumbleton::NoDesktopLine(args, FromEnvironment);
    crumbleton::StartWatch watch(args, FromEnvironment);
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileStarting);
    QApplication app(argc, argv);
    if (const std::optional<std::string> refusal = crumbleton::StartRefusal(args, FromEnvironment))
        EndWith(*refusal);

    QApplication::setApplicationName("Crumbleton");
    QApplication::setWindowIcon(QIcon(":/pictures/app_icon.svg"));
    // Wayland desktops find the entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName("org.crumbleton.crumbleton");
    crumbleton::InstallFontSubstitutes();
    crumbleton::InstallDesktopLanguage(app);

    const crumbleton::FixedSizeWindows fixedSizeWindows;
    crumbleton::Navigator navigator;
    navigator.Show(crumbleton::Screen::Start);
    // Fatal messages of the window system come while the first window opens too.
    watch.untilShown([previous] {
        qInstallMessageHandler(previous);
        PassOnHeldMessages(previous);
    });
    return QApplication::exec();
}
