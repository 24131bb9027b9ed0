#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace crumbleton {

namespace {

// Below a tenth the windows are specks; above ten the toolkit renders pictures
// and windows at sizes that take gigabytes, and at 0 or less it cannot draw.
constexpr double kSmallestScale = 0.1;
constexpr double kLargestScale = 10;

constexpr std::string_view kUsage =
    "Usage: crumbleton [--help | --version]\n"
    "Keep one ball in play with two paddles and knock out a wall of bricks.\n"
    "\n"
    "Keys in the game: Left and Right steer both paddles, Space serves the ball.\n"
    "Alt+F opens the File menu: Reset, Menu and Exit.\n"
    "Alt+V opens the View menu, whose commands have keys of their own:\n"
    "  Pause                 P or Pause; Space plays on\n"
    "  Full Screen           F11; Esc leaves it\n"
    "  Brick Strength Marks  B\n"
    "  Sound                 S: the sound effects, on at every start\n"
    "  Audio Guidance        G: a tone follows the ball, left or right as it is from\n"
    "                        the paddles, higher as it nears them, a chord once a\n"
    "                        paddle is under it; on at start where a screen reader runs\n"
    "  Game Speed            D steps through 100 %, 75 % and 50 %; 100 % at every start\n"
    "\n"
    "Sound plays through PulseAudio or PipeWire; without a sound server the game is silent.\n"
    "The game opens its windows on the desktop (X11 or Wayland).\n"
    "QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, where set, must lie between 0.1 and 10.\n"
    "More in the manual: man 6 crumbleton\n";

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A number as the toolkit reads these variables, or nullopt.
std::optional<double> Number(std::string_view text) {
    text = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool InRange(double factor) { return factor >= kSmallestScale && factor <= kLargestScale; }

// A value as a refusal quotes it: whole where short, else its start, so that a
// long list cannot fill the terminal.
std::string Quoted(std::string_view value) {
    constexpr std::size_t kLongest = 40;
    if (value.size() <= kLongest) return std::string(value);
    return std::string(value.substr(0, kLongest)) + "...";
}

std::string Refusal(std::string_view name, std::string_view value, std::string_view why) {
    return "crumbleton: " + std::string(name) + "=" + Quoted(value) + " " + std::string(why);
}

// The toolkit's own options, which it takes off the command line itself; those of
// the first list take the next argument as their value.
constexpr std::string_view kToolkitOptionsWithValue[] = {"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "geometry",
                                                         "qwindowtitle",
                                                         "title",
                                                         "qwindowicon",
                                                         "icon",
                                                         "display",
                                                         "name",
                                                         "style",
                                                         "stylesheet",
                                                         "session",
                                                         "visual",
                                                         "ncols",
                                                         "cmap",
                                                         "fn",
                                                         "font",
                                                         "bg",
                                                         "background",
                                                         "fg",
                                                         "foreground",
                                                         "btn",
                                                         "button",
                                                         "im",
                                                         "inputstyle",
                                                         "qmljsdebugger",
                                                         "screen"};
constexpr std::string_view kToolkitSwitches[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qwindowalwaysontop", "nokeyboard"};

// `arg` without its one or two leading dashes, or empty where it has none.
std::string_view OptionName(std::string_view arg) {
    if (!arg.starts_with('-')) return {};
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg;
}

// The toolkit option `name` is, where it is one, and whether it takes a value.
std::optional<bool> ToolkitOption(std::string_view name) {
    for (std::string_view o : kToolkitOptionsWithValue)
        if (name == o) return true;
    for (std::string_view o : kToolkitSwitches)
        if (name == o) return false;
    // "-style=Fusion": the value in the same argument.
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos)
        if (ToolkitOption(name.substr(0, equals)) == true) return false;
    return std::nullopt;
}

// The first argument that is neither the program's nor the toolkit's, or nullopt.
std::optional<std::string> UnknownArgument(const std::vector<std::string>& args) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::optional<bool> takesValue = ToolkitOption(OptionName(args[i]));
        if (!takesValue) return args[i];
        if (*takesValue) ++i;
    }
    return std::nullopt;
}

// The value the command line gives the toolkit option `name`, or nullopt.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::string_view name) {
    std::optional<std::string> value;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view option = OptionName(args[i]);
        if (option == name && i + 1 < args.size())
            value = args[++i];
        else if (option.starts_with(name) && option.substr(name.size()).starts_with('='))
            value = std::string(option.substr(name.size() + 1));
    }
    return value;
}

// The factors of QT_SCREEN_SCALE_FACTORS: "1.5;2" or "NAME=1.5;NAME=2".
std::optional<std::vector<double>> ScreenFactors(std::string_view text) {
    std::vector<double> factors;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(';'), text.size());
        std::string_view entry = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (entry.empty()) continue;
        if (const std::size_t equals = entry.rfind('='); equals != std::string_view::npos)
            entry.remove_prefix(equals + 1);
        const std::optional<double> factor = Number(entry);
        if (!factor) return std::nullopt;
        factors.push_back(*factor);
    }
    return factors;
}

std::optional<std::string> Set(const Environment& environment, std::string_view name) {
    std::optional<std::string> value = environment(name);
    // An empty value is the usual way to clear a variable for one run.
    if (value && Trimmed(*value).empty()) return std::nullopt;
    return value;
}

// The refusal of a scale factor the game cannot be drawn at, or nothing.
std::optional<std::string> ScaleRefusal(const Environment& environment) {
    constexpr std::string_view kRange = "a number from 0.1 to 10";
    const std::optional<std::string> global = Set(environment, "QT_SCALE_FACTOR");
    double globalFactor = 1;
    if (global) {
        const std::optional<double> factor = Number(*global);
        if (!factor || !InRange(*factor))
            return Refusal(
                "QT_SCALE_FACTOR", *global,
                "is not a scale factor the game can use: set " + std::string(kRange) + ", or unset it");
        globalFactor = *factor;
    }
    const std::optional<std::string> screens = Set(environment, "QT_SCREEN_SCALE_FACTORS");
    if (!screens) return std::nullopt;
    const auto factors = ScreenFactors(*screens);
    if (!factors || !std::all_of(factors->begin(), factors->end(), InRange))
        return Refusal("QT_SCREEN_SCALE_FACTORS", *screens,
                       "is not a list of scale factors the game can use: give each screen " +
                           std::string(kRange) + " (as 1.5;2 or NAME=1.5), or unset it");
    // The toolkit multiplies the two.
    if (!std::all_of(factors->begin(), factors->end(), [&](double f) { return InRange(f * globalFactor); }))
        return Refusal("QT_SCREEN_SCALE_FACTORS", *screens,
                       "times QT_SCALE_FACTOR=" + global.value_or("1") +
                           " is not a scale factor the game can use: together " +
                           "they must lie between 0.1 and 10");
    return std::nullopt;
}

}  // namespace

Launch CheckLaunch(const std::vector<std::string>& args, const Environment& environment,
                   std::string_view version) {
    // Asked for anywhere on the line, the texts come first: they need no desktop.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") return {false, 0, std::string(kUsage), {}};
        if (args[i] == "--version") return {false, 0, "crumbleton " + std::string(version) + "\n", {}};
    }
    if (const std::optional<std::string> unknown = UnknownArgument(args)) {
        const std::string what = unknown->starts_with('-') ? "unknown option" : "unexpected argument";
        return {
            false, 2, {}, "crumbleton: " + what + " \"" + Quoted(*unknown) + "\"\n" + std::string(kUsage)};
    }
    if (std::optional<std::string> refusal = ScaleRefusal(environment)) return {false, 1, {}, *refusal};
    return {};
}

std::string StartFailureLine(const std::vector<std::string>& args, const Environment& environment,
                             std::string_view what, std::string_view reason) {
    const std::string needs = "the game needs a desktop session (X11 or Wayland) to open its windows";
    std::string why;
    if (!reason.empty()) {
        // The toolkit's own words, first line only and cut short.
        const std::string_view first = Trimmed(reason.substr(0, reason.find('\n')));
        why = " (" + Quoted(first) + ")";
    }
    const std::string tail = std::string(what) + why + "; " + needs;
    // The toolkit's own option chooses the window system before the environment does.
    if (const auto platform = OptionValue(args, "platform"))
        return "crumbleton: the window system \"" + Quoted(*platform) + "\" " + tail;
    // Empty, the variable is as good as unset; blank, the toolkit seeks a window system of that name.
    if (const auto platform = environment("QT_QPA_PLATFORM"); platform && !platform->empty())
        return "crumbleton: the window system QT_QPA_PLATFORM=\"" + Quoted(*platform) + "\" " + tail;
    std::string names;
    if (const auto display = OptionValue(args, "display")) {
        names = "-display " + Quoted(*display);
    } else {
        for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
            if (const auto value = Set(environment, name))
                names += (names.empty() ? "" : ", ") + std::string(name) + "=" + Quoted(*value);
    }
    if (names.empty())
        return "crumbleton: no desktop session found (DISPLAY and WAYLAND_DISPLAY are unset); " + needs;
    return "crumbleton: the desktop session (" + names + ") " + tail;
}

std::string NoDesktopLine(const std::vector<std::string>& args, const Environment& environment) {
    return StartFailureLine(args, environment, "could not be opened");
}

}  // namespace crumbleton
