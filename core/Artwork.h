#pragma once
// Where the program's own artwork lies in the program folder, and the pictures several windows share.
#include <QPixmap>
#include <QString>
#include <vector>

namespace movalo {

// <program folder>/Artwork/<relative>
QString ArtworkPath(const QString& relative);
QPixmap ArtworkPicture(const QString& relative);

// The five pictures of a dialog button ring: 1 the affirmative button (A..E), 2 the negative one (F..J).
std::vector<QPixmap> DialogRingPictures(int ring);

} // namespace movalo
