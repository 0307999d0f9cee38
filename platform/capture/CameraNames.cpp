/*
 * Builds the list of camera names whose positions serve as device indexes, and turns a name back
 * into such an index. The list is read afresh on each call, so an index holds only while the set
 * of cameras stays the same.
 */
#include "platform/capture/CameraNames.h"

#include "platform/media/MediaBackend.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace movalo::capture {

QString generatedCameraName()
{
    return QStringLiteral("Movalo Test Camera");
}

bool generatedCameraWanted()
{
    const QByteArray value = qgetenv(kGeneratedCameraVariable);
    return !value.isEmpty() && value != "0";
}

QStringList deviceNames()
{
    media::useSupportedBackend();
    QStringList names;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        names << device.description();
    if (generatedCameraWanted())
        names << generatedCameraName();
    return names;
}

int FindCameraDriver(const QStringList& names, const QString& driver)
{
    int found = -1;
    for (int i = 0; i < names.size(); ++i) {
        // There is no break on a match, so a later duplicate wins: A, B, A searched for A gives 2.
        if (names[i] == driver)
            found = i;
    }
    return found;
}

int ChosenCamera(const QStringList& names, const QString& driver)
{
    if (driver.isEmpty())
        return names.isEmpty() ? -1 : 0;
    return FindCameraDriver(names, driver);
}

}  // namespace movalo::capture
