#include "document/DocumentSound.h"

#include "canvas/DocumentLimits.h"
#include "core/LanguageTexts.h"
#include "document/DocumentFile.h"
#include "document/InputLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace document {

namespace {
constexpr qint64 kChunk = 1 << 16;

SoundCopy failed(const QString& error) { return {false, QString(), error}; }
} // namespace

SoundCopy CopyDocumentSound(const QString& source, const QString& workingFolder)
{
    if (workingFolder.isEmpty())
        return failed(QStringLiteral("There is no working folder."));
    const QString target = QDir(workingFolder).filePath(kSoundName);
    const QFileInfo from(source);
    if (!from.isFile())
        return failed(QStringLiteral("The sound file \"%1\" does not exist.").arg(from.fileName()));
    // A document keeps what it can open again.
    if (from.size() > tavx::kMaxSoundBytes)
        return failed(movalo::Message(QStringLiteral("SoundTooBig"),
                                      QStringLiteral("The sound file \"%1\" is %2. Movalo keeps sounds of at most %3."))
                          .arg(from.fileName(), sizeText(from.size()), sizeText(tavx::kMaxSoundBytes)));
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    if (!canonicalTarget.isEmpty() && from.canonicalFilePath() == canonicalTarget)
        return {true, target, QString()};

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("The sound file \"%1\" cannot be read: %2").arg(from.fileName(), in.errorString()));
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(kChunk);
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return failed(QStringLiteral("The sound file \"%1\" cannot be read: %2").arg(from.fileName(), in.errorString()));
        }
        if (out.write(buffer) != buffer.size()) {
            const QString error = out.errorString();
            out.cancelWriting();
            return failed(error);
        }
    }
    if (!out.commit())
        return failed(out.errorString());
    return {true, target, QString()};
}

} // namespace document
