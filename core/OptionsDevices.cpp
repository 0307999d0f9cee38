/*
 * Binds the options dialog's questions about printers, cameras and folders to the platform layer
 * and Qt's folder dialog, in one record shared by the whole process that callers may overwrite.
 */
#include "core/OptionsDevices.h"

#include "platform/capture/CameraNames.h"
#include "platform/printing/Printers.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace movalo {

namespace {

OptionsDevices systemDevices()
{
    OptionsDevices d;
    d.printers = []() -> std::optional<QStringList> { return printing::printerNames(); };
    d.defaultPrinter = [] { return printing::defaultPrinterName(); };
    d.captureDevices = [] { return capture::deviceNames(); };
    d.pickFolder = [](QWidget* owner, const QString& title) -> std::optional<QString> {
        // The browser starts at the desktop, as the top of the user's folders.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        return QFileDialog::getExistingDirectory(owner, title, desktop, QFileDialog::ShowDirsOnly);
    };
    return d;
}

}  // namespace

OptionsDevices& optionsDevices()
{
    // Built on the first call, so it is ready however early a caller asks.
    static OptionsDevices devices = systemDevices();
    return devices;
}

void resetOptionsDevices()
{
    // Assigns into the same object, so references handed out earlier stay valid.
    optionsDevices() = systemDevices();
}

}  // namespace movalo
