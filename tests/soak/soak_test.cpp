// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_fixture.h"
#include "soak_user.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <deque>
#include <iostream>
#include <sstream>

namespace trackloom {
namespace {

// The run's length: a number of steps and a wall-clock cap, whichever ends it first. The
// sanitizer build sets smaller figures through the test's environment.
constexpr int defaultSteps = 5000;
constexpr int defaultSeconds = 60;
constexpr std::uint32_t defaultSeed = 20240611;
constexpr std::size_t stepsRecalled = 12;

int fromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int given = qEnvironmentVariableIntValue(name, &ok);
    return ok ? given : fallback;
}

std::uint32_t runSeed() {
    bool ok = false;
    const uint given = qEnvironmentVariable("TRACKLOOM_SOAK_SEED").toUInt(&ok);
    return ok ? given : defaultSeed;
}

// The offscreen platform says at every pop-up menu that it cannot raise a window or grab the
// keyboard; thousands of such lines would bury a failure's own report. Everything else passes.
class QuietPopups {
  public:
    QuietPopups() : previous_(qInstallMessageHandler(&QuietPopups::handle)) {}
    ~QuietPopups() { qInstallMessageHandler(previous_); }
    QuietPopups(const QuietPopups&) = delete;
    QuietPopups& operator=(const QuietPopups&) = delete;

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QLatin1String("This plugin does not support"))) {
            return;
        }
        qt_message_output(type, context, text);
    }

    QtMessageHandler previous_;
};

// Where a failure happened and how to see it again.
class RunLog {
  public:
    explicit RunLog(std::uint32_t seed) : seed_(seed) {}

    void record(int step, const std::string& said) {
        recent_.push_back("  step " + std::to_string(step) + ": " + said);
        if (recent_.size() > stepsRecalled) {
            recent_.pop_front();
        }
    }

    std::string at(int step) const {
        std::ostringstream out;
        out << "seed " << seed_ << ", step " << step << " (rerun with TRACKLOOM_SOAK_SEED=" << seed_
            << " TRACKLOOM_SOAK_STEPS=" << step + 1
            << " TRACKLOOM_SOAK_SECONDS=100000); the last steps:\n";
        for (const std::string& line : recent_) {
            out << line << "\n";
        }
        return out.str();
    }

  private:
    std::uint32_t seed_;
    std::deque<std::string> recent_;
};

TEST_F(SoakTest, ThousandsOfUserStepsKeepTheListTheTableAndTheDiskInStep) {
    const std::uint32_t seed = runSeed();
    const int steps = fromEnvironment("TRACKLOOM_SOAK_STEPS", defaultSteps);
    const qint64 capMs = 1000LL * fromEnvironment("TRACKLOOM_SOAK_SECONDS", defaultSeconds);
    ASSERT_TRUE(disk().matchesDisk());

    const QuietPopups quiet;
    SoakUser user(*this, seed);
    RunLog log(seed);
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    for (; done < steps && clock.elapsed() < capMs; ++done) {
        const bool loadedBefore = trackLoaded();
        const auto tableBefore = trackState().infEntries;
        std::string said;
        const ::testing::AssertionResult outcome = user.step(said);
        log.record(done, said);
        ASSERT_TRUE(outcome) << log.at(done);
        ASSERT_TRUE(windowIsConsistent()) << log.at(done);
        ASSERT_TRUE(disk().matchesDisk()) << log.at(done);
        // With no track loaded the controls are off: nothing the user does reaches the table.
        if (!loadedBefore && !trackLoaded() && user.lastKind() != SoakUser::Kind::Restart) {
            ASSERT_EQ(trackState().infEntries, tableBefore) << log.at(done);
        }
    }

    std::cout << "[ soak     ] " << done << " steps in "
              << static_cast<double>(clock.elapsed()) / 1000.0 << " s, seed " << seed << ": "
              << user.savesWritten << " saves (" << user.renames << " with a rename), "
              << user.refusals << " names refused, " << user.taken[SoakUser::Kind::Restart]
              << " restarts, " << user.taken[SoakUser::Kind::Pick] << " picks, "
              << user.taken[SoakUser::Kind::Menu] << " menu edits; unsaved edits answered "
              << user.answers[Dialogs::SaveAnswer::Save] << " Save, "
              << user.answers[Dialogs::SaveAnswer::Discard] << " Discard, "
              << user.answers[Dialogs::SaveAnswer::Cancel] << " Cancel\n";
    // A run long enough to matter must have reached every kind of save.
    if (done >= 500) {
        EXPECT_GT(user.renames, 0);
        EXPECT_GT(user.refusals, 0);
        EXPECT_GT(user.savesWritten, user.renames);
        EXPECT_GT(user.taken[SoakUser::Kind::Restart], 0);
    }
}

} // namespace
} // namespace trackloom
