/*
 * Builds paths below the program's Artwork folder and loads pictures from them, singly or as a
 * button ring.
 */
#include "core/Artwork.h"

#include "platform/win/Folders.h"

namespace movalo {

QString ArtworkPath(const QString& relative)
{
    return win::programFolder() + QStringLiteral("/Artwork/") + relative;
}

QPixmap ArtworkPicture(const QString& relative)
{
    return QPixmap(ArtworkPath(relative));
}

std::vector<QPixmap> DialogRingPictures(int ring)
{
    constexpr int kPicturesPerRing = 5;
    // Ring 3, like any other number, starts at K. A picture that fails to load stays in the list
    // as a null pixmap.
    const char first = ring == 1 ? 'A' : ring == 2 ? 'F' : 'K';
    std::vector<QPixmap> pictures;
    for (int i = 0; i < kPicturesPerRing; ++i)
        pictures.push_back(ArtworkPicture(QStringLiteral("Dialog/ring-%1.png").arg(QChar(first + i))));
    return pictures;
}

} // namespace movalo
