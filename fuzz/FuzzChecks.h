#pragma once
// What the fuzz targets check with: a failed expectation stops the run, and a folder's files as they stand.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <cstdlib>

namespace fuzzing {

inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Every file and folder under root with its bytes.
inline QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        found.insert(QDir(root).relativeFilePath(path),
                     QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<other>"));
    }
    return found;
}

// Empties the working folder but for one file of the open document (named frameName); what it then holds.
inline QMap<QString, QByteArray> folderWithOpenDocument(const QString& work, const QString& frameName)
{
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    QFile seed(QDir(work).filePath(frameName));
    check(seed.open(QIODevice::WriteOnly));
    seed.write("the open document");
    seed.close();
    return snapshot(work);
}

} // namespace fuzzing
