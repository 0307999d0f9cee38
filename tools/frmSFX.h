#pragma once
// The effects window: sixteen effects on one composed frame with undo and redo; Apply makes the result the frame's
// picture (with an all-black mask) and has the caller reload the frame, Cancel changes nothing.
#include "platform/effects/Effects.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class QProgressBar;
class QScrollArea;
class QToolButton;

namespace raster {
class Surface;
}
namespace widgets {
class PictureView;
}

class frmSFX : public QDialog {
    Q_OBJECT
public:
    // Reloads the frame of that index from its files (the editor canvas's LoadFrame).
    using FrameReload = std::function<void(int frameIndex)>;
    // Shows the problem to the user; a message box unless replaced.
    using ErrorReport = std::function<void(QWidget* window, const QString& text)>;

    static constexpr int kWidthTwips = 12210;
    static constexpr int kHeightTwips = 8940;

    explicit frmSFX(QWidget* parent = nullptr);

    // Opens the window modally on frame frameIndex of the working folder, showing picture (the frame as the canvas
    // composes it). True when Apply wrote the frame pair; reload has then been called.
    static bool ShowFor(QWidget* owner, const QString& workingFolder, int frameIndex, const QImage& picture,
                        const FrameReload& reload);
    // A frame of a document without background, composed over white: what the window works on for such frames.
    static QImage FrameOverWhite(const raster::Surface& foreground, const raster::Surface& mask);

    int intFrameIndex() const { return frameIndex_; }
    void setIntFrameIndex(int index) { frameIndex_ = static_cast<qint16>(index); }
    void setWorkingFolder(const QString& folder) { workingFolder_ = folder; }
    // The picture to work on; the mask written on Apply takes its size.
    void setPicture(const QImage& picture);
    const QImage& picture() const;
    void setFrameReload(FrameReload reload) { reload_ = std::move(reload); }
    void setErrorReport(ErrorReport report) { report_ = std::move(report); }

    void ReSizeMe();
    void LoadLanguage();

    // Effect button i (1 to 16); other numbers do nothing.
    void RunEffect(int i);
    void Apply();
    void Undo();
    void Redo();
    void Cancel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolbar();
    void buildEffectStrip();
    void showProgress(int percent);
    // Both files under temporary names first, then renamed; false (nothing left behind) with the reason.
    bool writeFramePair(QString* error) const;

    qint16 frameIndex_ = 0;
    QString workingFolder_;
    QImage mask_;
    FrameReload reload_;
    ErrorReport report_;
    bool succeeded_ = false;

    QWidget* Toolbar1_ = nullptr;
    std::array<QToolButton*, 6> toolbarButtons_{};
    QToolButton* cmdExit_ = nullptr;
    QScrollArea* pagerSFX_ = nullptr;
    QWidget* TBSFX_ = nullptr;
    widgets::PictureView* picCanvas_ = nullptr;
    QProgressBar* pbProgress_ = nullptr;
};
