#pragma once
// The main editor's settings dialog: five pages that edit a copy of the settings, copied back on Yes.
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

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    // Captions from the language file, then the printer lists.
    void setMeUp();
    void LoadLanguage();
    void GetPrinters();
    static bool IsWindows98();
    void ListLanguages();
    void ListWebcamDrivers(QComboBox* list);
    // Selects the first entry equal to text (case counts); false, and nothing changes, when there is none.
    static bool SelectComboItem(QComboBox* list, const QString& text);
    void LoadOptionsIntoControls();
    // No: the copy is dropped and the dialog counts as cancelled.
    void reject() override;

    const movalo::AppOptions& EditedOptions() const { return edited_; }
    const QString& PreviousWKD() const { return previousWkd_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Layout, one page each.
    void buildFrame();
    void buildGeneralPage(QWidget* page);
    void buildWebcamPage(QWidget* page);
    void buildPrinterPage(QWidget* page);
    void buildWhiteboardPage(QWidget* page);
    void buildStoragePage(QWidget* page);
    void connectRules();

    // The control rules; the loader calls them as a user change would.
    void setBox(QCheckBox* box, bool ticked);
    void choose(QRadioButton* option);
    void speedChanged();
    void loopBoxChanged();
    void loopTextChanged();
    void stepLoop(int delta);
    void languageChosen();
    void printerChosen();
    void printModeChosen(int mode);
    void timeoutChosen();
    void webcamChosen();
    void wkdBoxChanged();
    void saveStyleChosen(int index);
    void tempOptionChosen(int option);
    void userOptionChosen(int option);
    void setWorkingText(const QString& text);
    void setTempText(const QString& text);
    void applyWorkingPathRule();
    void applyTempPathRule();
    void showSettingsChoice();
    void browse(QLineEdit* box, const QString& titleKey, const QString& titleDefault);
    bool loopKeyAllowed(QKeyEvent* key) const;
    void confirm();

    movalo::AppOptions edited_;
    QString previousWkd_;

    QLabel* lblTitle_ = nullptr;
    QLabel* lneHeader_ = nullptr;
    QTabWidget* XTab1_ = nullptr;
    widgets::PictureButton* cmdYes_ = nullptr;
    widgets::PictureButton* cmdNo_ = nullptr;
    // General page
    QGroupBox* FrmeLanguages_ = nullptr;
    QComboBox* cmbLanguages_ = nullptr;
    QGroupBox* pnlSaveStyle_ = nullptr;
    std::array<QRadioButton*, 2> optSaveStyle_{};
    QLabel* picSimpleDlg_ = nullptr;
    QLabel* picWinDlg_ = nullptr;
    QGroupBox* FrmeWKD_ = nullptr;
    QLineEdit* txtWKD_ = nullptr;
    QCheckBox* chkWKD_ = nullptr;
    QPushButton* cmdBrsWKD_ = nullptr;
    QGroupBox* frmeToolbar_ = nullptr;
    std::array<QCheckBox*, 11> chkBtn_{};
    QCheckBox* chkScanner_ = nullptr;
    QLabel* picWin98Screen_ = nullptr;
    // Webcam and speed page
    QGroupBox* frmeWebCam_ = nullptr;
    QComboBox* cmbCamDrivers_ = nullptr;
    QGroupBox* frmeSpeed_ = nullptr;
    QLabel* lblSlow_ = nullptr;
    QLabel* lblFast_ = nullptr;
    tavpim::Slider* sldSpeed_ = nullptr;
    QCheckBox* chkLoop_ = nullptr;
    QLabel* lblLoopTimes_ = nullptr;
    QLineEdit* txtLoop_ = nullptr;
    QPushButton* cmdUp_ = nullptr;
    QPushButton* cmdDown_ = nullptr;
    // Printer page
    QLabel* lblPrinterList_ = nullptr;
    QComboBox* cmbPrinters_ = nullptr;
    std::array<QRadioButton*, 3> optPrint_{};
    QComboBox* cmbPrinterTimer_ = nullptr;
    QLabel* lblDelayMins_ = nullptr;
    QGroupBox* pnlInfo_ = nullptr;
    QLabel* lblPrinterInfo_ = nullptr;
    // Whiteboard page
    QGroupBox* frmeIWB_ = nullptr;
    QCheckBox* chkIWB_ = nullptr;
    QLabel* lblIWBInfo_ = nullptr;
    // Storage page
    QGroupBox* FrmeUserSettings_ = nullptr;
    QRadioButton* OptUser1_ = nullptr;
    QRadioButton* OptUser2_ = nullptr;
    QLabel* lblUserInfo_ = nullptr;
    QLabel* lblUserReason_ = nullptr;  // why settings cannot be kept for all users
    QLabel* lblTempProblem_ = nullptr; // why the typed working folder cannot be used
    QLabel* lblTempInfo_ = nullptr;
    QGroupBox* FrmeTemp_ = nullptr;
    QRadioButton* OptTemp1_ = nullptr;
    QRadioButton* OptTemp2_ = nullptr;
    QLineEdit* txtTempDir_ = nullptr;
    QPushButton* cmdTempDir_ = nullptr;
};
