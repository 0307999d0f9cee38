#pragma once
// What the two background makers share: the document they make a background for, the colour and template
// choices with their files, and the pictures on their choice buttons.
#include "platform/raster/Picture.h"

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QDialog;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

namespace movalo {

// The document a background maker works on: the editor's canvas, background and changed flag.
class BackgroundTarget {
public:
    virtual ~BackgroundTarget() = default;
    // A new, empty picture of that size on the document's canvas.
    virtual void NewPicture(int width, int height) = 0;
    // The background of every frame (a null picture for none); newDoc deletes the old frame files first.
    virtual void SetBackground(const raster::Picture& picture, bool newDoc) = 0;
    virtual void setTransparent(bool on) = 0;
    virtual void setDirtyDoc(bool changed) = 0;
};

// A plain colour button: its picture file under Background/Colours and its colour (0x00BBGGRR).
struct ColourChoice {
    const char* file;
    raster::OleColour colour;
};
// cmdColor2 to cmdColor11.
inline constexpr std::array<ColourChoice, 10> kColourChoices = {{{"white.bmp", 0xFFFFFF},
                                                                 {"yellow.bmp", 0x00FFFF},
                                                                 {"brown.bmp", 0x0064AA},
                                                                 {"green.bmp", 0x00FF00},
                                                                 {"orange.bmp", 0x0080FF},
                                                                 {"red.bmp", 0x0000FF},
                                                                 {"purple.bmp", 0x800080},
                                                                 {"blue.bmp", 0xFF0000},
                                                                 {"grey.bmp", 0xD2D2D2},
                                                                 {"black.bmp", 0x000000}}};
// cmdBkg1 to cmdBkg10: the template files under Background.
inline constexpr std::array<const char*, 10> kTemplateFiles = {"arctic.jpg",  "crossSection.jpg", "desert.jpg",
                                                              "garden.jpg",  "ocean.jpg",        "pastoral.jpg",
                                                              "seaside.jpg", "space.jpg",        "UK/europemap.jpg",
                                                              "Street.jpg"};

// The full paths in the program folder; index 0 is the first colour (white) or template (arctic).
QString ColourFile(int index);
QString TemplateFile(int index);

// A picture of that size in one colour.
raster::Picture PlainPicture(QSize size, raster::OleColour colour);
// The picture stretched to exactly that size in the default stretch mode; null when the picture is.
raster::Picture StretchedPicture(const raster::Picture& picture, QSize size);

// The choice buttons' grid: five columns, three rows; a button's place in twips within its tab page.
QRect ChoiceGridPlace(int position);
// A flat button named name in the grid of page at position, showing picture.
QToolButton* ChoiceButton(QWidget* page, const QString& name, int position, const QPixmap& picture);

// Button pictures: a colour swatch, a template's miniature (or the colour of its sky when it cannot be read), the
// no-background checkerboard and the blank white page.
QPixmap ColourButtonPicture(raster::OleColour colour);
QPixmap TemplateButtonPicture(const QString& file);
QPixmap NoBackgroundButtonPicture();
QPixmap BlankButtonPicture();

// What both makers show: the title, the description line, the tab strip with the colour page (cmdColor1 to
// cmdColor11) and the template page (cmdBlank, cmdBkg1 to cmdBkg10).
struct ChoicePages {
    QLabel* lblTitle = nullptr;
    QLabel* lblDesc1 = nullptr;
    QTabWidget* XTab1 = nullptr;
    std::array<QToolButton*, 11> cmdColor{};
    std::array<QToolButton*, 10> cmdBkg{};
    QToolButton* cmdBlank = nullptr;
};
// What the choice buttons do: no background, colour 0 to 9, the blank page, template 0 to 9.
struct ChoiceHandlers {
    std::function<void()> none;
    std::function<void(int)> colour;
    std::function<void()> blank;
    std::function<void(int)> picture;
};
// Builds the pages on the dialog and connects their buttons; the colour buttons show a colour picture's own colour
// when coloursFromFiles is set, else their table colour. extraPage, when given, becomes a third tab.
ChoicePages BuildChoicePages(QDialog& dialog, const ChoiceHandlers& handlers, bool coloursFromFiles,
                             QWidget* extraPage = nullptr);
// The captions and tooltips of the pages, for tabCount tabs.
void LoadChoiceCaptions(ChoicePages& pages, int tabCount);

// Tells the user that a template picture cannot be read (through the message service).
void ReportUnreadableTemplate(const QString& file, const QString& reason);

} // namespace movalo
