/*
 * Validates a chosen sound and streams it into the working folder under the document's fixed sound
 * name. The checks run cheapest first, and each failure returns a result with user text before the
 * target is touched. The copying itself happens in a callback that writes to the device given by
 * the replace helper, so the outcome is sorted out only after that helper returns.
 */
#include "document/DocumentSound.h"

#include "canvas/DocumentLimits.h"
#include "core/LanguageTexts.h"
#include "document/DocumentFile.h"
#include "document/InputLimits.h"
#include "platform/raster/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace document {

namespace {
// 65536 bytes per read, so a large sound is never held in memory whole.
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
    // The canonical path is empty while the target does not exist, so a first sound goes on to the
    // copy. Comparing canonical paths also catches the same file reached through a link or a
    // relative path.
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    if (!canonicalTarget.isEmpty() && from.canonicalFilePath() == canonicalTarget)
        return {true, target, QString()};

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("The sound file \"%1\" cannot be read: %2").arg(from.fileName(), in.errorString()));
    QString readError;
    QString writeError;
    const bool copied = raster::replaceFile(
        target,
        [&](QIODevice& out) {
            while (!in.atEnd()) {
                const QByteArray buffer = in.read(kChunk);
                // An empty read alone does not prove a failure; the device's error state decides.
                if (buffer.isEmpty() && in.error() != QFileDevice::NoError) {
                    readError = in.errorString();
                    return false;
                }
                if (out.write(buffer) != buffer.size())
                    return false;
            }
            return true;
        },
        &writeError);
    // Tested before the copy's own result, because a failed read also makes the callback return
    // false and the message should then name the source.
    if (!readError.isEmpty())
        return failed(QStringLiteral("The sound file \"%1\" cannot be read: %2").arg(from.fileName(), readError));
    if (!copied)
        return failed(writeError);
    return {true, target, QString()};
}

} // namespace document
