// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>

// Ends the event loop once the watched window has been painted for the first time: the whole
// window is drawn in that one pass, so the program quits with its window on the screen. Just
// before it quits it prints the moment the paint pass was over (CLOCK_MONOTONIC, in nanoseconds)
// on a line of its own, so that a parent can tell the start from the shut-down. Gives up with
// exit code 1 when no paint comes within ten seconds.
class QuitAfterFirstPaint : public QObject {
  public:
    explicit QuitAfterFirstPaint(QObject* window) {
        window->installEventFilter(this);
        QTimer::singleShot(10'000, this, [] { QCoreApplication::exit(1); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL +
                                          static_cast<long long>(now.tv_nsec));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool painted_ = false;
};
