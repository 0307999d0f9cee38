#pragma once
// The simple editor's settings dialog: toolbar buttons, frame limit, save folder, dialog style, printer and Print
// button mode, and the whiteboard pull cord, edited on a copy of the settings that Yes writes back whole.
#include "core/Options.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace tavpim {
class Slider;
}
namespace widgets {
class PictureButton;
}

class frmSimpleOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmSimpleOptions(QWidget* parent = nullptr);

    void LoadLanguage();
    // Lists the system's printers with the default one selected, and the waiting times.
    void GetPrinters();

    // The copy being edited.
    const movalo::AppOptions& edited() const { return copy_; }
    // Shows the dialog modally; true when Yes wrote the copy back.
    static bool Ask(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the window manager's close answer No.
    void reject() override { answer(false); }

private:
    void build();
    void buildGeneralPage(QWidget* page);
    void buildPrinterPage(QWidget* page);
    void buildWhiteboardPage(QWidget* page);
    void connectHandlers();
    void LoadOptionsIntoControls();
    // Selects the first item that equals text exactly and runs its handler; false (selection kept) without one.
    bool SelectComboItem(QComboBox* list, const QString& text);
    void printerChosen();
    void minutesChosen();
    void printModeChosen(int mode);
    void workingTextChanged(const QString& text);
    void workingBoxToggled(bool ticked);
    void browseWorkingFolder();
    void answer(bool yes);

    movalo::AppOptions copy_;
    QString rememberedWKD_;

    QLabel* lblTitle_ = nullptr;
    QLabel* lneHeader_ = nullptr;
    QTabWidget* XTab1_ = nullptr;
    QGroupBox* pnlSaveStyle_ = nullptr;
    std::array<QRadioButton*, 2> optSaveStyle_{};
    QLabel* picSimpleDlg_ = nullptr;
    QLabel* picWinDlg_ = nullptr;
    QGroupBox* frmeToolbar_ = nullptr;
    QCheckBox* chkBtnOpen_ = nullptr;
    QCheckBox* chkBtnWebCam_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    tavpim::Slider* sldMaxFrames_ = nullptr;
    QLabel* lblMaxFrames_ = nullptr; // the slider's value, beside it
    QGroupBox* FrmeWKD_ = nullptr;
    QLineEdit* txtWKD_ = nullptr;
    QCheckBox* chkWKD_ = nullptr;
    QPushButton* cmdBrsWKD_ = nullptr;
    QGroupBox* pnlInfo_ = nullptr;
    QLabel* lblPrinterInfo_ = nullptr;
    QLabel* lblPrinterList_ = nullptr;
    QComboBox* cmbPrinters_ = nullptr;
    std::array<QRadioButton*, 3> optPrint_{};
    QComboBox* cmbPrinterTimer_ = nullptr;
    QLabel* lblDelayMins_ = nullptr;
    QGroupBox* frmeIWB_ = nullptr;
    QCheckBox* chkIWB_ = nullptr;
    QLabel* lblIWBDesc_ = nullptr;
    widgets::PictureButton* cmdYes_ = nullptr;
    widgets::PictureButton* cmdNo_ = nullptr;
};
