// Feeds arbitrary bytes to the archive reader as the program drives it: the directory read, entry heads read, the
// unpackable entries chosen by name and unpacked. It must fail cleanly or unpack bare names only, never write outside
// its target folder, crash or unpack more than the space it is given.
#include "platform/archive/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Everything under root, relative to it.
QStringList everything(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir root;
    const QString input = root.filePath("in.zip");
    const QString target = root.filePath("target");
    QDir(target).removeRecursively();
    QDir(root.path()).mkpath("target");
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    constexpr qint64 kAllowed = 8 * 1024 * 1024;
    archive::ExtractOptions options;
    options.margin = 0;
    options.freeSpace = [](const QString&) { return kAllowed; };

    archive::ZipReader reader;
    QString error;
    if (!reader.open(input, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    QStringList names;
    for (const archive::EntryInfo& entry : reader.entryInfo()) {
        if (!entry.unpackable)
            continue;
        names << entry.name;
        if (reader.readHead(entry.name, 64).size() > 64)
            std::abort();
    }
    archive::ExtractReport report;
    if (!reader.extractEntries(names, target, &report, &error, options) && error.isEmpty())
        std::abort();
    // Again into the same folder: what is there is replaced, never added to.
    reader.extractEntries(names.mid(0, 1), target, &report, &error, options);

    qint64 total = 0;
    for (const QString& name : everything(root.path())) {
        if (name == QLatin1String("in.zip") || name == QLatin1String("target"))
            continue;
        const QFileInfo info(root.filePath(name));
        // Only plain files with bare names, directly in the target folder.
        if (!name.startsWith(QLatin1String("target/")) || name.count(QLatin1Char('/')) != 1 || !info.isFile()
            || info.isSymLink() || !archive::isBareName(info.fileName()))
            std::abort();
        total += info.size();
    }
    if (total > 2 * kAllowed) // every entry once, plus the single one again
        std::abort();
    return 0;
}
