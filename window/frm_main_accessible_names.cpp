// SPDX-License-Identifier: GPL-3.0-or-later
// Names the window's controls for assistive technology, which speaks a control by its name.
#include "colour_swatch.h"
#include "frm_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTreeView>
#include <string_view>
#include <utility>

namespace trackloom {

// A control with a caption beside it takes the caption as its name, and the caption names it
// as its buddy; the buttons speak their own captions and the folder browser names its parts.
void frmMain::nameControls() {
    const auto slider = [this](std::string_view tag) -> QWidget* {
        for (std::size_t i = 0; i < sliderControls.size(); ++i) {
            if (sliderControls[i].field.tag == tag) {
                return fields.editSld[i];
            }
        }
        return nullptr;
    };
    const auto numberBox = [this](std::string_view tag) -> QWidget* {
        for (std::size_t i = 0; i < numberBoxControls.size(); ++i) {
            if (numberBoxControls[i].tag == tag) {
                return fields.editNumeric[i];
            }
        }
        return nullptr;
    };
    const std::pair<const char*, QWidget*> captioned[] = {
        {"Label1", fields.txtName},           {"Label2", fields.txtAuthor},
        {"Label4", fields.txtFolder},         {"Label5", slider("worldrgbper")},
        {"Label6", slider("modelrgbper")},    {"Label7", slider("instancergbper")},
        {"Label10", slider("farclip")},       {"Label8", slider("fogstart")},
        {"Label9", fields.picFogColor},       {"Label11", numberBox("vertfogstart")},
        {"Label12", numberBox("vertfogend")},
    };
    for (const auto& [labelName, control] : captioned) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(labelName));
        label->setBuddy(control);
        control->setAccessibleName(label->text());
    }
    listviewAttr->setAccessibleName(QStringLiteral("Attributes"));

    // "Select..." alone does not say what it selects, nor what the colour is now.
    fields.Command1->setAccessibleName(QStringLiteral("Select Fog Color"));
    const auto describeFogColour = [this](const QString& colour) {
        fields.Command1->setAccessibleDescription(QStringLiteral("Now %1").arg(colour));
    };
    describeFogColour(fields.picFogColor->accessibleDescription());
    connect(fields.picFogColor, &ColourSwatch::colourChanged, fields.Command1, describeFogColour);
}

} // namespace trackloom
