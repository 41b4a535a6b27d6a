// The Name, Light and Fog pages as views of the attribute table: the fill copies the table into
// them, and every user edit goes into the table at once. The table holds bytes; the boxes show
// them in the description file's code page.
#include "attribute_list_model.h"
#include "code_page.h"
#include "colour_swatch.h"
#include "dialogs.h"
#include "fog_colour.h"
#include "folder_box.h"
#include "frm_main.h"
#include "name_value.h"
#include "numeric_text.h"
#include "path_text.h"
#include "paths.h"
#include "track_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace trackloom {

namespace {

const std::string nameLabel = "name";
const std::string fogColourLabel = "fogcolor";

QColor toQColor(const FogColour& colour) {
    return {colour.red, colour.green, colour.blue};
}

} // namespace

void frmMain::connectBindings() {
    connect(txtName, &QLineEdit::textChanged, this, &frmMain::NameAuthorChange);
    connect(txtAuthor, &QLineEdit::textChanged, this, &frmMain::NameAuthorChange);
    for (int i = 0; i < sliderCount; ++i) {
        connect(editSld[static_cast<std::size_t>(i)], &QSlider::valueChanged, this,
                [this, i] { sliderChanged(i); });
    }
    for (int i = 0; i < numberBoxCount; ++i) {
        connect(editNumeric[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { numberBoxChanged(i); });
    }
    connect(Command1, &QPushButton::clicked, this, &frmMain::selectFogColour);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmMain::fillFields);
}

void frmMain::fillFields() {
    state_.loading = true;

    const NameAndAuthor name = splitNameValue(state_.getValue(nameLabel));
    txtAuthor->setText(decodeCodePage(name.author));
    txtName->setText(decodeCodePage(name.name));

    const std::string trackFolder = pathToBytes(fbMain->selectedItem);
    txtFolder->setText(shownPath(pathFromBytes(folderName(trackFolder))));

    for (std::size_t i = 0; i < sliderCount; ++i) {
        QSlider* slider = editSld[i];
        slider->setValue(
            sliderValueFor(state_.getValue(sliderTags[i]), slider->minimum(), slider->maximum()));
    }

    for (std::size_t i = 0; i < numberBoxCount; ++i) {
        const std::string value = state_.getValue(numberBoxTags[i]);
        editNumeric[i]->setText(isNumeric(value) ? decodeCodePage(value) : QString());
    }

    AttributeList& list = *attributeRows;
    attributeRows->beginRefill();
    list.clearRows();
    std::size_t position = 0;
    for (const infEntry& entry : state_.infEntries) {
        list.addRow(entry.label, entry.label);
        list.setRowValueAt(++position, entry.value);
    }
    attributeRows->endRefill();

    picFogColor->setColour(toQColor(fogColourFromValue(state_.getValue(fogColourLabel))));

    state_.loading = false;
}

void frmMain::clearFields() {
    state_.loading = true;
    txtAuthor->clear();
    txtName->clear();
    txtFolder->clear();
    picFogColor->setColour(Qt::black);
    for (QLineEdit* box : editNumeric) {
        box->clear();
    }
    for (QSlider* slider : editSld) {
        slider->setValue(0);
    }
    attributeRows->clearRows();
    state_.loading = false;
}

void frmMain::NameAuthorChange() {
    if (state_.loading) {
        return;
    }
    const auto author = encodeCodePage(txtAuthor->text());
    const auto name = encodeCodePage(txtName->text());
    if (!author || !name) {
        return;
    }
    state_.setValue(nameLabel, composeNameValue(*name, *author));
}

void frmMain::sliderChanged(int index) {
    if (state_.loading) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    state_.setValue(sliderTags[at], std::to_string(editSld[at]->value()));
}

void frmMain::numberBoxChanged(int index) {
    if (state_.loading) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    const auto text = encodeCodePage(editNumeric[at]->text());
    if (!text || !isNumeric(*text)) {
        return;
    }
    state_.setValue(numberBoxTags[at], *text);
}

void frmMain::selectFogColour() {
    const auto chosen = dialogs_.chooseColor(this);
    if (!chosen) {
        return;
    }
    picFogColor->setColour(*chosen);
    const QColor shown = picFogColor->colour();
    state_.setValue(fogColourLabel, fogColourValue({shown.red(), shown.green(), shown.blue()}));
}

} // namespace trackloom
