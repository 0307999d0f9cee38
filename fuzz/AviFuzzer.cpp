// Feeds arbitrary bytes to the AVI reader as a file: it must refuse bad input with an error, never crash, hang or
// make pictures of absurd size, and its sound extraction writes only the file it is given.
#include "platform/raster/Picture.h"
#include "platform/video/AviReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Frames past this are not read: the reader keeps one at a time, so more only cost time.
constexpr int kFramesRead = 64;

bool saidWhy(const video::Error& error)
{
    return error && !error.description.isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input.avi"));
    const QString sound = folder.filePath(QStringLiteral("sound.wav"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    video::AviReader reader;
    video::Error error;
    if (!reader.open(input, &error)) {
        if (!saidWhy(error))
            std::abort();
        return 0;
    }
    if (reader.width() < 1 || reader.height() < 1 || raster::absurdPictureSize(reader.width(), reader.height()))
        std::abort();
    for (int i = 0; i < kFramesRead; ++i) {
        error = {};
        const std::optional<QImage> frame = reader.nextFrame(&error);
        if (!frame) {
            if (error && error.description.isEmpty())
                std::abort();
            break;
        }
        if (frame->size() != QSize(reader.width(), reader.height()) || frame->format() != QImage::Format_RGB32)
            std::abort();
    }
    error = {};
    if (!reader.extractWav(sound, &error) && !saidWhy(error))
        std::abort();
    QFile::remove(sound);
    // Nothing else may appear beside the input.
    if (QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() != 1)
        std::abort();
    return 0;
}
