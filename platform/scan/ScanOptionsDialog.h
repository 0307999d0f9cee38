#pragma once
// A settings dialog built from a scanner's own option list: mode, resolution, source and scan area first, every
// other setting the device lets us change below them. OK sets the changed values on the device.
#include "platform/scan/Scanner.h"

#include <QDialog>
#include <QMap>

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

private:
    QWidget* editorFor(const ScanOption& option);
    QVariant valueOf(const ScanOption& option) const;

    Device& device_;
    QList<ScanOption> shown_;
    QMap<QString, QWidget*> editors_;
};

} // namespace scan
