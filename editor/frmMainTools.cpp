// Tool box: the fifteen tool buttons, the palette's colour and the pen thickness panel.
#include "editor/frmMain.h"

#include "editor/EditorGeometry.h"
#include "editor/ThicknessPanel.h"
#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "controls/cTavxPicker.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/widgets/FilmStrip.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

using movalo::editor::styleToolButton;

namespace {
constexpr int kToolSide = 600;
constexpr int kToolStep = 720;
constexpr int kStampElement = 13;
constexpr int kScanElement = 14;
constexpr raster::OleColour kDesignBack = 0xFF;
constexpr raster::OleColour kEraserBack = 0xC0C0C0;

constexpr tavx::DrawingTool_Constants kElementTools[13] = {
    tavx::Tavx_Pencil_Tool,         tavx::Tavx_Thick_Pen,   tavx::Tavx_Magic_Eraser,    tavx::Tavx_Text_Tool,
    tavx::Tavx_Hollow_Oval_Tool,    tavx::Tavx_Oval_Tool,   tavx::Tavx_Hollow_Rectangle_Tool,
    tavx::Tavx_Rectangle_Tool,      tavx::Tavx_Spray_Tool,  tavx::Tavx_Fill_Tool,       tavx::Tavx_Line_Tool,
    tavx::Tavx_Selection_Tool,      tavx::Tavx_Eye_Dropper_Tool};

bool followsPalette(int e)
{
    return e != 2 && e != 11 && e != 12 && e != 13 && e != 14;
}

// Our own button pictures: a black sign of each tool on a 40 x 40 transparent square.
QPixmap toolPicture(int e)
{
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    switch (e) {
    case 0: // pencil
        p.drawLine(10, 30, 28, 12);
        p.drawLine(28, 12, 31, 15);
        p.drawLine(31, 15, 13, 33);
        p.drawLine(10, 30, 9, 34);
        break;
    case 1: // felt tip
        p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(10, 30, 30, 10);
        break;
    case 2: // eraser
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({{8, 26}, {22, 12}, {32, 22}, {18, 36}}));
        break;
    case 3: { // text
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(28);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case 4:
        p.drawEllipse(7, 10, 26, 20);
        break;
    case 5:
        p.setBrush(Qt::black);
        p.drawEllipse(7, 10, 26, 20);
        break;
    case 6:
        p.drawRect(8, 10, 24, 20);
        break;
    case 7:
        p.setBrush(Qt::black);
        p.drawRect(8, 10, 24, 20);
        break;
    case 8: // spray
        for (int i = 0; i < 18; ++i)
            p.drawPoint(12 + (i * 7) % 17, 10 + (i * 11) % 20);
        break;
    case 9: { // fill: a tipped pot
        p.drawPolygon(QPolygon({{10, 18}, {22, 8}, {32, 20}, {20, 30}}));
        p.setBrush(Qt::black);
        p.drawEllipse(28, 28, 6, 8);
        break;
    }
    case 10:
        p.drawLine(8, 32, 32, 8);
        break;
    case 11: // selection
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.drawRect(8, 8, 24, 24);
        break;
    case 12: // eye dropper
        p.drawLine(10, 30, 24, 16);
        p.setBrush(Qt::black);
        p.drawEllipse(23, 8, 9, 9);
        break;
    case 13: { // stamp: a little picture
        p.drawRect(7, 9, 26, 22);
        QPainterPath hill;
        hill.moveTo(8, 30);
        hill.lineTo(17, 19);
        hill.lineTo(24, 26);
        hill.lineTo(28, 22);
        hill.lineTo(32, 30);
        p.drawPath(hill);
        p.drawEllipse(25, 12, 4, 4);
        break;
    }
    case 14: // scanner
        p.drawRect(6, 18, 28, 12);
        p.drawLine(8, 14, 32, 14);
        break;
    default:
        break;
    }
    return pm;
}

} // namespace

void movalo::editor::styleToolButton(QToolButton* b)
{
    const QColor back = activex::oleToQColor(static_cast<raster::OleColour>(b->property("backColour").toUInt()));
    const bool marked = b->property("borderStyle").toInt() == 1;
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: %2; }")
                         .arg(back.name(), marked ? QStringLiteral("1px solid black") : QStringLiteral("none")));
}

void frmMain::buildToolBox()
{
    for (int e = 0; e < 15; ++e) {
        auto* b = new QToolButton(ui_->picToolbax);
        b->setObjectName(QStringLiteral("cmdToolBox%1").arg(e));
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(toolPicture(e));
        b->setIconSize(QSize(40, 40));
        movalo::editor::setTwipsGeometry(b, (e % 4) * kToolStep, (e / 4) * kToolStep, kToolSide, kToolSide);
        b->setProperty("backColour", static_cast<uint>(e == 2 ? kEraserBack : kDesignBack));
        b->setProperty("borderStyle", e == 1 ? 1 : 0);
        styleToolButton(b);
        ui_->cmdToolBox[static_cast<std::size_t>(e)] = b;
    }
    ui_->pnlThickness->setDotColour(kDesignBack);
}

void frmMain::connectToolBox()
{
    using movalo::editor::guarded;
    for (int e = 0; e < 15; ++e)
        connect(ui_->cmdToolBox[static_cast<std::size_t>(e)], &QToolButton::clicked, this,
                guarded([this, e] { cmdToolBox_Click(e); }));
    connect(ui_->cTavxPick, &tavpim::cTavxPicker::ColourPicked, this, guarded([this] { cTavxPick_ColourPicked(); }));
    ui_->pnlThickness->pressed = [this](QPoint px) { guarded([this, px] { pnlThickness_MouseDown(px); })(); };
}

void frmMain::markToolBox(int marked)
{
    for (int e = 0; e < 15; ++e) {
        QToolButton* b = ui_->cmdToolBox[static_cast<std::size_t>(e)];
        b->setProperty("borderStyle", e == marked ? 1 : 0);
        styleToolButton(b);
    }
}

void frmMain::cmdToolBox_Click(int e)
{
    tavx::CanvasTavx& c = *ui_->picCanvas;
    if (e >= 0 && e <= 12) {
        c.setSelectedTool(kElementTools[e]);
    } else if (e == kStampElement) {
        if (storeFrame(ui_->FilmStrip1->SelectedImage()))
            ImportForeground();
    } else if (e == kScanElement) {
        ScanBackground();
    }
    if (e >= 0 && e <= 14)
        markToolBox(e);
    c.setColour(ui_->cTavxPick->SelectedColour());
}

void frmMain::cTavxPick_ColourPicked()
{
    const raster::OleColour colour = ui_->cTavxPick->SelectedColour();
    ui_->picCanvas->setColour(colour);
    for (int e = 0; e < 15; ++e) {
        if (!followsPalette(e))
            continue;
        QToolButton* b = ui_->cmdToolBox[static_cast<std::size_t>(e)];
        b->setProperty("backColour", static_cast<uint>(colour));
        styleToolButton(b);
    }
    ui_->pnlThickness->setDotColour(colour);
}

void frmMain::pnlThickness_MouseDown(QPoint px)
{
    const int x = raster::nearest(activex::pixelsToTwips(px.x()));
    const int y = raster::nearest(activex::pixelsToTwips(px.y()));
    const int hit = movalo::editor::thicknessDotAt(x, y);
    if (hit < 0) {
        ui_->pnlThickness->setRing(QRect());
        return;
    }
    const movalo::editor::ThicknessDot& d = movalo::editor::kThicknessDots[hit];
    tavx::CanvasTavx& c = *ui_->picCanvas;
    c.setThickPenWidth(activex::twipsToPixels(d.side));
    const auto tool = c.SelectedTool();
    for (int e = 0; e < 15; ++e) {
        QToolButton* b = ui_->cmdToolBox[static_cast<std::size_t>(e)];
        const bool marked = (e == 1 && tool == tavx::Tavx_Thick_Pen) || (e == 2 && tool == tavx::Tavx_Magic_Eraser);
        b->setProperty("borderStyle", marked ? 1 : 0);
        styleToolButton(b);
    }
    ui_->pnlThickness->setRing(QRect(d.left, d.top, d.side, d.side));
    if (tool != tavx::Tavx_Thick_Pen && tool != tavx::Tavx_Magic_Eraser)
        cmdToolBox_Click(1);
}

void frmMain::applyToolBoxOptions()
{
    ui_->cmdToolBox[kScanElement]->setVisible(movalo::Options.ShowScanner);
}
