#include "window_fixture.h"

#include <QDir>
#include <QFile>

namespace trackloom {

void WindowTest::SetUp() {
    ASSERT_TRUE(root.isValid());
    window = std::make_unique<frmMain>(state, fileSystem, dialogs, settings);
    ui = WindowControls(*window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

QString WindowTest::makeFolder(const QString& name) {
    const QString folder = root.filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

QString WindowTest::makeTrack(const QString& name, const QByteArray& inf) {
    const QString folder = makeFolder(name);
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".inf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(inf), inf.size());
    return folder;
}

void WindowTest::pick(const QString& folder) {
    ui.fbMain->selectedItem = folder;
    window->loadTrack(folder);
}

void WindowTest::pickTrackWith(const QByteArray& lines) {
    pick(makeTrack(QStringLiteral("Track%1").arg(++tracksMade_), lines));
}

QWidget* WindowTest::widget(const char* name) const {
    auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace trackloom
