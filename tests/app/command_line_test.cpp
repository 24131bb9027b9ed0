// What the command line and the environment decide before the toolkit starts.

#include "command_line.h"

#include <gtest/gtest.h>

#include <map>

namespace crumbleton {
namespace {

// The lambda owns a moved copy of the map, so it outlives the argument. A missing name gives
// nullopt, while a name set to "" gives an empty string, which lets the cases tell empty from
// unset.
Environment With(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
        const auto found = variables.find(std::string(name));
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

// Help and version never start the game, exit with 0, write only to output, and ignore a scale
// factor that would otherwise be refused.
TEST(CommandLineTest, HelpAndVersionNeedNothingElse) {
    // A scale factor that would be refused does not stand in the way of either.
    const Environment bad = With({{"QT_SCALE_FACTOR", "0"}});
    for (const char* option : {"--help", "-h"}) {
        const Launch help = CheckLaunch({"crumbleton", option}, bad, "1.2.3");
        EXPECT_FALSE(help.start) << option;
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_TRUE(help.output.starts_with("Usage: crumbleton [--help | --version]\n")) << help.output;
        EXPECT_NE(help.output.find("man 6 crumbleton"), std::string::npos);
        EXPECT_NE(help.output.find("Space"), std::string::npos);
        EXPECT_TRUE(help.error.empty());
    }
    // --version is still found after a toolkit option and its value, and its output is exact.
    const Launch version = CheckLaunch({"crumbleton", "-style", "Fusion", "--version"}, bad, "1.2.3");
    EXPECT_FALSE(version.start);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "crumbleton 1.2.3\n");
    EXPECT_TRUE(version.error.empty());
}

// A refused factor gives status 1 and a single error line that names the variable and quotes the
// range.
TEST(CommandLineTest, ScaleFactorsOutsideATenthToTenAreRefused) {
    struct Case {
        const char* global;   // QT_SCALE_FACTOR, or null for unset
        const char* screens;  // QT_SCREEN_SCALE_FACTORS, or null
        bool starts;
        const char* named;  // the variable the refusal names
    };
    // Both bounds are inclusive: 0.1 and 10 start, while 0.09 and 10.5 are refused. Spaces around
    // a number pass, but commas, suffixes, nan, inf and out-of-range exponents are refused. Screen
    // entries may be bare or name=value, joined by ';' with a trailing ';' allowed. The products
    // 2*4 = 8 passes, 4*4 = 16 and 0.5*0.1 = 0.05 are refused and named as the screen variable,
    // and a global value bad on its own is named first.
    const Case cases[] = {
        {nullptr, nullptr, true, ""},
        {"1", nullptr, true, ""},
        {"0.1", nullptr, true, ""},
        {"10", nullptr, true, ""},
        {" 1.5 ", nullptr, true, ""},
        {"", nullptr, true, ""},  // empty: as if unset
        {"0", nullptr, false, "QT_SCALE_FACTOR"},
        {"-1", nullptr, false, "QT_SCALE_FACTOR"},
        {"0.09", nullptr, false, "QT_SCALE_FACTOR"},
        {"10.5", nullptr, false, "QT_SCALE_FACTOR"},
        {"1000", nullptr, false, "QT_SCALE_FACTOR"},
        {"abc", nullptr, false, "QT_SCALE_FACTOR"},
        {"1,5", nullptr, false, "QT_SCALE_FACTOR"},
        {"2x", nullptr, false, "QT_SCALE_FACTOR"},
        {"nan", nullptr, false, "QT_SCALE_FACTOR"},
        {"inf", nullptr, false, "QT_SCALE_FACTOR"},
        {"1e400", nullptr, false, "QT_SCALE_FACTOR"},
        {nullptr, "2", true, ""},
        {nullptr, "1;2", true, ""},
        {nullptr, "HDMI-1=1.5;eDP-1=2;", true, ""},
        {nullptr, "1;0", false, "QT_SCREEN_SCALE_FACTORS"},
        {nullptr, "eDP-1=1000", false, "QT_SCREEN_SCALE_FACTORS"},
        {nullptr, "eDP-1=", false, "QT_SCREEN_SCALE_FACTORS"},
        {nullptr, "big", false, "QT_SCREEN_SCALE_FACTORS"},
        // The toolkit multiplies them.
        {"2", "4", true, ""},
        {"4", "4", false, "QT_SCREEN_SCALE_FACTORS"},
        {"0.5", "0.1", false, "QT_SCREEN_SCALE_FACTORS"},
        {"0", "1", false, "QT_SCALE_FACTOR"},
    };
    // Only the variables a case sets go into the map, so null leaves them unset.
    for (const Case& c : cases) {
        std::map<std::string, std::string> variables;
        if (c.global) variables["QT_SCALE_FACTOR"] = c.global;
        if (c.screens) variables["QT_SCREEN_SCALE_FACTORS"] = c.screens;
        const Launch launch = CheckLaunch({"crumbleton"}, With(variables), "1.0.0");
        const std::string label = std::string("QT_SCALE_FACTOR=") + (c.global ? c.global : "(unset)") +
                                  " QT_SCREEN_SCALE_FACTORS=" + (c.screens ? c.screens : "(unset)");
        EXPECT_EQ(launch.start, c.starts) << label;
        // Output stays empty in every case; a refusal goes to error.
        EXPECT_TRUE(launch.output.empty()) << label;
        if (c.starts) {
            EXPECT_TRUE(launch.error.empty()) << label << ": " << launch.error;
            continue;
        }
        EXPECT_EQ(launch.status, 1) << label;
        EXPECT_TRUE(launch.error.starts_with(std::string("crumbleton: ") + c.named + "=")) << launch.error;
        EXPECT_NE(launch.error.find("0.1"), std::string::npos) << launch.error;
        EXPECT_NE(launch.error.find("10"), std::string::npos) << launch.error;
        EXPECT_EQ(launch.error.find('\n'), std::string::npos) << launch.error;
    }
}

// Toolkit options, with or without their values, start the game; anything else is a usage error
// with status 2.
TEST(CommandLineTest, TheToolkitsOwnOptionsStartAndAnythingElseIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        const char* refused;  // the argument the usage error names, or null to start
    };
    // -qwindowtitle takes --bogus as its value. The near miss -stylo is refused, -reverse takes no
    // value so "=1" is refused, and a 5000-character argument must be quoted short.
    const Case cases[] = {
        {{"crumbleton", "-style", "Fusion", "-platform", "xcb"}, nullptr},
        {{"crumbleton", "--style=Fusion", "-reverse", "-display", ":1"}, nullptr},
        // A toolkit option's value is never taken for an option of its own.
        {{"crumbleton", "-qwindowtitle", "--bogus"}, nullptr},
        {{"crumbleton", "--bogus"}, "--bogus"},
        {{"crumbleton", "-x"}, "-x"},
        {{"crumbleton", "stray"}, "stray"},
        {{"crumbleton", "-style", "Fusion", "-stylo"}, "-stylo"},
        {{"crumbleton", "-reverse=1"}, "-reverse=1"},
        {{"crumbleton", std::string(5000, 'a')}, "aaaa"},
    };
    for (const Case& c : cases) {
        const Launch launch = CheckLaunch(c.args, With({}), "1.0.0");
        const std::string label = c.args.back();
        EXPECT_EQ(launch.start, c.refused == nullptr) << label;
        EXPECT_TRUE(launch.output.empty()) << label;
        if (c.refused == nullptr) {
            EXPECT_TRUE(launch.error.empty()) << launch.error;
            continue;
        }
        EXPECT_EQ(launch.status, 2) << label;
        // Only the first line must name the argument; the usage text follows after a newline.
        const std::string first = launch.error.substr(0, launch.error.find('\n'));
        EXPECT_TRUE(first.starts_with("crumbleton: ")) << first;
        EXPECT_NE(first.find(c.refused), std::string::npos) << first;
        EXPECT_LT(first.size(), 100u) << "the argument is quoted short";
        EXPECT_NE(launch.error.find("\nUsage: crumbleton [--help | --version]\n"), std::string::npos);
    }
}

TEST(CommandLineTest, NoDesktopLineSaysWhatWasTried) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> variables;
        const char* mentions;
    };
    // An empty DISPLAY counts as unset. When both displays are set, Wayland is listed first.
    // QT_QPA_PLATFORM is quoted as given, and a platform or display named on the command line
    // outranks the environment, in both "-platform vnc" and "--platform=vnc" forms.
    const Case cases[] = {
        {{"crumbleton"}, {}, "DISPLAY and WAYLAND_DISPLAY are unset"},
        {{"crumbleton"}, {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, "DISPLAY and WAYLAND_DISPLAY are unset"},
        {{"crumbleton"}, {{"DISPLAY", ":77"}}, "session (DISPLAY=:77) could not be opened"},
        {{"crumbleton"},
         {{"DISPLAY", ":77"}, {"WAYLAND_DISPLAY", "wayland-1"}},
         "session (WAYLAND_DISPLAY=wayland-1, DISPLAY=:77)"},
        {{"crumbleton"}, {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, "QT_QPA_PLATFORM=\"wayland\""},
        // Blank is not empty: the toolkit seeks a window system named " ".
        {{"crumbleton"}, {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", " "}}, "QT_QPA_PLATFORM=\" \""},
        {{"crumbleton", "-platform", "vnc"}, {{"QT_QPA_PLATFORM", "xcb"}}, "\"vnc\""},
        {{"crumbleton", "--platform=vnc"}, {}, "\"vnc\""},
        // The display asked for on the command line, not the environment's.
        {{"crumbleton", "-display", ":99"}, {{"DISPLAY", ":0"}}, "(-display :99)"},
    };
    for (const Case& c : cases) {
        const std::string line = NoDesktopLine(c.args, With(c.variables));
        EXPECT_TRUE(line.starts_with("crumbleton: ")) << line;
        EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
        EXPECT_NE(line.find("desktop session (X11 or Wayland)"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

// Only the first line of the toolkit's message is kept, and long values are shortened, so the
// whole report fits on one line under 250 characters.
TEST(CommandLineTest, StartFailuresQuoteTheToolkitAndTheValuesShort) {
    const std::string line =
        StartFailureLine({"crumbleton"}, With({{"QT_QPA_PLATFORM", std::string(300, 'p')}}),
                         "could not be opened", "EGL error\nat line 2 " + std::string(300, 'x'));
    EXPECT_NE(line.find("(EGL error)"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LT(line.size(), 250u) << line;
}

}  // namespace
}  // namespace crumbleton
