#include "frm_main.h"

#include "attribute_list_model.h"
#include "attribute_list_mouse.h"
#include "attribute_menu.h"
#include "dialogs.h"
#include "folder_box.h"
#include "path_text.h"
#include "save_binding.h"
#include "settings_store.h"
#include "track_state.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

// The icon is compiled into the static library, whose resources are only linked in when
// something asks for them by name.
static void initialiseWindowResources() {
    Q_INIT_RESOURCE(window);
}

namespace trackloom {

namespace {

const QString rememberedSection = QStringLiteral("Current");
const QString rememberedKey = QStringLiteral("Folder");

const QString aboutText = QStringLiteral("Trackloom Workbench\r\n"
                                         "by the Trackloom developers\r\n"
                                         "trackloom@example.org\r\n"
                                         "\r\n"
                                         "Version 1.0, Compiled June 26, 2000");

} // namespace

frmMain::frmMain(TrackState& state, FileSystem& fileSystem, Dialogs& dialogs,
                 SettingsStore& settings, QWidget* parent)
    : QWidget(parent), state_(state), fileSystem_(fileSystem), dialogs_(dialogs),
      settings_(settings) {
    initialiseWindowResources();
    buildWindow();
    setWindowIcon(QIcon(QStringLiteral(":/trackloom/trackloom.png")));
    state_.setAttributeList(attributeRows);
    connectBindings();
    ctxListView = new AttributeMenu(*this);
    watchAttributeListMouse(*this);
    connectSave(*this);

    connect(optFramesGroup, &QButtonGroup::idClicked, this, &frmMain::selFrame);
    connect(cmdAbout, &QPushButton::clicked, this, &frmMain::showAbout);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(fbMain, &folderBox::pathChange, this, [this] { loadTrack(fbMain->selectedItem); });
}

frmMain::~frmMain() {
    state_.setAttributeList(nullptr);
}

void frmMain::loadStep() {
    const QString remembered = settings_.read(rememberedSection, rememberedKey);
    if (!remembered.isEmpty()) {
        fbMain->setPath(remembered);
    }
    fbMain->selectedItem = fbMain->Path();
    loadTrack(fbMain->Path());
}

void frmMain::loadTrack(const QString& folder) {
    trackloom::loadTrack(state_, fileSystem_, *this, pathToBytes(folder));
}

void frmMain::selFrame(int index) {
    const auto at = static_cast<std::size_t>(index);
    pages->setCurrentWidget(frames[at]);
    optFrames[at]->setChecked(true);
}

void frmMain::enableEditing(bool enabled) {
    for (std::size_t i = 0; i < pageCount; ++i) {
        frames[i]->setEnabled(enabled);
        optFrames[i]->setEnabled(enabled);
    }
    cmdSave->setEnabled(enabled);
    cmdUpdate->setEnabled(enabled);
}

void frmMain::readFailed(const std::string& path, const std::string& reason) {
    dialogs_.message(this,
                     tr("The description file '%1' cannot be read.\n\n%2")
                         .arg(shownPath(pathFromBytes(path)), QString::fromLocal8Bit(reason)),
                     Dialogs::Icon::Critical);
}

void frmMain::showAbout() {
    dialogs_.message(this, aboutText, Dialogs::Icon::Information);
}

void frmMain::closeEvent(QCloseEvent* event) {
    settings_.write(rememberedSection, rememberedKey, fbMain->Path());
    // The window closes all the same: a folder not remembered costs the user one pick.
    if (const auto failure = settings_.lastWriteFailure()) {
        dialogs_.message(
            this,
            tr("The folder shown could not be remembered for the next start.\r%1").arg(*failure),
            Dialogs::Icon::Critical);
    }
    event->accept();
}

} // namespace trackloom
