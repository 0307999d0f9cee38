#pragma once
// Turns the wizard's picture list into the animated GIF of its working folder.
#include <QString>
#include <QStringList>

namespace smallprogs {

inline const QString kWorkingGifName = QStringLiteral("_mvlaetmp.gif");

// Pixels one frame and all frames together may hold; above them the build refuses to start.
constexpr qint64 kMaxFramePixels = 64LL * 1024 * 1024;
constexpr qint64 kMaxAnimationPixels = 512LL * 1024 * 1024;

struct BuildSettings {
    QStringList pictures;
    QString folder;            // the working folder, without a trailing separator
    bool customSize = false;
    int firstWidth = 0;        // the first picture's size, taken when it was added
    int firstHeight = 0;
    QString widthText, heightText, loopText, delayText;
    // The colour that comes out see-through (0x00BBGGRR), in every frame that holds it exactly; negative for none.
    qint64 transparentColour = -1;
};

struct BuildResult {
    bool ok = false;
    QString message; // for the user when not ok
};

// Builds folder/_mvlaetmp.gif; any earlier one is deleted first, and the build's bitmaps are deleted at the end.
BuildResult buildAnimation(const BuildSettings& settings);

// The working bitmap names of picture n.
QString frameBmpName(int n);
QString frame256Name(int n);

} // namespace smallprogs
