#pragma once
// The system-style open dialog with a preview panel beside its file list: a document's animated thumbnail, an
// animated GIF, the first picture of an AVI, or (for pictures) the picture itself. Both editors open their files
// through it.
#include "document/FileDialogResult.h"

#include <QDialog>
#include <QStringList>

class QFileDialog;
class QGroupBox;
class QLabel;
namespace widgets {
class AniGifView;
}

namespace document {

class OpenPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // What the panel previews: animations (documents, GIFs, AVIs) or pictures (any picture file, GIFs played).
    enum class Preview { Animations, Pictures };

    struct Setup {
        QString title;
        QString folder;          // where the dialog starts
        QStringList nameFilters; // Qt filter lines, the first one chosen
        QString thumbnailFolder; // where a document's thumbnail is unpacked while the player reads it
        Preview preview = Preview::Animations;
    };

    explicit OpenPreviewDialog(const Setup& setup, QWidget* parent = nullptr);
    ~OpenPreviewDialog() override;

    // Shows the dialog modally: the chosen file when it exists, otherwise a cancel.
    static FileDialogResult Run(const Setup& setup, QWidget* owner);

    QFileDialog* fileDialog() const { return dialog_; }
    QGroupBox* previewFrame() const { return Frame1_; }
    widgets::AniGifView* gifPlayer() const { return Loopet_; }
    QLabel* stillPicture() const { return picStill_; }
    QLabel* noPreview() const { return picNoPreview_; }
    // The file chosen when the dialog was accepted.
    QString chosenFile() const { return chosen_; }

    // The file selected in the list changed: its preview, when the panel has one for its kind.
    void SelectionChanged(const QString& path);
    // The folder changed: the players stop and hide, the caption is reset.
    void FolderChanged();
    // The file type changed: the players stop and hide, the file name is cleared.
    void FilterChanged();

private:
    void hidePlayers();
    // Plays the GIF at path in the panel, or says in its place why not.
    void playGif(const QString& path);
    void clearFileName();
    void showCaptionFor(const QString& path);
    void showStill(const QImage& picture);

    Setup setup_;
    QFileDialog* dialog_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    widgets::AniGifView* Loopet_ = nullptr;
    QLabel* picStill_ = nullptr;
    QLabel* picNoPreview_ = nullptr;
    QString chosen_;
};

} // namespace document
