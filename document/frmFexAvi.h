#pragma once
// The AVI frame extractor: every frame of a video becomes a numbered bitmap in the working folder, the sound a WAV
// file beside them; the ticked frames and the sound are copied into a folder the user picks.
#include "document/FrameExtractor.h"

class QMediaPlayer;

class frmFexAvi : public FrameExtractor {
    Q_OBJECT
public:
    static constexpr int kMaxFrames = 32767;

    explicit frmFexAvi(QWidget* parent = nullptr);

    // Reads every frame of the video at path into the working folder and lists them.
    void OpenVideo(const QString& path);

    // "Avi_Frame 001.bmp": the frame number with three digits at least.
    static QString frameFileName(int n);
    static QString soundFileName();

protected:
    void openFile(const QString& path) override { OpenVideo(path); }
    QImage framePicture(int n) const override;
    bool saveFrames(const QList<int>& frames, const QString& folder, QString* error) override;
    QString savedFrameName(int n) const override { return frameFileName(n); }
    void saveExtras(const QString& folder) override;
    void playerShown(bool shown) override;

private:
    // Tells that the video at path opened, but not whole.
    void notice(const QString& path, const QString& text);

    QString video_;
    QMediaPlayer* player_ = nullptr;
};
