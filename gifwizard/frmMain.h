#pragma once
// The GIF wizard's window: six pages that collect the pictures, the size, the looping and the speed, then build
// the animated GIF, save it where the user chooses and play it.
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace tavpim {
class cTavxPicker;
}

namespace smallprogs {

class AboutMenuHook;
class WizardFolder;

// A box that takes digits only and selects its text when it gets the focus.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    NumberBox(const QString& text, int maxLength, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

class frmMain : public QWidget {
    Q_OBJECT
public:
    // tempBase: the folder under which the working folder is made ("" for the user's temporary folder).
    explicit frmMain(const QString& tempBase = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    void LoadLanguage();
    void Get1stImageSizes();
    // Runs the build; false, after telling the user why, when no GIF was made.
    bool BuildAnimation();
    void ReSizeMe();

    int currentPage() const; // 1..6
    QString workingFolder() const;
    bool animationSaved() const { return animationSaved_; }
    QString savedGifPath() const { return savedGifPath_; }
    bool customSize() const { return customSize_; }
    int firstImageWidth() const { return firstWidth_; }
    int firstImageHeight() const { return firstHeight_; }

    // Shows the saved GIF; by default the viewer window, modally.
    std::function<void(const QString& path)> showViewer;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makePage(int index, bool artwork);
    void showPage(int page);
    void next(int page);
    void back(int page);
    void buildAndShowFinished();
    void finish();
    void addPicture();
    void removePicture();
    void listClicked();
    void movePicture(int step);
    void updateNext5();
    void placeColourLabel();
    void placePictureList();

    std::array<QWidget*, 6> pages_{};
    std::array<QPushButton*, 6> next_{};
    std::array<QPushButton*, 6> back_{};
    QPushButton* cmdCancel_;
    QPushButton* cmdExit_;
    QRadioButton* optSize1_;
    QRadioButton* optSize2_;
    QRadioButton* optPlay1_;
    QRadioButton* optPlay2_;
    NumberBox* txtWidth_;
    NumberBox* txtHeight_;
    NumberBox* txtLoopTimes_;
    NumberBox* txtDelayTime_;
    tavpim::cTavxPicker* cPicker_;
    QListWidget* lstFiles_;
    QPushButton* cmdAdd_;
    QPushButton* cmdRemove_;
    QPushButton* cmdMoveUp_;
    QPushButton* cmdMoveDown_;
    AboutMenuHook* hook_;
    std::unique_ptr<WizardFolder> folder_;

    bool customSize_ = false;
    int firstWidth_ = 0;
    int firstHeight_ = 0;
    bool animationSaved_ = false;
    QString savedGifPath_;
};

} // namespace smallprogs
