// SPDX-License-Identifier: GPL-3.0-or-later
#include "attribute_list_model.h"
#include "inf_entry.h"
#include "shown_text.h"
#include "track_state.h"
#include "window_fixture.h"

#include <QScrollBar>

namespace trackloom {
namespace {

// Every signal a view hears from the model, as one line each.
class ModelLog {
  public:
    // Each connection uses the model as its context object, so it lasts as long as the model, not
    // the log; a log must not be destroyed while its model can still emit.
    explicit ModelLog(AttributeListModel& model) {
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                         [this] { lines << QStringLiteral("reset"); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) {
                             lines << QStringLiteral("inserted %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             lines << QStringLiteral("removed %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             // Logs the first and last cell as row,column pairs, so a change to
                             // the value cell of row 1 reads changed 1,1-1,1.
                             lines << QStringLiteral("changed %1,%2-%3,%4")
                                          .arg(from.row())
                                          .arg(from.column())
                                          .arg(to.row())
                                          .arg(to.column());
                         });
    }
    QStringList lines;
};

// Returns the display text of one cell, as a view would ask for it.
QString shown(const AttributeListModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

TEST(AttributeListModel, EachRowOperationTellsTheViewExactlyWhatChanged) {
    AttributeListModel model;
    watchModel(model);
    ModelLog log(model);
    AttributeList& list = model;

    // Repeated keys and case variants each get a row of their own, so the three inserts land at 0,
    // 1 and 2.
    list.addRow("NAME", "NAME");
    list.addRow("name", "name");
    list.addRow("NAME", "NAME");
    // Matches only the exact-case key, so row 0 changes in column 1, not row 1, whose key is name.
    list.setRowValue("NAME", "'Toy'");
    // Positions count from 1: position 2 changes row 1, and position 4 in the next line, past the
    // three rows, emits nothing.
    list.setRowValueAt(2, "lower");
    list.setRowValueAt(4, "beyond the end");
    // Changing the shown label emits a change in column 0 only.
    list.setRowText("name", "FARCLIP");
    // Changing the key emits nothing, yet the next call now finds row 1 by FARCLIP.
    list.setRowKey("name", "FARCLIP");
    list.setRowValue("FARCLIP", "500");
    // A missing key emits nothing, for setting and removing alike.
    list.setRowValue("missing", "x");
    // Removes the first NAME at row 0, leaving the second NAME as row 1 with an empty value.
    list.removeRow("NAME");
    list.removeRow("missing");

    EXPECT_EQ(log.lines, QStringList({"inserted 0-0", "inserted 1-1", "inserted 2-2",
                                      "changed 0,1-0,1", "changed 1,1-1,1", "changed 1,0-1,0",
                                      "changed 1,1-1,1", "removed 0-0"}));
    const std::vector<AttributeRow> expected = {{"FARCLIP", "FARCLIP", "500"},
                                                {"NAME", "NAME", ""}};
    EXPECT_EQ(model.rows(), expected);

    // Clearing emits one reset rather than a removal.
    list.clearRows();
    EXPECT_EQ(log.lines.back(), QStringLiteral("reset"));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(AttributeListModel, ShowsTheBytesInTheFilesCodePage) {
    AttributeListModel model;
    watchModel(model);
    AttributeList& list = model;
    // The expected strings below show byte 0xC9 read as É and byte 0x80 read as the euro sign.
    list.addRow("CAF\xc9", "CAF\xc9");
    list.setRowValueAt(1, "\x80 5");
    EXPECT_EQ(shown(model, 0, AttributeListModel::LabelColumn), QStringLiteral("CAF\u00c9"));
    EXPECT_EQ(shown(model, 0, AttributeListModel::ValueColumn), QStringLiteral("\u20ac 5"));
}

TEST(AttributeListModel, AHugeValueShowsCutWhileTheRowKeepsItWhole) {
    AttributeListModel model;
    watchModel(model);
    AttributeList& list = model;
    const std::string huge(longestShownText + 1, 'v');
    list.addRow("BIG", "BIG");
    list.setRowValueAt(1, huge);
    list.addRow("FITS", "FITS");
    // The second value is exactly longestShownText long and must show whole.
    list.setRowValueAt(2, huge.substr(1));

    const QString shownHuge = shown(model, 0, AttributeListModel::ValueColumn);
    // A cut value keeps longestShownText characters and adds an ellipsis, so here the shown text
    // is as long as the stored one.
    EXPECT_EQ(shownHuge.size(), static_cast<qsizetype>(longestShownText) + 1);
    EXPECT_TRUE(shownHuge.endsWith(QChar(0x2026)));
    // The row keeps every byte; only the shown text is cut.
    EXPECT_EQ(model.rows()[0].value, huge);
    EXPECT_EQ(shown(model, 1, AttributeListModel::ValueColumn),
              QString::fromStdString(huge.substr(1)));
}

using AttributeListPageTest = WindowTest;

TEST_F(AttributeListPageTest, ANewTracksListStartsAtItsFirstRow) {
    QByteArray lines;
    // 300 rows are enough to make the list scroll.
    for (int i = 0; i < 300; ++i) {
        lines += "LABEL" + QByteArray::number(i) + " " + QByteArray::number(i) + "\r\n";
    }
    pickTrackWith(lines);
    window->selFrame(3);
    QScrollBar* scroll = ui.listviewAttr->verticalScrollBar();
    ui.listviewAttr->scrollToBottom();
    // Lets the view apply the scroll before the bar is read.
    QApplication::processEvents();
    ASSERT_GT(scroll->value(), 0);

    // Picking a track again must bring the list back to its top.
    pickTrackWith(lines);
    QApplication::processEvents();
    EXPECT_EQ(scroll->value(), 0);
}

TEST_F(AttributeListPageTest, RefillResetsTheViewOnceWithoutRowByRowSignals) {
    QByteArray lines;
    // 100000 rows make any row-by-row signalling show up in the log.
    for (int i = 0; i < 100000; ++i) {
        lines += "LABEL" + QByteArray::number(i) + " " + QByteArray::number(i) + "\r\n";
    }
    // Attached before the pick so that the whole refill is logged.
    ModelLog log(*ui.attributeRows);
    pickTrackWith(lines);
    EXPECT_EQ(log.lines, QStringList({"reset"}));
    ASSERT_EQ(ui.listviewAttr->model()->rowCount(), 100000);
    EXPECT_EQ(shown(*ui.attributeRows, 99999, 1), QStringLiteral("99999"));

    // A single edit on the big list touches one cell or adds one row, nothing more.
    log.lines.clear();
    // The lower-case label finds the row LABEL99999, so only its value cell changes; the new label
    // then adds one row at the end and sets its value.
    state.setValue("label99999", "changed");
    state.setValue("extra", "1");
    EXPECT_EQ(log.lines, QStringList({"changed 99999,1-99999,1", "inserted 100000-100000",
                                      "changed 100000,1-100000,1"}));
    // The added row's label is shown upper-cased.
    EXPECT_EQ(shown(*ui.attributeRows, 100000, 0), QStringLiteral("EXTRA"));
}

TEST_F(AttributeListPageTest, RowsFollowTheTableWithRepeatedAndCaseDifferingLabels) {
    // Repeated and case-differing labels check that the rows still equal the table after each edit
    // below.
    pickTrackWith("NAME 'a'\r\nname 'b'\r\nNAME 'c'\r\nFOG 1\r\n");
    ASSERT_TRUE(rowsEqualTable());

    state.setValue("name", "'new'");
    EXPECT_TRUE(rowsEqualTable());
    state.renameLabel("Name", "title");
    EXPECT_TRUE(rowsEqualTable());
    state.renameLabel("name", "other");
    EXPECT_TRUE(rowsEqualTable());
    state.deleteLabel("NAME");
    EXPECT_TRUE(rowsEqualTable());
    state.deleteLabel("fog");
    EXPECT_TRUE(rowsEqualTable());
    state.setValue("fog", "");
    EXPECT_TRUE(rowsEqualTable());
    // A full refill must give the same rows too.
    window->fillFields();
    EXPECT_TRUE(rowsEqualTable());
}

TEST_F(AttributeListPageTest, TheViewShowsTheRowsInTheirOrder) {
    // The rows keep the file's order, not a sorted order.
    pickTrackWith("ZETA 1\r\nALPHA 2\r\n");
    window->selFrame(3);
    const QAbstractItemModel* shownModel = ui.listviewAttr->model();
    ASSERT_EQ(shownModel->rowCount(), 2);
    EXPECT_EQ(shownModel->index(0, 0).data().toString(), QStringLiteral("ZETA"));
    EXPECT_EQ(shownModel->index(1, 0).data().toString(), QStringLiteral("ALPHA"));
    EXPECT_EQ(shownModel->index(1, 1).data().toString(), QStringLiteral("2"));
    EXPECT_TRUE(ui.listviewAttr->visualRect(shownModel->index(1, 0)).top() >
                ui.listviewAttr->visualRect(shownModel->index(0, 0)).top());
}

} // namespace
} // namespace trackloom
