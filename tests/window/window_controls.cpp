// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_controls.h"

#include <gtest/gtest.h>

namespace trackloom {

namespace {

// Looks up a control of the given type by object name anywhere under the window. A missing
// control, or one of another type, records a non-fatal test failure and returns null, so the test
// goes on and fails later where the control is used.
template <typename Control> Control* find(const QObject& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << "the window has no " << name.toStdString();
    return found;
}

} // namespace

// attributeRows reads listviewAttr, so it must stay declared after listviewAttr in the struct.
// Members are built in declaration order, not in the order of this list. If the list's model is
// not an AttributeListModel, attributeRows is null.
WindowControls::WindowControls(const frmMain& window)
    : fbMain(find<folderBox>(window, QStringLiteral("fbMain"))),
      Label3(find<QLabel>(window, QStringLiteral("Label3"))),
      pages(find<QStackedWidget>(window, QStringLiteral("frames"))),
      txtName(find<QLineEdit>(window, QStringLiteral("txtName"))),
      txtAuthor(find<QLineEdit>(window, QStringLiteral("txtAuthor"))),
      txtFolder(find<QLineEdit>(window, QStringLiteral("txtFolder"))),
      picFogColor(find<ColourSwatch>(window, QStringLiteral("picFogColor"))),
      Command1(find<QPushButton>(window, QStringLiteral("Command1"))),
      listviewAttr(find<QTreeView>(window, QStringLiteral("listviewAttr"))),
      attributeRows(qobject_cast<AttributeListModel*>(listviewAttr->model())),
      ctxListView(find<AttributeMenu>(window, QStringLiteral("ctxListView"))),
      listMouse(find<AttributeListMouse>(window, QStringLiteral("listviewAttrMouse"))),
      cmdSave(find<QPushButton>(window, QStringLiteral("cmdSave"))),
      cmdUpdate(find<QPushButton>(window, QStringLiteral("cmdUpdate"))),
      cmdAbout(find<QPushButton>(window, QStringLiteral("cmdAbout"))),
      cmdExit(find<QPushButton>(window, QStringLiteral("cmdExit"))) {
    // Indexed controls are named like "optFrames(0)" and "frames(0)". With pageCount pages, the
    // indexes run from 0 to pageCount - 1, and each array slot i holds the control with index i.
    for (std::size_t i = 0; i < pageCount; ++i) {
        optFrames[i] = find<QPushButton>(window, QStringLiteral("optFrames(%1)").arg(i));
        frames[i] = find<QFrame>(window, QStringLiteral("frames(%1)").arg(i));
    }
    // The array sizes come from the header's lists, so the names looked up here run from
    // "editSld(0)" to "editSld(n-1)".
    for (std::size_t i = 0; i < editSld.size(); ++i) {
        editSld[i] = find<QSlider>(window, QStringLiteral("editSld(%1)").arg(i));
    }
    for (std::size_t i = 0; i < editNumeric.size(); ++i) {
        editNumeric[i] = find<QLineEdit>(window, QStringLiteral("editNumeric(%1)").arg(i));
    }
}

} // namespace trackloom
