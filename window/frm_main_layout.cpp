// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the window's controls at their places. Positions and sizes are in twips inside their
// container (the client area, or the page that holds the control).
#include "accessible_roles.h"
#include "attribute_list_model.h"
#include "caption_fit.h"
#include "code_page.h"
#include "colour_swatch.h"
#include "folder_box.h"
#include "frm_main.h"
#include "green_line.h"
#include "help_texts.h"
#include "name_value.h"
#include "page_button.h"
#include "slider_value_tip.h"
#include "storable_text_box.h"
#include "ticked_slider.h"
#include "twips.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeView>
#include <algorithm>

namespace trackloom {

namespace {

constexpr int clientWidth = 9375;
constexpr int clientHeight = 6735;
constexpr int largeStep = 5;
constexpr int pageHeight = 5655;
constexpr int pageMargin = 60;
constexpr qreal smallestPointSize = 6;

} // namespace

int frmMain::px(int twips) const {
    return twipsToPixels(twips, logicalDpiX());
}

QRect frmMain::twipRect(const TwipRect& area) const {
    return {px(area.left), px(area.top), px(area.width), px(area.height)};
}

QLabel* frmMain::addLabel(QWidget* parent, const QString& name, const QString& caption,
                          const TwipRect& area) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(twipRect(area));
    return label;
}

QPushButton* frmMain::addButton(QWidget* parent, const QString& name, const QString& caption,
                                const TwipRect& area) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(twipRect(area));
    return button;
}

QLineEdit* frmMain::addTextBox(QWidget* parent, const QString& name, const TwipRect& area) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // A box cuts what it is given at its length limit, and an edit beside it would then store
    // the cut text: so a box takes a billion characters, well below where Qt's own arithmetic
    // on the limit overflows (the largest int makes typed text go astray).
    box->setMaxLength(1 << 30);
    box->setGeometry(twipRect(area));
    return box;
}

void frmMain::addSliders(Page page) {
    for (std::size_t i = 0; i < sliderControls.size(); ++i) {
        const SliderControl& control = sliderControls[i];
        if (control.page != page) {
            continue;
        }
        auto* slider = new TickedSlider(frames[control.page]);
        slider->setObjectName(QStringLiteral("editSld(%1)").arg(i));
        slider->setGeometry(twipRect(control.area));
        slider->setRange(control.field.minimum, control.field.maximum);
        slider->setTickInterval(control.tickInterval);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setSingleStep(1);
        slider->setPageStep(largeStep);
        slider->setValue(control.field.minimum);
        showValueInTooltip(*slider);
        fields.editSld[i] = slider;
    }
}

void frmMain::addNumberBoxes(Page page) {
    for (std::size_t i = 0; i < numberBoxControls.size(); ++i) {
        const NumberBoxControl& control = numberBoxControls[i];
        if (control.page != page) {
            continue;
        }
        QLineEdit* box = addTextBox(frames[control.page], QStringLiteral("editNumeric(%1)").arg(i),
                                    control.area);
        acceptOnlyNumberText(*box);
        fields.editNumeric[i] = box;
    }
}

// A horizontal line with a short upward stroke at each end, drawn 2 pixels wide.
void frmMain::addBracket(QWidget* page, int firstLine, int left, int right, int bottom, int top) {
    constexpr int lineWidth = 2;
    const auto name = [firstLine](int offset) {
        return QStringLiteral("Line%1").arg(firstLine + offset);
    };
    const int x1 = px(left) - lineWidth / 2;
    const int x2 = px(right) - lineWidth / 2;
    const int y1 = px(top);
    const int y2 = px(bottom) - lineWidth / 2;
    new GreenLine(name(0), QRect(x1, y2, x2 - x1 + lineWidth, lineWidth), page);
    new GreenLine(name(1), QRect(x1, y1, lineWidth, y2 - y1 + lineWidth), page);
    new GreenLine(name(2), QRect(x2, y1, lineWidth, y2 - y1 + lineWidth), page);
}

// Where the narrow fonts are missing (a plain desktop may have DejaVu Sans alone), a smaller size
// keeps every caption whole. Text is measured for the screen the window is shown on.
void frmMain::fitFontToCaptions() {
    shrinkFontUntilCaptionsFit(*this, smallestPointSize, [this] { return sizeHelpTexts(); });
}

void frmMain::addHelpText(QWidget* page, const QString& name, const QString& text,
                          const TwipRect& area) {
    QLabel* help = addLabel(page, name, text, area);
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help->setMinimumHeight(help->height());
}

// A help text wider than its place in the chosen font may grow down to the page's bottom edge.
// Measured when the window is first shown, for each font it tries; says whether every help text
// fits above that edge.
bool frmMain::sizeHelpTexts() {
    bool allFit = true;
    for (QLabel* help : findChildren<QLabel*>()) {
        if (help->wordWrap()) {
            const int room = px(pageHeight) - px(pageMargin) - help->y();
            const int needed = help->heightForWidth(help->width());
            help->resize(help->width(), std::clamp(needed, help->minimumHeight(), room));
            allFit = allFit && needed <= room;
        }
    }
    return allFit;
}

// A screen reader takes the nearest window-like object for the window the user is in, and drops
// focus events from one that is not active: so the program's window is the one window, and the
// pages are panels in it. The page buttons are one group of choices, of which one is checked.
// Qt keeps the role it first gave an object, so each is set before anything is said about it.
void frmMain::buildWindow() {
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Trackloom"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(px(clientWidth), px(clientHeight));
    // The layout in twips was made for a narrow 8-point sans font; wider ones clip the captions.
    QFont narrow = font();
    narrow.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("Nimbus Sans"), narrow.family()});
    narrow.setPointSize(8);
    setFont(narrow);

    Label3 = addLabel(this, QStringLiteral("Label3"), QStringLiteral("Select track to edit -"),
                      {120, 120, 2535, 255});
    fbMain = new folderBox(dialogs_, this);
    fbMain->setObjectName(QStringLiteral("fbMain"));
    fbMain->setGeometry(twipRect({45, 480, 2775, pageHeight}));

    static const std::array<const char*, pageCount> captions = {"Name", "Light", "Fog",
                                                                "Attributes"};
    optFramesGroup = new QButtonGroup(this);
    optFramesGroup->setExclusive(true);
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("frames"));
    pages->setGeometry(twipRect({2880, 480, 6375, pageHeight}));
    for (std::size_t i = 0; i < pageCount; ++i) {
        const int index = static_cast<int>(i);
        auto* button = new PageButton(QString::fromLatin1(captions[i]), this);
        setAccessibleRole(*button, QAccessible::RadioButton);
        button->setObjectName(QStringLiteral("optFrames(%1)").arg(index));
        button->setGeometry(twipRect({2880 + 1080 * index, 60, 975, 375}));
        optFramesGroup->addButton(button, index);
        optFrames[i] = button;

        auto* page = new QFrame(pages);
        setAccessibleRole(*page, QAccessible::Pane);
        page->setObjectName(QStringLiteral("frames(%1)").arg(index));
        page->setAccessibleName(button->text() + QStringLiteral(" page"));
        page->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        pages->addWidget(page);
        frames[i] = page;
    }
    optFrames[NamePage]->setChecked(true);
    pages->setCurrentIndex(NamePage);

    buildNamePage();
    buildLightPage();
    buildFogPage();
    buildAttributesPage();

    cmdSave = addButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save and Rename"),
                        {120, 6240, 2175, 375});
    cmdUpdate = addButton(this, QStringLiteral("cmdUpdate"),
                          QStringLiteral("Update from Attributes"), {2400, 6240, 2175, 375});
    cmdAbout = addButton(this, QStringLiteral("cmdAbout"), QStringLiteral("About"),
                         {6720, 6240, 1215, 375});
    cmdExit =
        addButton(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"), {8040, 6240, 1215, 375});
    nameControls();
}

void frmMain::buildNamePage() {
    QWidget* page = frames[NamePage];
    addLabel(page, QStringLiteral("Label1"), QStringLiteral("Name"), {240, 390, 615, 255});
    fields.txtName = addTextBox(page, QStringLiteral("txtName"), {1080, 360, 4935, 315});
    addLabel(page, QStringLiteral("Label2"), QStringLiteral("Author"), {240, 990, 735, 255});
    fields.txtAuthor = addTextBox(page, QStringLiteral("txtAuthor"), {1080, 960, 4935, 315});
    // Each box is judged by the NAME value it makes with the other.
    const auto bytesOf = [](const QLineEdit* box) {
        return encodeCodePage(box->text()).value_or(std::string());
    };
    QLineEdit* name = fields.txtName;
    QLineEdit* author = fields.txtAuthor;
    acceptOnlyStorableText(*name, [author, bytesOf](const std::string& text) {
        return composeNameValue(text, bytesOf(author));
    });
    acceptOnlyStorableText(*author, [name, bytesOf](const std::string& text) {
        return composeNameValue(bytesOf(name), text);
    });
    addLabel(page, QStringLiteral("Label4"), QStringLiteral("Folder"), {240, 1590, 855, 255});
    fields.txtFolder = addTextBox(page, QStringLiteral("txtFolder"), {1080, 1560, 4935, 315});
    addHelpText(page, QStringLiteral("Label14"), nameHelpText, {240, 4440, 5775, 855});
}

// The labels beside the sliders never overlap them, so they may come first.
void frmMain::buildLightPage() {
    QWidget* page = frames[LightPage];
    addLabel(page, QStringLiteral("Label5"), QStringLiteral("World"), {240, 390, 615, 255});
    addLabel(page, QStringLiteral("Label6"), QStringLiteral("Model"), {240, 990, 615, 255});
    addLabel(page, QStringLiteral("Label7"), QStringLiteral("Instance"), {240, 1560, 735, 255});
    addSliders(LightPage);
    addBracket(page, 4, 4200, 6000, 840, 720);
    addBracket(page, 7, 4200, 6000, 1440, 1320);
    addBracket(page, 10, 4200, 6000, 2040, 1920);
    addHelpText(page, QStringLiteral("Label15"), lightHelpText, {240, 4440, 5775, 975});
}

void frmMain::buildFogPage() {
    QWidget* page = frames[FogPage];
    addLabel(page, QStringLiteral("Label10"), QStringLiteral("Distance"), {240, 390, 780, 255});
    addLabel(page, QStringLiteral("Label8"), QStringLiteral("Fog Start"), {240, 990, 735, 255});
    addSliders(FogPage);
    addBracket(page, 13, 3000, 4560, 840, 720);
    addBracket(page, 1, 3000, 4560, 1440, 1320);

    addLabel(page, QStringLiteral("Label9"), QStringLiteral("Fog Color"), {240, 1590, 735, 255});
    fields.picFogColor = new ColourSwatch(page);
    fields.picFogColor->setObjectName(QStringLiteral("picFogColor"));
    fields.picFogColor->setGeometry(twipRect({1320, 1560, 615, 615}));
    fields.Command1 = addButton(page, QStringLiteral("Command1"), QStringLiteral("Select..."),
                                {2160, 1680, 1095, 375});

    // These two labels take the size of their text.
    addLabel(page, QStringLiteral("Label11"), QStringLiteral("Vert Fog Start"),
             {240, 2520, 975, 195})
        ->adjustSize();
    addLabel(page, QStringLiteral("Label12"), QStringLiteral("Vert Fog End"), {240, 3120, 930, 195})
        ->adjustSize();
    addNumberBoxes(FogPage);
    addHelpText(page, QStringLiteral("Label13"), fogHelpText, {240, 4440, 5655, 615});
}

void frmMain::buildAttributesPage() {
    attributeRows = new AttributeListModel(this);
    listviewAttr = new QTreeView(frames[AttributesPage]);
    listviewAttr->setObjectName(QStringLiteral("listviewAttr"));
    listviewAttr->setGeometry(twipRect({240, 360, 5895, 5055}));
    listviewAttr->setModel(attributeRows);
    listviewAttr->setRootIsDecorated(false);
    listviewAttr->setItemsExpandable(false);
    listviewAttr->setUniformRowHeights(true);
    listviewAttr->setSortingEnabled(false);
    listviewAttr->setAllColumnsShowFocus(true);
    listviewAttr->setSelectionBehavior(QAbstractItemView::SelectRows);
    listviewAttr->setSelectionMode(QAbstractItemView::SingleSelection);
    listviewAttr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = listviewAttr->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // The list starts on a hidden page. Told of these widths, it would lay itself out at once
    // and measure its header in bold, a font nothing on the first screen uses; it lays itself
    // out anyway when its page is first shown.
    const QSignalBlocker quiet(header);
    header->resizeSection(AttributeListModel::LabelColumn, px(2100));
    header->resizeSection(AttributeListModel::ValueColumn, px(3700));
}

} // namespace trackloom
