#include "qt_dialogs.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace trackloom {

namespace {

QMessageBox::Icon qtIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Exclamation:
        return QMessageBox::Warning;
    case Dialogs::Icon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtDialogs::message(QWidget* parent, const QString& text, Icon icon) {
    QMessageBox box(qtIcon(icon), applicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::retryCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle, text,
                    QMessageBox::Retry | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Retry;
}

std::optional<QString> QtDialogs::prompt(QWidget* parent, const QString& text,
                                         const QString& defaultAnswer) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, applicationTitle, text, QLineEdit::Normal,
                                                 defaultAnswer, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return answer;
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent) {
    const QColor colour = QColorDialog::getColor(QColor(), parent, applicationTitle,
                                                 QColorDialog::DontUseNativeDialog);
    if (!colour.isValid()) {
        return std::nullopt;
    }
    return colour;
}

} // namespace trackloom
