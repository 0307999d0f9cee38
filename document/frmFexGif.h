#pragma once
// The GIF frame extractor: lists the frames of an animated GIF as a viewer shows them and saves the ticked ones as
// bitmaps into a folder the user picks.
#include "document/FrameExtractor.h"

namespace widgets {
class AniGifView;
}

class frmFexGif : public FrameExtractor {
    Q_OBJECT
public:
    explicit frmFexGif(QWidget* parent = nullptr);

    // Reads the animation at path and lists its frames.
    void OpenAnimation(const QString& path);

    // "Frame12.bmp": the frame number without leading zeros.
    static QString frameFileName(int n);

protected:
    void openFile(const QString& path) override { OpenAnimation(path); }
    QImage framePicture(int n) const override;
    bool saveFrames(const QList<int>& frames, const QString& folder, QString* error) override;
    QString savedFrameName(int n) const override;
    void playerShown(bool shown) override;

private:
    widgets::AniGifView* AniGIF1_ = nullptr;
};
