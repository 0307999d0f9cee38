#pragma once
// The capture devices by name: the system's cameras, and the generated camera when asked for.
#include <QString>
#include <QStringList>

namespace movalo::capture {

// The error of a connection when no usable device is there.
inline constexpr int kNoUsableDevice = 1000;
// Set to anything but "" or "0", it adds the generated camera after the system's cameras.
inline constexpr char kGeneratedCameraVariable[] = "MOVALO_FAKE_CAMERA";

// The name under which the generated camera is listed and stored in the settings.
QString generatedCameraName();
bool generatedCameraWanted();

// The devices' names by index: the system's cameras in its order, then the generated camera when wanted.
QStringList deviceNames();

// The index of the last name that equals driver exactly (case counts); -1 when none does.
int FindCameraDriver(const QStringList& names, const QString& driver);
// The camera the webcam setting driver means: none chosen yet ("") is the first listed camera, a name is that
// camera (FindCameraDriver). -1 when there is none, also for a name that is not listed.
int ChosenCamera(const QStringList& names, const QString& driver);

}  // namespace movalo::capture
