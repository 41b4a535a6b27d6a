// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "attribute_list_model.h"
#include "attribute_list_mouse.h"
#include "attribute_menu.h"
#include "colour_swatch.h"
#include "folder_box.h"
#include "frm_main.h"
#include "page_controls.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeView>
#include <array>

namespace trackloom {

// The window's controls, found by their object names as a user's tools would find them.
struct WindowControls {
    // With every pointer null, WindowTest can hold one before the window exists and assign a
    // filled one in SetUp.
    WindowControls() = default;
    explicit WindowControls(const frmMain& window);

    folderBox* fbMain = nullptr;
    QLabel* Label3 = nullptr;
    // One button and one frame for each page. Slot i holds the control whose object name ends in
    // "(i)".
    std::array<QPushButton*, pageCount> optFrames{};
    QStackedWidget* pages = nullptr;
    std::array<QFrame*, pageCount> frames{};
    QLineEdit* txtName = nullptr;
    QLineEdit* txtAuthor = nullptr;
    QLineEdit* txtFolder = nullptr;
    // One slot for each entry of sliderControls and numberBoxControls, so adding an entry there
    // adds a control to look up.
    std::array<QSlider*, sliderControls.size()> editSld{};
    std::array<QLineEdit*, numberBoxControls.size()> editNumeric{};
    ColourSwatch* picFogColor = nullptr;
    QPushButton* Command1 = nullptr;
    QTreeView* listviewAttr = nullptr;
    // The model behind listviewAttr, or null when the view's model is of another type. It must
    // follow listviewAttr, whose value its initializer reads.
    AttributeListModel* attributeRows = nullptr;
    AttributeMenu* ctxListView = nullptr;
    AttributeListMouse* listMouse = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdExit = nullptr;
};

} // namespace trackloom
