#pragma once
// The kit's About box: title, version, the maker's notice and web link, and an OK button.
#include <QDialog>

class QLabel;
class QPushButton;

namespace tavpim {

class tipBox;

// The kit's own version (major.minor.revision).
constexpr int kKitVersionMajor = 1;
constexpr int kKitVersionMinor = 0;
constexpr int kKitVersionRevision = 17;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // "Version " and the kit's version, each part without leading zeros.
    static QString versionText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openWebPage();

    QLabel* picIcon_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QLabel* lblNotice_;
    QLabel* lblWWW_;
    QWidget* picBottom_;
    tipBox* tipBox1_;
    QPushButton* cmdOK_;
};

} // namespace tavpim
