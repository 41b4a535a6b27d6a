#pragma once

#include "track_reader.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTreeView;

namespace trackloom {

class AttributeListModel;
class AttributeMenu;
class ColourSwatch;
class Dialogs;
class FileSystem;
class SettingsStore;
class TrackState;
class folderBox;

// The program's only window: the folder browser on the left, the four pages of the track's
// settings on the right, and the buttons along the bottom. It is the view the reader fills.
class frmMain : public QWidget, public TrackView {
    Q_OBJECT

  public:
    frmMain(TrackState& state, FileSystem& fileSystem, Dialogs& dialogs, SettingsStore& settings,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // Points the browser at the remembered folder, or at `startFolder` when one is given, and
    // reads the track shown there; runs once, before the window is shown.
    void loadStep(const QString& startFolder = {});
    void loadTrack(const QString& folder);

    void selFrame(int index);
    void enableEditing(bool enabled) override;
    void fillFields() override;
    void clearFields() override;
    void readFailed(const std::string& path, const std::string& reason) override;
    void NameAuthorChange();

    TrackState& state() { return state_; }
    FileSystem& fileSystem() { return fileSystem_; }
    Dialogs& dialogs() { return dialogs_; }

    // Slider and number-box indices follow their tags below; a page's index is its button's.
    static constexpr int sliderCount = 5;
    static constexpr int numberBoxCount = 2;
    static constexpr int pageCount = 4;
    static const std::array<const char*, sliderCount> sliderTags;
    static const std::array<const char*, numberBoxCount> numberBoxTags;

    folderBox* fbMain = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QPushButton*, pageCount> optFrames{};
    QButtonGroup* optFramesGroup = nullptr;
    QStackedWidget* pages = nullptr;
    std::array<QFrame*, pageCount> frames{};

    QLineEdit* txtName = nullptr;
    QLineEdit* txtAuthor = nullptr;
    QLineEdit* txtFolder = nullptr;
    std::array<QSlider*, sliderCount> editSld{};
    std::array<QLineEdit*, numberBoxCount> editNumeric{};
    ColourSwatch* picFogColor = nullptr;
    QPushButton* Command1 = nullptr;
    QTreeView* listviewAttr = nullptr;
    AttributeListModel* attributeRows = nullptr;
    AttributeMenu* ctxListView = nullptr;
    // The button of the last press inside listviewAttr: 1 left, 2 right, 4 middle; 0 before any.
    int lastButton = 0;

    QPushButton* cmdSave = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdExit = nullptr;

  protected:
    // The unload step: remembers the folder the browser shows.
    void closeEvent(QCloseEvent* event) override;

  private:
    int px(int twips) const;
    QRect twipRect(int left, int top, int width, int height) const;
    QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& area);
    QLineEdit* addTextBox(QWidget* parent, const QString& name, const QRect& area);
    QSlider* addSlider(QWidget* parent, int index, int maximum, int tickInterval,
                       const QRect& area);
    void addBracket(QWidget* page, int firstLine, int left, int right, int bottom, int top);
    void addHelpText(QWidget* page, const QString& name, const QString& text, const QRect& area);

    void buildWindow();
    void buildNamePage();
    void buildLightPage();
    void buildFogPage();
    void buildAttributesPage();
    void connectBindings();

    void sliderChanged(int index);
    void numberBoxChanged(int index);
    void selectFogColour();
    void showAbout();

    TrackState& state_;
    FileSystem& fileSystem_;
    Dialogs& dialogs_;
    SettingsStore& settings_;
};

} // namespace trackloom
