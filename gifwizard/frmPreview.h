#pragma once
// The GIF viewer window: a tool strip with Play, Pause and Open, the path of the GIF on show and the player, which
// fills the window under the strip.
// The viewer program's main window and the wizard's closing preview are the same window in two variants.
#include <QWidget>

#include <memory>

class QAbstractButton;
class QLineEdit;

namespace widgets {
class AniGifView;
}

namespace smallprogs {

class AboutMenuHook;

class frmPreview : public QWidget {
    Q_OBJECT
public:
    enum class Variant { Wizard, Viewer };
    // The wizard's variant loads and plays savedGifPath at once; the viewer's starts empty.
    explicit frmPreview(Variant variant, const QString& savedGifPath = {}, QWidget* parent = nullptr);
    ~frmPreview() override;

    void LoadLanguage();
    void ReSizeMe();
    void OpenGIF();
    void SetMeUp(const QString& savedGifPath);

    widgets::AniGifView* player() const { return player_; }
    QLineEdit* pathBox() const { return txtPath_; }
    AboutMenuHook* aboutHook() const { return hook_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void openClicked();
    void placePlayer();

    Variant variant_;
    QWidget* strip_;
    QAbstractButton* cmdPlay_;
    QAbstractButton* cmdPause_;
    QAbstractButton* cmdOpen_;
    QLineEdit* txtPath_;
    widgets::AniGifView* player_;
    AboutMenuHook* hook_ = nullptr;
    QString dialogFileName_; // the open dialog's last answer
};

} // namespace smallprogs
