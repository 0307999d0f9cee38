#pragma once
// A disk of its own of a few KiB, for tests of what a full disk does (mounting needs the right to; where the test
// may not mount, mounted stays false and the test skips).
#include <QDir>
#include <QProcess>
#include <QString>

struct SmallDisk {
    QString path;
    bool mounted = false;
    SmallDisk(const QString& at, int kib) : path(at)
    {
        QDir().mkpath(path);
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kib), "tmpfs", path});
        mounted = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute("umount", {path});
    }
};
