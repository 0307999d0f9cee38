#pragma once
// The warning that the language file is missing, with fixed English texts; both buttons only close it.
#include <QWidget>

namespace widgets {
class ButtonRing;
class PictureButton;
}

class frmMessage : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Movalo");
    static inline const QString kText =
        QStringLiteral("Movalo will revert to UK English. Please re-install this software again.");

    explicit frmMessage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    widgets::PictureButton* cmdYes_ = nullptr;
    widgets::PictureButton* cmdNo_ = nullptr;
};
