// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include "rows_equal_table.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

namespace trackloom {

// The tester is a child of the model, so it is deleted with the model. Nothing else keeps the
// pointer.
void watchModel(QAbstractItemModel& model) {
    new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                 &model);
}

// The window is built over the fixture's own state and fakes, and its controls are found at once.
// The model is watched before any row changes. The window is then shown and awaited, so simulated
// clicks and keys reach a mapped window.
void WindowTest::SetUp() {
    ASSERT_TRUE(root.isValid());
    window = std::make_unique<frmMain>(state, fileSystem, dialogs, settings);
    ui = WindowControls(*window);
    watchModel(*ui.attributeRows);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

// mkpath also makes missing parent folders, and it succeeds when the folder already exists.
QString WindowTest::makeFolder(const QString& name) {
    const QString folder = root.filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

// For the name "Track1" this writes root/Track1/Track1.inf. A failed open or short write records a
// failure but still returns the folder.
QString WindowTest::makeTrack(const QString& name, const QByteArray& inf) {
    const QString folder = makeFolder(name);
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".inf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(inf), inf.size());
    return folder;
}

// Sets the browser's selection directly and then loads, so no list events or clicks take part.
void WindowTest::pick(const QString& folder) {
    ui.fbMain->selectedItem = folder;
    window->loadTrack(folder);
}

// The counter is increased first, so the first call makes Track1 and the second Track2. Each call
// gets a fresh folder.
void WindowTest::pickTrackWith(const QByteArray& lines) {
    pick(makeTrack(QStringLiteral("Track%1").arg(++tracksMade_), lines));
}

// Points the browser at root so its entries are listed. The argument must equal exactly one
// entry's text, or the test stops. The click lands at the centre of that entry, in viewport
// coordinates.
void WindowTest::userPicks(const QString& folder) {
    ui.fbMain->setPath(root.path());
    QListWidget* list = ui.fbMain->objDir;
    const auto items = list->findItems(folder, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << folder.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

// Moving the caret to the end without selecting means the letter is appended: an author "Ann"
// becomes "Annx".
std::string WindowTest::editAuthor() {
    ui.txtAuthor->setFocus();
    ui.txtAuthor->end(false);
    QTest::keyClicks(ui.txtAuthor, QStringLiteral("x"));
    return value("name");
}

QByteArray WindowTest::fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QWidget* WindowTest::widget(const char* name) const {
    auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

::testing::AssertionResult WindowTest::rowsEqualTable() const {
    // The view's count is checked first. A mismatch means the view was not told of a row change,
    // even if the rows themselves match the entries in state.
    const auto& rows = ui.attributeRows->rows();
    if (ui.listviewAttr->model()->rowCount() != static_cast<int>(rows.size())) {
        return ::testing::AssertionFailure()
               << "the view counts " << ui.listviewAttr->model()->rowCount() << " of "
               << rows.size() << " rows";
    }
    return trackloom::rowsEqualTable(rows, state.infEntries);
}

} // namespace trackloom
