#pragma once
// The background maker's drawing page: a canvas of the new document's size with a small tool box, the palette and
// the pen thickness dots, and a button that loads a picture file as the page's background.
#include "platform/raster/Picture.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <functional>

class QToolButton;
namespace tavx {
class CanvasTavx;
}
namespace tavpim {
class cTavxPicker;
}
namespace movalo::drawing {
class ThicknessPanel;
}

class BackgroundDrawingPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kToolCount = 14;
    static constexpr int kImportButton = 13;
    static constexpr unsigned kRingColour = 0x800080;

    // The picture file to load as the background, "" when the user cancelled.
    using PictureDialog = std::function<QString(QWidget* owner)>;

    explicit BackgroundDrawingPage(QWidget* parent = nullptr);

    tavx::CanvasTavx* canvas() const { return picCanvas_; }
    QToolButton* toolButton(int index) const { return cmdToolBox_.at(std::size_t(index)); }
    movalo::drawing::ThicknessPanel* thicknessPanel() const { return pnlThickness_; }
    tavpim::cTavxPicker* palette() const { return cTavxPick_; }
    void setPictureDialog(PictureDialog dialog) { pictureDialog_ = std::move(dialog); }

    // A new white picture of that size; an imported background is forgotten.
    void startPicture(QSize size);
    // The page's picture as it is shown: the white or imported background under the drawing.
    raster::Picture composedPicture();

    void cmdToolBox_Click(int index);
    // A press on the thickness panel, in pixels of the panel.
    void pnlThickness_MouseDown(QPoint px);
    void cTavxPick_ColourPicked();
    // Asks for a picture file and makes it the canvas's background; a cancel or an unreadable file changes nothing.
    void ImportBKG();
    void LoadLanguage();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void markTools(int marked);
    void restoreBackground();

    tavx::CanvasTavx* picCanvas_ = nullptr;
    QWidget* picTools_ = nullptr;
    QWidget* picToolbax_ = nullptr;
    std::array<QToolButton*, kToolCount> cmdToolBox_{};
    movalo::drawing::ThicknessPanel* pnlThickness_ = nullptr;
    tavpim::cTavxPicker* cTavxPick_ = nullptr;
    PictureDialog pictureDialog_;
    raster::Picture imported_; // the imported background; null for the white page
};
