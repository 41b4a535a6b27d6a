// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_controls.h"

#include <QObject>
#include <QString>
#include <array>

class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace trackloom {

class ColourSwatch;
class Dialogs;
class TableHistory;
class TrackState;

// The controls of the Name, Light and Fog pages that show the table, as the layout made them.
struct PageControls {
    QLineEdit* txtName = nullptr;   // Name: the part of NAME before " by "
    QLineEdit* txtAuthor = nullptr; // Author: the part of NAME after " by "
    QLineEdit* txtFolder = nullptr; // Folder: the track folder's name, read by a save
    // editSld(i): the slider of sliderControls[i]
    std::array<QSlider*, sliderControls.size()> editSld{};
    // editNumeric(i): the number box of numberBoxControls[i]
    std::array<QLineEdit*, numberBoxControls.size()> editNumeric{};
    ColourSwatch* picFogColor = nullptr; // the fog colour
    QPushButton* Command1 = nullptr;     // "Select...": picks the fog colour
};

// The Name, Light and Fog pages as views of the attribute table: the fill copies the table into
// them, and every user edit goes into the table at once. The table holds bytes; the boxes show
// them in the description file's code page.
class FieldBindings : public QObject {
    Q_OBJECT

  public:
    // Every edit is a step of `history`; `window` is the parent of the colour dialog.
    FieldBindings(TrackState& state, TableHistory& history, Dialogs& dialogs,
                  const PageControls& controls, QWidget& window);

    // Shows the table and the track folder's name; the caller holds the loading flag.
    void fill(const QString& folderName);
    void clear();

  private:
    void NameAuthorChange();
    void sliderChanged(std::size_t index);
    void numberBoxChanged(std::size_t index);
    void selectFogColour();

    TrackState& state_;
    TableHistory& history_;
    Dialogs& dialogs_;
    PageControls controls_;
    QWidget& window_;
};

} // namespace trackloom
