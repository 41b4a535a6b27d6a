// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_roles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>

namespace trackloom {

namespace {

const char* const roleProperty = "trackloomAccessibleRole";

// A checkable button spoken as one choice of a group: its caption, whether it is checked, and
// pressing it.
class ChoiceButtonAccessible : public QAccessibleWidget {
  public:
    ChoiceButtonAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
            return withoutMnemonic(button()->text());
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.checkable = button()->isCheckable();
        shown.checked = button()->isChecked();
        return shown;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && button()->isEnabled()) {
            button()->click();
        }
    }

    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

  private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    static QString withoutMnemonic(QString caption) {
        caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        caption.remove(QLatin1Char('&'));
        caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        return caption;
    }
};

// A drop-down list spoken by its name, with its current entry as its value; its one child is
// the list it drops down.
class NamedComboBoxAccessible : public QAccessibleWidget {
  public:
    explicit NamedComboBoxAccessible(QComboBox* comboBox)
        : QAccessibleWidget(comboBox, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return comboBox()->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == comboBox()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.expandable = true;
        shown.expanded = comboBox()->view()->isVisible();
        return shown;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& actionName) override {
        if ((actionName == showMenuAction() || actionName == pressAction()) &&
            comboBox()->isEnabled()) {
            comboBox()->showPopup();
        }
    }

    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

  private:
    QComboBox* comboBox() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* accessibleWithRole(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* control = static_cast<QWidget*>(object);
    const QVariant role = control->property(roleProperty);
    if (role.isValid()) {
        const auto chosen = static_cast<QAccessible::Role>(role.toInt());
        if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr) {
            return new ChoiceButtonAccessible(button, chosen);
        }
        return new QAccessibleWidget(control, chosen);
    }
    if (auto* comboBox = qobject_cast<QComboBox*>(control);
        comboBox != nullptr && !comboBox->isEditable() && !comboBox->accessibleName().isEmpty()) {
        return new NamedComboBoxAccessible(comboBox);
    }
    return nullptr;
}

} // namespace

void setAccessibleRole(QWidget& control, QAccessible::Role role) {
    control.setProperty(roleProperty, static_cast<int>(role));
    // Qt keeps the interface it made for an object until the object goes. One made before the
    // role was set (setting a caption makes one while a screen reader listens) is dropped, so
    // that the next look-up makes one with the role.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&control);
    if (made != nullptr && made->role() != role) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWithRole);
        return true;
    }();
    (void)installed;
}

} // namespace trackloom
