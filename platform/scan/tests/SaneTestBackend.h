#pragma once
// Points SANE at a private configuration that loads only its "test" backend: two virtual devices, nothing probed
// on the network. Set before a session starts; SANE reads it when it starts.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>

namespace scantest {

// devices 0 writes an empty backend list: SANE starts and finds no scanner.
inline bool useSaneTestBackend(const QString& folder, int devices = 2)
{
    QDir().mkpath(folder);
    QFile dll(QDir(folder).filePath(QStringLiteral("dll.conf")));
    QFile test(QDir(folder).filePath(QStringLiteral("test.conf")));
    if (!dll.open(QIODevice::WriteOnly | QIODevice::Truncate) || !test.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    dll.write(devices > 0 ? "test\n" : "");
    // The backend's defaults: a grey page of 80 x 100 mm at 50 dpi, solid black.
    test.write(QByteArray("number_of_devices ") + QByteArray::number(devices) + "\n"
               "mode Gray\ndepth 8\nhand-scanner false\nthree-pass false\nthree-pass-order RGB\n"
               "resolution_min 1.0\nresolution_max 1200.0\nresolution_quant 1.0\nresolution 50.0\n"
               "test-picture \"Solid black\"\nread-status-code \"Default\"\n"
               "geometry_min 0.0\ngeometry_max 200.0\ngeometry_quant 1.0\n"
               "tl_x 0.0\ntl_y 0.0\nbr_x 80.0\nbr_y 100.0\n");
    // No ':' at the end: the system's own folders, with their network backends, stay out.
    return setenv("SANE_CONFIG_DIR", QFile::encodeName(folder).constData(), 1) == 0;
}

} // namespace scantest
