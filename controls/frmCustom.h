#pragma once
// The custom colour dialog of the picker: mix a colour by smudging, or set it with red, green and blue bars.
#include "platform/raster/OleColour.h"

#include <QDialog>
#include <QPoint>
#include <array>

class QLabel;
class QPushButton;

namespace tavpim {

class PictureBox;
class tipBox;

class frmCustom : public QDialog {
    Q_OBJECT
public:
    explicit frmCustom(QWidget* parent = nullptr);

    // Each channel moves one fiftieth of the way from B towards A.
    static raster::OleColour BlendColours(raster::OleColour a, raster::OleColour b);

    void ShowTab(int index);
    void SelectSwatch(int index);
    int CurrentTab() const { return currentTab_; }
    int SelectedSwatch() const { return selectedSwatch_; }
    raster::OleColour mixedColour() const;
    raster::OleColour rgbResultColour() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMixTab(QWidget* body);
    void buildRgbTab(QWidget* body);
    void smudgePress(QPointF p);
    void smudgeMove(QPointF p);
    void setChannel(int channel, QPointF p);
    void UpdateRgbResult();
    void confirm();

    std::array<QWidget*, 2> picTab_{};
    std::array<QWidget*, 2> picBody_{};
    std::array<QLabel*, 48> lblColour_{};
    QWidget* shpSelection_ = nullptr;
    PictureBox* picBlend_ = nullptr;
    tipBox* tipBox1_ = nullptr;
    std::array<PictureBox*, 3> picRGB_{};
    PictureBox* picRGBResult_ = nullptr;
    QPushButton* cmdDone_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    int selectedSwatch_ = 0;
    int currentTab_ = 0;
    QPoint previous_;
    bool confirmed_ = false;
};

} // namespace tavpim
