#pragma once
// A settings dialog built from a scanner's own option list: mode, resolution, source and scan area first, every
// other setting the device lets us change below them. A choice from a list or a tick goes to the device at once, and
// the dialog is built again when the device then offers other settings; OK sets the rest, Cancel puts back what the
// device had.
#include "platform/scan/Scanner.h"

#include <QDialog>
#include <QMap>
#include <QPair>

class QScrollArea;

namespace scan {

// The dialog's own words, in the user's language.
struct ScanOptionsTexts {
    QString title;
    QString moreSettings = QStringLiteral("More settings");
    QString ok = QStringLiteral("OK");
    QString cancel = QStringLiteral("Cancel");
};

class ScanOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The names of the settings shown first, in this order.
    static const QStringList& mainOptionNames();

    ScanOptionsDialog(Device& device, const ScanOptionsTexts& texts, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

private:
    void build();
    QWidget* editorFor(const ScanOption& option);
    QVariant valueOf(const ScanOption& option) const;
    void edited(const QString& name);
    void restore();

    Device& device_;
    ScanOptionsTexts texts_;
    QScrollArea* scroll_ = nullptr;
    QList<ScanOption> shown_;
    QMap<QString, QWidget*> editors_;
    // The first value seen of each setting, in the order first seen: what Cancel puts back.
    QList<QPair<QString, QVariant>> before_;
};

} // namespace scan
