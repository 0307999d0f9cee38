/*
 * Supplies the colour and template choices for making a background: file paths, plain and
 * stretched pictures, button miniatures and the tabbed pages that hold the buttons. The page
 * builder places each button by its grid position, paints its picture and connects it to one of
 * the caller's handlers, which receives the table index and not the button number. Tabs and
 * buttons are created without texts, so the captions must be loaded afterwards on the same set of
 * pages. No state is kept between calls.
 */
#include "tools/Backgrounds.h"

#include "core/LanguageTexts.h"
#include "core/UnexpectedError.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/win/Folders.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>

namespace movalo {

namespace {
// Columns and rows are 2040 twips apart and a button is 1935 wide, which leaves a gap of 105
// twips.
constexpr int kGridLefts[5] = {120, 2160, 4200, 6240, 8280};
constexpr int kGridTops[3] = {840, 2880, 4920};
constexpr int kButtonTwips = 1935;
// In pixels, unlike the twips around it. At 15 twips to the pixel a button is 129 pixels wide, so
// the picture leaves 17 to spare.
constexpr int kButtonPicture = 112;
// The tab pages start below their tab row; the grid's tops count from the tab strip's top.
constexpr int kTabRowTwips = 375;

QString backgroundFolder() { return QDir(win::programFolder()).filePath(QStringLiteral("Background")); }

QPixmap framed(QPixmap pm)
{
    QPainter p(&pm);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is shrunk
    // by one to keep the right and bottom edges inside the pixmap.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}
} // namespace

// The index is checked by at(), which throws std::out_of_range outside 0 to 9; a negative index
// becomes a huge one and throws as well.
QString ColourFile(int index)
{
    return QDir(backgroundFolder()).filePath(QStringLiteral("Colours/") + QString::fromLatin1(kColourChoices.at(std::size_t(index)).file));
}

QString TemplateFile(int index)
{
    return QDir(backgroundFolder()).filePath(QString::fromLatin1(kTemplateFiles.at(std::size_t(index))));
}

raster::Picture PlainPicture(QSize size, raster::OleColour colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(activex::oleToQColor(colour));
    return raster::Picture(image);
}

raster::Picture StretchedPicture(const raster::Picture& picture, QSize size)
{
    // A null picture is handed back before a surface is made, so callers can still test the result
    // for null.
    if (picture.isNull())
        return picture;
    raster::Surface s(size.width(), size.height());
    raster::drawPicture(s, picture, s.bounds());
    return raster::Picture(s.image());
}

// Positions run along the rows from 0 to 14 and are not checked. Position 7 is column 2, row 1:
// left 4200, top 2880 - 375 = 2505.
QRect ChoiceGridPlace(int position)
{
    return activex::twipsRect(kGridLefts[position % 5], kGridTops[position / 5] - kTabRowTwips, kButtonTwips,
                              kButtonTwips);
}

QToolButton* ChoiceButton(QWidget* page, const QString& name, int position, const QPixmap& picture)
{
    auto* button = new QToolButton(page);
    button->setObjectName(name);
    button->setGeometry(ChoiceGridPlace(position));
    button->setIcon(picture);
    // Without this Qt would shrink the picture to the style's small default icon size.
    button->setIconSize(picture.size());
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPixmap ColourButtonPicture(raster::OleColour colour)
{
    QPixmap pm(kButtonPicture, kButtonPicture);
    // A new QPixmap has undefined contents, so it is filled before the frame is drawn.
    pm.fill(activex::oleToQColor(colour));
    return framed(pm);
}

QPixmap TemplateButtonPicture(const QString& file)
{
    // Decoded straight at the miniature's size: a picture's decoder can skip most of the work.
    QImageReader reader(file);
    // The size is asked for without decoding the picture. If the reader cannot tell it, no scaling
    // is set and the picture is decoded at full size.
    const QSize full = reader.size();
    if (full.isValid())
        reader.setScaledSize(full.scaled(kButtonPicture, kButtonPicture, Qt::KeepAspectRatio));
    const QImage small = reader.read();
    // A missing or unreadable file gives a framed light grey swatch, so the button still has a
    // picture.
    if (small.isNull())
        return ColourButtonPicture(0xC0C0C0);
    // Centred on the square button.
    QPixmap pm(kButtonPicture, kButtonPicture);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The proportions are kept, so one side may fall short of the button. A file of 800 by 600
    // becomes 112 by 84 and is drawn at (0, 14).
    const QPoint at((kButtonPicture - small.width()) / 2, (kButtonPicture - small.height()) / 2);
    p.drawImage(at, small);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    // The frame follows the miniature's own edges, not those of the square; the space around it
    // stays transparent.
    p.drawRect(QRect(at, small.size()).adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap NoBackgroundButtonPicture()
{
    QPixmap pm(kButtonPicture, kButtonPicture);
    QPainter p(&pm);
    constexpr int tile = 14;
    // Eight tiles of 14 pixels fill the 112 exactly, so no earlier fill is needed. A tile is grey
    // when its column and row add up to an odd number: (14, 0) is grey, (14, 14) is white.
    for (int y = 0; y < kButtonPicture; y += tile)
        for (int x = 0; x < kButtonPicture; x += tile)
            p.fillRect(x, y, tile, tile, ((x + y) / tile) % 2 ? QColor(0xc8, 0xc8, 0xc8) : Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe0, 0x20, 0x20), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(18, 18, kButtonPicture - 18, kButtonPicture - 18);
    // The painter has to finish before the pixmap is passed on to framed(), which opens a painter
    // of its own.
    p.end();
    return framed(pm);
}

QPixmap BlankButtonPicture()
{
    QPixmap pm(kButtonPicture, kButtonPicture);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRect page(16, 8, kButtonPicture - 32, kButtonPicture - 16);
    // The shadow goes first so that the page covers all but its right and bottom strips. The page
    // is 80 by 96 at (16, 8), so the shadow ends at 100 and 108, inside the 112.
    p.fillRect(page.translated(4, 4), QColor(160, 155, 140));
    p.fillRect(page, Qt::white);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRect(page.adjusted(0, 0, -1, -1));
    return pm;
}

// The widgets belong to the dialog through their Qt parents, so the returned pointers are valid
// only as long as it lives. The tabs are colours, templates and then extraPage, which the tab
// widget takes over.
ChoicePages BuildChoicePages(QDialog& dialog, const ChoiceHandlers& handlers, bool coloursFromFiles,
                             QWidget* extraPage)
{
    ChoicePages p;
    p.lblTitle = new QLabel(&dialog);
    p.lblTitle->setObjectName(QStringLiteral("lblTitle"));
    p.lblTitle->setGeometry(activex::twipsRect(120, 75, 9000, 375));
    QFont titleFont = dialog.font();
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    p.lblTitle->setFont(titleFont);
    p.lblTitle->setStyleSheet(QStringLiteral("color: white;"));

    p.XTab1 = new QTabWidget(&dialog);
    p.XTab1->setObjectName(QStringLiteral("XTab1"));
    p.XTab1->setGeometry(activex::twipsRect(120, 600, 10335, 7455));
    auto* colours = new QWidget;
    colours->setObjectName(QStringLiteral("pageColours"));
    auto* templates = new QWidget;
    templates->setObjectName(QStringLiteral("pageTemplates"));
    p.XTab1->addTab(colours, QString());
    p.XTab1->addTab(templates, QString());
    if (extraPage)
        p.XTab1->addTab(extraPage, QString());

    // The first place is for no background, which shifts the colours by one. Colour 1 (yellow)
    // sits at position 2 in cmdColor[2], is named cmdColor3 and calls its handler with 1.
    p.cmdColor[0] = ChoiceButton(colours, QStringLiteral("cmdColor1"), 0, NoBackgroundButtonPicture());
    QObject::connect(p.cmdColor[0], &QToolButton::clicked, &dialog, guarded(handlers.none));
    for (int i = 0; i < int(kColourChoices.size()); ++i) {
        raster::OleColour colour = kColourChoices[std::size_t(i)].colour;
        if (coloursFromFiles) {
            // The button shows the picture's own colour when there is one.
            const QImage file(ColourFile(i));
            // The top left pixel stands for the whole file. If the file cannot be loaded, the
            // table colour set above remains.
            if (!file.isNull())
                colour = activex::qColorToOle(file.pixelColor(0, 0));
        }
        QToolButton* b = ChoiceButton(colours, QStringLiteral("cmdColor%1").arg(i + 2), i + 1, ColourButtonPicture(colour));
        // The handler is copied into the lambda, so this connection does not refer back to the
        // caller's ChoiceHandlers.
        QObject::connect(b, &QToolButton::clicked, &dialog, guarded([f = handlers.colour, i] { f(i); }));
        p.cmdColor[std::size_t(i + 1)] = b;
    }
    p.cmdBlank = ChoiceButton(templates, QStringLiteral("cmdBlank"), 0, BlankButtonPicture());
    QObject::connect(p.cmdBlank, &QToolButton::clicked, &dialog, guarded(handlers.blank));
    for (int i = 0; i < int(kTemplateFiles.size()); ++i) {
        // The blank page has position 0, so template i sits at i + 1, while cmdBkg and the handler
        // both use i itself.
        QToolButton* b = ChoiceButton(templates, QStringLiteral("cmdBkg%1").arg(i + 1), i + 1,
                                      TemplateButtonPicture(TemplateFile(i)));
        QObject::connect(b, &QToolButton::clicked, &dialog, guarded([f = handlers.picture, i] { f(i); }));
        p.cmdBkg[std::size_t(i)] = b;
    }

    // Over the tab strip, on the pages' top edge.
    p.lblDesc1 = new QLabel(&dialog);
    p.lblDesc1->setObjectName(QStringLiteral("lblDesc1"));
    p.lblDesc1->setGeometry(activex::twipsRect(240, 1020, 10095, 330));
    p.lblDesc1->setAttribute(Qt::WA_TranslucentBackground);
    // The label is created after the tab widget and so lies above it; mouse clicks must pass
    // through to what is underneath.
    p.lblDesc1->setAttribute(Qt::WA_TransparentForMouseEvents);
    return p;
}

// Can be called again to read the captions anew. tabCount has to match the tabs built: 2, or 3
// with an extra page.
void LoadChoiceCaptions(ChoicePages& p, int tabCount)
{
    const QString templatesDlg = QStringLiteral("TemplatesDlg");
    const QString coloursDlg = QStringLiteral("ColoursDlg");
    // Option numbers start at 1, so cmdColor[0] takes Option1. Among the templates the blank page
    // comes last, as Option11, although its button is first in the grid.
    auto option = [](const QString& section, int number) {
        return Caption(section, QStringLiteral("Option%1").arg(number));
    };
    p.lblTitle->setText(Caption(templatesDlg, QStringLiteral("DlgTitle")));
    p.lblDesc1->setText(Caption(templatesDlg, QStringLiteral("PresetDescription")));
    for (int i = 0; i < 10; ++i)
        p.cmdBkg[std::size_t(i)]->setToolTip(option(templatesDlg, i + 1));
    p.cmdBlank->setToolTip(option(templatesDlg, 11));
    for (int i = 0; i < 11; ++i)
        p.cmdColor[std::size_t(i)]->setToolTip(option(coloursDlg, i + 1));
    for (int tab = 0; tab < tabCount; ++tab)
        p.XTab1->setTabText(tab, Caption(coloursDlg, QStringLiteral("Tab%1").arg(tab)));
}

void ReportUnreadableTemplate(const QString& file, const QString& reason)
{
    // Only the file's name is shown, without its folder; the reason gets a line of its own when
    // there is one.
    QString text = Message(QStringLiteral("TemplateNotRead"), QStringLiteral("This background picture cannot be read:"))
                   + QStringLiteral("\n") + QFileInfo(file).fileName();
    if (!reason.isEmpty())
        text += QStringLiteral("\n") + reason;
    activex::messageBox(text, activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
}

} // namespace movalo
