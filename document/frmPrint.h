#pragma once
// The print layout dialog: three page pictures (real size, one frame per page, all frames), the chosen one
// highlighted and named, and Yes or No.
#include <QDialog>
#include <QImage>
#include <QList>
#include <QSize>

#include <array>

class QLabel;
class QFrame;

class frmPrint : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPageBoxes = 6;

    explicit frmPrint(QWidget* owner = nullptr);

    // 0 real size, 1 one frame per page, 2 all frames; other values are only kept.
    int PrintLayout() const { return printLayout_; }
    void setPrintLayout(int layout);

    // The page pictures drawn anew from the film strip's pictures, in frame order. picture is the frames' size in
    // pixels, whose proportions the pages keep (the strip pictures' own size when not given).
    void DrawPagePreviews(const QList<QImage>& framePictures, QSize picture = QSize());

    void LoadLanguage();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Escape and the window manager's close count as No.
    void reject() override;

private:
    void answer(bool yes);

    std::array<QLabel*, kPageBoxes> picPages_{};
    QFrame* shpSel_ = nullptr;
    QLabel* lblDescribe_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    int printLayout_ = 2;
};
