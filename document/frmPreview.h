#pragma once
// The preview window: the animation's frames played over its background at the speed of a slider, with the
// document's sound started again whenever the first frame comes round.
#include "platform/raster/Surface.h"

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QLabel;
class QTimer;
class QToolButton;
namespace tavpim {
class Slider;
}
namespace movalo::media {
class SoundPlayer;
}

// What the preview plays: the editor's picture size, background and frame files.
struct PreviewDocument {
    QSize picture;              // the canvas's picture size in pixels
    raster::Surface background; // null when the document has none
    int frameCount = 0;
    QString folder;             // the working folder of the frame files, ending with a separator
};

class frmPreview : public QDialog {
    Q_OBJECT
public:
    frmPreview(QWidget* owner, PreviewDocument document);
    ~frmPreview() override;

    void LoadLanguage();

    // The frame on show; -1 before the first.
    int currentFrame() const { return current_; }
    // Where frames are drawn in picPreview, in its pixels.
    QRect frameArea() const { return area_; }
    // What picPreview shows now.
    const QImage& shownPicture() const { return shown_.image(); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

private:
    void buildControls();
    void PaintPreviewBackground();
    void AdvancePreviewFrame();
    void DrawPreviewFrame();
    void Slider1_Change();
    void layOut();

    PreviewDocument document_;
    QWidget* picPreview_ = nullptr;
    QTimer* tmrPlay_ = nullptr;
    tavpim::Slider* Slider1_ = nullptr;
    QLabel* txtSlideSpeed_ = nullptr;
    QLabel* lblSpeed_ = nullptr;
    QToolButton* btnPlay_ = nullptr;
    QToolButton* btnStop_ = nullptr;
    QToolButton* cmdExit_ = nullptr;
    std::unique_ptr<movalo::media::SoundPlayer> Clicker_;

    int current_ = -1;
    QRect area_;
    raster::Surface persistent_; // the background as picPreview keeps it
    raster::Surface shown_;
};
