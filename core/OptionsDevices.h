#pragma once
// What the options dialog asks of the system: printers, capture devices and a folder picker, replaceable in tests.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace movalo {

struct OptionsDevices {
    // The printers' device names in the system's order; nothing when the system cannot tell.
    std::function<std::optional<QStringList>()> printers;
    // The system's default printer; "" when there is none.
    std::function<QString()> defaultPrinter;
    // The capture devices' names, by index.
    std::function<QStringList()> captureDevices;
    // A folder the user chose: "" when cancelled, nothing when browsing failed.
    std::function<std::optional<QString>(QWidget* owner, const QString& title)> pickFolder;
};

// The process's devices: the system's own until a test replaces them.
OptionsDevices& optionsDevices();
// Puts the system's own back.
void resetOptionsDevices();

}  // namespace movalo
