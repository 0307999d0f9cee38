#pragma once
// The scanning window: choose a scanner, scan one page, zoom, crop, mirror and flip it with undo, and on Done save
// it and hand it to the caller to become the animation's background (the frames stay).
#include "platform/scan/Scanner.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;

namespace tavpim {
class EllipseButton;
}
namespace widgets {
class PictureButton;
class PictureView;
}

// The picture Done saved, and where.
struct ScannedPicture {
    QString path;
    QImage picture;
};

class frmScan : public QDialog {
    Q_OBJECT
public:
    // Makes the picture (saved at path) the background, keeping the frames; false leaves the window open.
    using SetBackground = std::function<bool(const QImage& picture, const QString& path)>;
    // The scanner's settings before a manual scan; false cancels the scan. A generated dialog unless replaced.
    using SourceDialog = std::function<bool(scan::Device& device, QWidget* window)>;
    using ErrorReport = std::function<void(QWidget* window, const QString& text)>;

    static constexpr int kWidthTwips = 12675;
    static constexpr int kHeightTwips = 9360;
    static inline const QString kScanFileName = QStringLiteral("_tmpTwainImg.bmp");

    // Hooks are taken before the sources are listed, so a report of a failed listing reaches the replacement.
    explicit frmScan(const QString& workingFolder, QWidget* parent = nullptr, ErrorReport report = {});
    ~frmScan() override;

    // Opens the window modally; the scanned picture when Done saved it (setBackground, when given, accepted it).
    static std::optional<ScannedPicture> ShowFor(QWidget* owner, const QString& workingFolder,
                                                 const SetBackground& setBackground = {});

    void setSetBackground(SetBackground hook) { setBackground_ = std::move(hook); }
    void setSourceDialog(SourceDialog hook) { sourceDialog_ = std::move(hook); }
    const std::optional<ScannedPicture>& scanned() const { return scanned_; }
    widgets::PictureView* view() const { return picTwain_; }

    void LoadHelpFile();
    void ReSizeMe();
    void LoadScanners();
    void LoadLanguage();
    void CropPicture();

    void ScanNow();
    // Picture tools by toolbar position (1 to 11; separators and others do nothing).
    void ToolbarClick(int position);
    void Done();
    void Cancel();
    void ExitClick();

    // Escape and the window's close button show the exit tip, as the exit button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class ControlsDisabled;
    void buildToolbar();
    void buildSidePanel();
    QFrame* tipBubble(const char* name, const char* labelName);
    void hideBubbles();
    void setStepControlsEnabled(bool enabled);

    QString workingFolder_;
    std::unique_ptr<scan::Session> session_;
    QList<scan::Source> sources_;
    SetBackground setBackground_;
    SourceDialog sourceDialog_;
    ErrorReport report_;
    std::optional<ScannedPicture> scanned_;

    QWidget* MainToolbar1_ = nullptr;
    std::array<QToolButton*, 11> tools_{};
    QToolButton* cmdExit_ = nullptr;
    QFrame* SidePanel_ = nullptr;
    QLabel* PanelTitle_ = nullptr;
    tavpim::EllipseButton* cmdScanHelp_ = nullptr;
    std::array<QLabel*, 4> lblStep_{};
    QComboBox* cboSelect_ = nullptr;
    QRadioButton* optAutomatic_ = nullptr;
    QRadioButton* optManual_ = nullptr;
    QToolButton* cmdScanNow_ = nullptr;
    QFrame* btmPanel_ = nullptr;
    widgets::PictureButton* cmdDone_ = nullptr;
    widgets::PictureButton* cmdCancel_ = nullptr;
    QFrame* Shadow_ = nullptr;
    widgets::PictureView* picTwain_ = nullptr;
    QFrame* picSelect_ = nullptr;
    QFrame* picExitTip_ = nullptr;
};
