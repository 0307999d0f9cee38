#include "platform/media/MediaBackend.h"

#include <QByteArray>
#include <QtGlobal>

namespace movalo::media {

void useSupportedBackend()
{
    // Qt reads the variable once, when its first multimedia object appears.
    static const bool pinned = qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("gstreamer"));
    (void)pinned;
}

}  // namespace movalo::media
