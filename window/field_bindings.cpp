// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_bindings.h"

#include "code_page.h"
#include "colour_swatch.h"
#include "dialogs.h"
#include "fog_colour.h"
#include "name_value.h"
#include "numeric_text.h"
#include "shown_text.h"
#include "table_history.h"
#include "track_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace trackloom {

namespace {

// FogColour's channels go straight into a QColor, alpha left at its default.
QColor toQColor(const FogColour& colour) {
    return {colour.red, colour.green, colour.blue};
}

// A number box shows a value only when it is numeric.
QString shownNumber(const std::string& value) {
    return isNumeric(value) ? decodeCodePage(value) : QString();
}

// The controls whose changes in a row make one step of the history.
constexpr int nameControl = 0;
constexpr int firstSliderControl = 1;
// Ids follow on: with, say, 3 sliders they are 1 to 3 and the number boxes start at 4, so no two
// controls share an id.
constexpr int firstNumberBoxControl = firstSliderControl + int(sliderControls.size());

} // namespace

FieldBindings::FieldBindings(TrackState& state, TableHistory& history, Dialogs& dialogs,
                             const PageControls& controls, QWidget& window)
    : QObject(&window), state_(state), history_(history), dialogs_(dialogs), controls_(controls),
      window_(window) {
    connect(controls_.txtName, &QLineEdit::textChanged, this, &FieldBindings::NameAuthorChange);
    connect(controls_.txtAuthor, &QLineEdit::textChanged, this, &FieldBindings::NameAuthorChange);
    // Each slider and number box passes its index, the same index into sliderControls or
    // numberBoxControls.
    for (std::size_t i = 0; i < sliderControls.size(); ++i) {
        connect(controls_.editSld[i], &QSlider::valueChanged, this,
                [this, i] { sliderChanged(i); });
    }
    for (std::size_t i = 0; i < numberBoxControls.size(); ++i) {
        connect(controls_.editNumeric[i], &QLineEdit::textChanged, this,
                [this, i] { numberBoxChanged(i); });
    }
    // Command1 opens the colour dialog; a pick goes straight into the table.
    connect(controls_.Command1, &QPushButton::clicked, this, &FieldBindings::selectFogColour);
}

// Runs while state_.loading is set, which makes every change handler return at once, so filling
// the boxes records no history.
void FieldBindings::fill(const QString& folderName) {
    const NameAndAuthor name = splitNameValue(state_.getValue(nameTag));
    // A part too long to lay out shows cut, and then neither box takes edits: an edit of one
    // would store the other as shown. The value stays exact in the table.
    const bool editable = !isTooLongToShow(name.name) && !isTooLongToShow(name.author);
    controls_.txtAuthor->setReadOnly(!editable);
    controls_.txtName->setReadOnly(!editable);
    controls_.txtAuthor->setText(shownText(name.author));
    controls_.txtName->setText(shownText(name.name));
    controls_.txtFolder->setText(folderName);

    for (std::size_t i = 0; i < sliderControls.size(); ++i) {
        const SliderField& field = sliderControls[i].field;
        // sliderValueFor turns the stored text into this field's slider position.
        controls_.editSld[i]->setValue(sliderValueFor(state_.getValue(field.tag), field));
    }
    for (std::size_t i = 0; i < numberBoxControls.size(); ++i) {
        const std::string value = state_.getValue(numberBoxControls[i].tag);
        controls_.editNumeric[i]->setText(shownNumber(value));
    }
    // An unset or unreadable fog value still yields a colour through fogColourFromValue, so the
    // swatch always shows one.
    controls_.picFogColor->setColour(toQColor(fogColourFromValue(state_.getValue(fogColourTag))));
}

// Also makes the name boxes editable again, undoing a read-only state left by fill.
void FieldBindings::clear() {
    controls_.txtAuthor->setReadOnly(false);
    controls_.txtName->setReadOnly(false);
    controls_.txtAuthor->clear();
    controls_.txtName->clear();
    controls_.txtFolder->clear();
    controls_.picFogColor->setColour(Qt::black);
    for (QLineEdit* box : controls_.editNumeric) {
        box->clear();
    }
    for (QSlider* slider : controls_.editSld) {
        slider->setValue(0);
    }
}

// Either box's edit re-encodes both and stores one NAME value built by composeNameValue; if either
// holds a character the code page cannot, nothing is stored.
void FieldBindings::NameAuthorChange() {
    if (state_.loading) {
        return;
    }
    const auto author = encodeCodePage(controls_.txtAuthor->text());
    const auto name = encodeCodePage(controls_.txtName->text());
    if (!author || !name) {
        return;
    }
    // Turns a table value into the pair the two boxes would show, in the same name-then-author
    // order as the new text given to the history.
    const auto shownName = [](const std::string& value) {
        const NameAndAuthor parts = splitNameValue(value);
        return QVariant(QStringList{shownText(parts.name), shownText(parts.author)});
    };
    history_.controlChange(
        tr("Edit the name"), nameControl,
        QStringList{controls_.txtName->text(), controls_.txtAuthor->text()},
        [this, shownName] { return shownName(state_.getValue(nameTag)); },
        [this, &name, &author] { state_.setValue(nameTag, composeNameValue(*name, *author)); });
}

// The slider's position is stored as decimal text, e.g. 42 becomes "42".
void FieldBindings::sliderChanged(std::size_t index) {
    if (state_.loading) {
        return;
    }
    const SliderField& field = sliderControls[index].field;
    const int value = controls_.editSld[index]->value();
    history_.controlChange(
        tr("Move %1").arg(controls_.editSld[index]->accessibleName()),
        firstSliderControl + int(index), value,
        [this, &field] { return QVariant(sliderValueFor(state_.getValue(field.tag), field)); },
        [this, &field, value] { state_.setValue(field.tag, std::to_string(value)); });
}

void FieldBindings::numberBoxChanged(std::size_t index) {
    if (state_.loading) {
        return;
    }
    // The box holds only what its validator lets in, a number or the start of one, and the
    // table holds what the box shows, unfinished or empty: what is saved is what was seen.
    QLineEdit* box = controls_.editNumeric[index];
    // A box whose text the code page cannot hold leaves the table as it was.
    const auto text = encodeCodePage(box->text());
    if (!text) {
        return;
    }
    const std::string_view tag = numberBoxControls[index].tag;
    history_.controlChange(
        tr("Edit %1").arg(box->accessibleName()), firstNumberBoxControl + int(index), box->text(),
        [this, tag] { return QVariant(shownNumber(state_.getValue(tag))); },
        [this, tag, &text] { state_.setValue(tag, *text); });
}

// A cancelled dialog changes nothing; each pick is its own history step, not merged with the one
// before.
void FieldBindings::selectFogColour() {
    const auto chosen = dialogs_.chooseColor(&window_, controls_.picFogColor->colour());
    if (!chosen) {
        return;
    }
    controls_.picFogColor->setColour(*chosen);
    // The colour is read back from the swatch after setColour, so the table gets exactly what the
    // swatch shows.
    const QColor shown = controls_.picFogColor->colour();
    history_.change(tr("Pick the fog colour"), [this, &shown] {
        state_.setValue(fogColourTag, fogColourValue({shown.red(), shown.green(), shown.blue()}));
    });
}

} // namespace trackloom
