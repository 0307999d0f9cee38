#pragma once
// The size dialog of a new animation: three presets or a custom width and height, confirmed or cancelled.
#include <QDialog>
#include <QSize>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;
namespace widgets {
class PictureButton;
}

class frmNew : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kSmall{240, 180};
    static constexpr QSize kMedium{440, 380};
    static constexpr QSize kLarge{640, 480};
    static constexpr int kMinSide = 4;
    static constexpr int kMaxWidth = 1024;
    static constexpr int kMaxHeight = 768;

    explicit frmNew(QWidget* parent = nullptr);

    // Shows the dialog modally; the chosen size, or nothing when it was cancelled. Also sets DialogCancelled and,
    // on OK, NewDocWidth and NewDocHeight.
    static std::optional<QSize> ChooseSize(QWidget* parent);

    void LoadLanguage();
    // The size confirmed with OK; nothing while the dialog is open or after a cancel.
    std::optional<QSize> chosenSize() const { return chosen_; }

    // A box's text after the focus leaves it: empty or not a number gives the medium value, then the limits.
    static QString validatedText(const QString& text, int mediumValue, int maxValue);

    void accept() override;
    // Cancel, Escape and a close by the window manager.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter is OK, wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildFrame();
    void presetChosen(QSize size);
    void validateBox(QLineEdit* box);
    // The size OK would make from the boxes as they read now.
    QSize sizeToMake() const;
    // Says that size and ticks the preset it equals, none when it is a size of its own.
    void showSizeToMake();

    QLabel* lblTitle_ = nullptr;
    QLabel* lblSelSize_ = nullptr;
    QLabel* lblCustomSize_ = nullptr;
    QLabel* lblWidth_ = nullptr;
    QLabel* lblHeight_ = nullptr;
    QLabel* lblWillMake_ = nullptr;
    QRadioButton* OptSmall_ = nullptr;
    QRadioButton* OptMedium_ = nullptr;
    QRadioButton* optLarge_ = nullptr;
    std::array<QLabel*, 3> picSize_{};
    QLineEdit* txtWidth_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    widgets::PictureButton* cmdYes_ = nullptr;
    widgets::PictureButton* cmdNo_ = nullptr;
    std::optional<QSize> chosen_;
};
