// The least a Qt Widgets program does to show a window: the baseline for Trackloom's start.
// It leaves its event loop as soon as the loop runs after show(). With --label the window is
// one line of text, so that the start of the font system is part of the baseline too.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <memory>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool withText = argc > 1 && QByteArray(argv[1]) == "--label";
    const std::unique_ptr<QWidget> window =
        withText ? std::make_unique<QLabel>(QStringLiteral("Select track to edit -"))
                 : std::make_unique<QWidget>();
    window->resize(625, 449);
    window->show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}
