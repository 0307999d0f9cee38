/*
 * Makes one form editor for each editable option of the device and keeps three records: shown_
 * holds the options in display order, editors_ finds the widget for a name, and before_ remembers
 * each option's first value. Ticks and list choices go through edited() to the device, which may
 * lead to build() running again, while spin boxes and text lines wait for accept(). reject() goes
 * through restore(), which relies on before_ surviving every rebuild.
 */
#include "platform/scan/ScanOptionsDialog.h"

#include <sane/saneopts.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace scan {

namespace {

constexpr int kFixedDecimals = 2;

// Buttons, groups and options holding several numbers get no editor. A name is required because
// editors and device settings are both looked up by it.
bool editable(const ScanOption& o)
{
    return o.active && o.settable && o.single && !o.name.isEmpty() &&
           (o.type == ScanOption::Bool || o.type == ScanOption::Int || o.type == ScanOption::Fixed ||
            o.type == ScanOption::String);
}

// Whether value differs from the option's own: numbers by a hair, the rest as they stand.
bool differs(const ScanOption& o, const QVariant& value)
{
    // An Int picked from a list comes back from the combo box as a double, so it is compared as a
    // number too.
    if (o.type == ScanOption::Fixed || (o.type == ScanOption::Int && !o.numberChoices.isEmpty()))
        return std::abs(value.toDouble() - o.value.toDouble()) > 1e-9;
    return value != o.value;
}

QString label(const ScanOption& o)
{
    const QString title = o.title.isEmpty() ? o.name : o.title;
    return o.unit.isEmpty() ? title : QStringLiteral("%1 (%2)").arg(title, o.unit);
}

} // namespace

// The order counts beyond the layout: accept() sets options in this order and restore() undoes
// them in reverse, so the mode has to stay first.
const QStringList& ScanOptionsDialog::mainOptionNames()
{
    static const QStringList names = {SANE_NAME_SCAN_MODE, SANE_NAME_SCAN_RESOLUTION, SANE_NAME_SCAN_SOURCE,
                                      SANE_NAME_SCAN_TL_X, SANE_NAME_SCAN_TL_Y,       SANE_NAME_SCAN_BR_X,
                                      SANE_NAME_SCAN_BR_Y};
    return names;
}

// The device is held by reference and must outlive the dialog. build() comes after scroll_ is
// created, because it places its page there.
ScanOptionsDialog::ScanOptionsDialog(Device& device, const ScanOptionsTexts& texts, QWidget* parent)
    : QDialog(parent), device_(device), texts_(texts)
{
    setObjectName(QStringLiteral("ScanOptionsDialog"));
    setWindowTitle(texts.title);
    setModal(true);
    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    // OK before Cancel, as in every dialog of the suite, whatever order the desktop would give a button box.
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(texts.ok);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(texts.cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
    layout->addLayout(buttons);
    build();
    resize(480, 520);
}

// Reads the options afresh each time, so it serves both for the first display and after the
// device's settings have changed.
void ScanOptionsDialog::build()
{
    QList<ScanOption> all = device_.options();
    all.erase(std::remove_if(all.begin(), all.end(), [](const ScanOption& o) { return !editable(o); }), all.end());
    // Only names not seen before are added. If the resolution was first 300 and a rebuild finds
    // 600, the entry stays at 300, which is what Cancel needs.
    for (const ScanOption& o : all)
        if (std::none_of(before_.begin(), before_.end(), [&](const auto& seen) { return seen.first == o.name; }))
            before_.append({o.name, o.value});
    shown_.clear();
    editors_.clear();

    auto* main = new QFormLayout;
    // The outer loop runs over the names, so these rows follow mainOptionNames() and not the
    // device's own order.
    for (const QString& name : mainOptionNames())
        for (const ScanOption& o : all)
            if (o.name == name) {
                main->addRow(label(o), editorFor(o));
                shown_.append(o);
            }
    auto* moreBox = new QGroupBox(texts_.moreSettings);
    auto* more = new QFormLayout(moreBox);
    for (const ScanOption& o : all)
        if (!mainOptionNames().contains(o.name)) {
            more->addRow(label(o), editorFor(o));
            shown_.append(o);
        }
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(main);
    // The box has no parent until it is added to the page, so an empty one must be deleted here.
    if (more->rowCount() > 0)
        pageLayout->addWidget(moreBox);
    else
        delete moreBox;
    pageLayout->addStretch();
    // The old page may hold the editor whose signal brought us here: it goes once that signal is done.
    if (QWidget* old = scroll_->takeWidget())
        old->deleteLater();
    scroll_->setWidget(page);
}

// The order of the branches matters: lists of allowed values are tested before the plain number
// types, and the last branch is left for Fixed, since build() passes only options that editable()
// accepts.
QWidget* ScanOptionsDialog::editorFor(const ScanOption& o)
{
    QWidget* editor = nullptr;
    if (o.type == ScanOption::Bool) {
        auto* box = new QCheckBox;
        box->setChecked(o.value.toBool());
        editor = box;
    } else if (o.type == ScanOption::String && !o.choices.isEmpty()) {
        auto* list = new QComboBox;
        list->addItems(o.choices);
        list->setCurrentText(o.value.toString());
        editor = list;
    } else if (o.type == ScanOption::String) {
        editor = new QLineEdit(o.value.toString());
    } else if (!o.numberChoices.isEmpty()) {
        auto* list = new QComboBox;
        for (double n : o.numberChoices)
            list->addItem(QString::number(n), n);
        // findData() gives -1 for a value that is not in the list; the first entry is shown then.
        list->setCurrentIndex(std::max(0, list->findData(o.value.toDouble())));
        editor = list;
    } else if (o.type == ScanOption::Int) {
        auto* spin = new QSpinBox;
        spin->setRange(o.hasRange ? int(o.minimum) : std::numeric_limits<int>::min(),
                       o.hasRange ? int(o.maximum) : std::numeric_limits<int>::max());
        // A step of 0 would stop the arrows from moving the value, so the spin box keeps its
        // default of 1.
        if (o.hasRange && o.step >= 1)
            spin->setSingleStep(int(o.step));
        spin->setValue(o.value.toInt());
        editor = spin;
    } else {
        auto* spin = new QDoubleSpinBox;
        spin->setDecimals(kFixedDecimals);
        // The widest range a SANE fixed-point number holds.
        spin->setRange(o.hasRange ? o.minimum : -32768.0, o.hasRange ? o.maximum : 32767.0);
        if (o.hasRange && o.step > 0)
            spin->setSingleStep(o.step);
        spin->setValue(o.value.toDouble());
        editor = spin;
    }
    editor->setObjectName(o.name);
    editor->setToolTip(o.description);
    editors_.insert(o.name, editor);
    // Connected only after the initial value is set, so filling in an editor does not call
    // edited(). The name is captured by value because the option itself may be gone when the
    // signal comes.
    const QString name = o.name;
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        connect(box, &QCheckBox::toggled, this, [this, name] { edited(name); });
    else if (auto* list = qobject_cast<QComboBox*>(editor))
        connect(list, &QComboBox::currentIndexChanged, this, [this, name] { edited(name); });
    return editor;
}

QVariant ScanOptionsDialog::valueOf(const ScanOption& o) const
{
    QWidget* editor = editors_.value(o.name);
    if (auto* box = qobject_cast<QCheckBox*>(editor))
        return box->isChecked();
    // Text choices are read as shown, numbers from the item's data, which keeps digits the label
    // may have rounded away.
    if (auto* list = qobject_cast<QComboBox*>(editor))
        return o.type == ScanOption::String ? QVariant(list->currentText()) : list->currentData();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        return spin->value();
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        return spin->value();
    return {};
}

void ScanOptionsDialog::edited(const QString& name)
{
    const auto o = std::find_if(shown_.begin(), shown_.end(), [&](const ScanOption& x) { return x.name == name; });
    // Picking the value the device already has sends nothing and avoids a needless rebuild.
    if (o == shown_.end() || !differs(*o, valueOf(*o)))
        return;
    bool optionsChanged = false;
    const bool taken = device_.setOption(name, valueOf(*o), &optionsChanged);
    if (taken && !optionsChanged) {
        // Records the accepted value, so accept() does not send it a second time.
        o->value = valueOf(*o);
        return;
    }
    // Other settings now, or a value refused: show what the device has.
    build();
}

void ScanOptionsDialog::accept()
{
    // Only what the user changed is set, in the order shown: the mode before the settings that depend on it.
    for (const ScanOption& o : shown_) {
        const QVariant now = valueOf(o);
        if (differs(o, now))
            device_.setOption(o.name, now);
    }
    QDialog::accept();
}

// Escape ends up here as well as the Cancel button, so both put the settings back.
void ScanOptionsDialog::reject()
{
    restore();
    QDialog::reject();
}

void ScanOptionsDialog::restore()
{
    const auto putBack = [this](const QString& name, const QVariant& first) {
        const std::optional<ScanOption> now = device_.option(name);
        // Asks the device rather than shown_, because each value put back can change which options
        // are active. An invalid first value means none could be read, so there is nothing to
        // return to.
        if (now && now->active && now->settable && first.isValid() && differs(*now, first))
            device_.setOption(name, first);
    };
    const auto firstValue = [this](const QString& name) {
        for (const auto& [seen, value] : before_)
            if (seen == name)
                return value;
        return QVariant();
    };
    // The settings below the mode first, while the mode that offers them is still set; then anything the mode's
    // return offers again.
    for (auto o = shown_.crbegin(); o != shown_.crend(); ++o)
        putBack(o->name, firstValue(o->name));
    // Options hidden by the changed mode are not in shown_ but are in before_. Those already back
    // at their first value are skipped by putBack.
    for (const auto& [name, first] : before_)
        putBack(name, first);
}

} // namespace scan
