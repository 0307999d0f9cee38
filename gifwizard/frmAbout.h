#pragma once
// The small programs' about box: product name, version line, two lines of ours and the link to the web page.
#include <QDialog>

class QLabel;
class QPushButton;

namespace smallprogs {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(QWidget* owner, const QString& product);

    QLabel* link() const { return lblWWW_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setLinkUnderlined(bool on);
    QLabel* lblWWW_;
};

} // namespace smallprogs
