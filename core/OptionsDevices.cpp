#include "core/OptionsDevices.h"

#include <QCameraDevice>
#include <QFileDialog>
#include <QMediaDevices>
#include <QPrinterInfo>

namespace movalo {

namespace {

OptionsDevices systemDevices()
{
    OptionsDevices d;
    d.printers = []() -> std::optional<QStringList> { return QPrinterInfo::availablePrinterNames(); };
    d.captureDevices = [] {
        QStringList names;
        for (const auto& device : QMediaDevices::videoInputs())
            names << device.description();
        return names;
    };
    d.pickFolder = [](QWidget* owner, const QString& title) -> std::optional<QString> {
        return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
    };
    return d;
}

}  // namespace

OptionsDevices& optionsDevices()
{
    static OptionsDevices devices = systemDevices();
    return devices;
}

void resetOptionsDevices()
{
    optionsDevices() = systemDevices();
}

}  // namespace movalo
