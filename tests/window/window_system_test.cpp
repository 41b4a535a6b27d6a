// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

#include <gtest/gtest.h>
#include <map>

namespace trackloom {
namespace {

// name gives the test its name; environment answers variable lookups; arguments follow the program
// name; named is the expected result.
struct Start {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    bool named;
};

// Prints only the name, so gtest shows the case name in failures instead of the struct's bytes.
void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class WindowSystemTest : public ::testing::TestWithParam<Start> {};

// Without any of these Qt aborts; with one of them it is left to start.
TEST_P(WindowSystemTest, IsNamedByTheEnvironmentOrQtsOptions) {
    const Start& start = GetParam();
    // The program name comes first, as argv[0] does, so options are never at index 0.
    std::vector<std::string> arguments{"trackloom"};
    arguments.insert(arguments.end(), start.arguments.begin(), start.arguments.end());
    // A variable absent from the map reads as an empty string, the same as one set to empty.
    // "Nothing" and "EmptyVariables" both expect false.
    const auto variable = [&](const char* name) {
        const auto found = start.environment.find(name);
        return found == start.environment.end() ? std::string() : found->second;
    };
    EXPECT_EQ(windowSystemNamed(arguments, variable), start.named);
}

// PlatformOptionWithoutValue shows that "-platform" counts only with a value after it.
// PlatformAsTheFolder shows that a word without dashes is not an option. The last lambda names
// each test after Start::name.
INSTANTIATE_TEST_SUITE_P(
    Starts, WindowSystemTest,
    ::testing::Values(
        Start{"Nothing", {}, {}, false},
        Start{"EmptyVariables", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
        Start{"AFolderOnly", {}, {"/tmp"}, false}, Start{"X", {{"DISPLAY", ":0"}}, {}, true},
        Start{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        Start{"PlatformVariable", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        Start{"PlatformOption", {}, {"-platform", "offscreen"}, true},
        Start{"PlatformOptionTwoDashes", {}, {"/tmp", "--platform", "offscreen"}, true},
        Start{"DisplayOption", {}, {"-display", ":1"}, true},
        Start{"PlatformOptionWithoutValue", {}, {"-platform"}, false},
        Start{"PlatformAsTheFolder", {}, {"/tmp", "platform"}, false}),
    [](const ::testing::TestParamInfo<Start>& shown) { return std::string(shown.param.name); });

} // namespace
} // namespace trackloom
