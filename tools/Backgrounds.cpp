#include "tools/Backgrounds.h"

#include "core/LanguageTexts.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QToolButton>

namespace movalo {

namespace {
constexpr int kGridLefts[5] = {120, 2160, 4200, 6240, 8280};
constexpr int kGridTops[3] = {840, 2880, 4920};
constexpr int kButtonTwips = 1935;
constexpr int kButtonPicture = 112;
// The tab pages start below their tab row; the grid's tops count from the tab strip's top.
constexpr int kTabRowTwips = 375;

QString backgroundFolder() { return QDir(win::programFolder()).filePath(QStringLiteral("Background")); }

QPixmap framed(QPixmap pm)
{
    QPainter p(&pm);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}
} // namespace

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
    if (picture.isNull())
        return picture;
    raster::Surface s(size.width(), size.height());
    raster::drawPicture(s, picture, s.bounds());
    return raster::Picture(s.image());
}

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
    button->setIconSize(picture.size());
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPixmap ColourButtonPicture(raster::OleColour colour)
{
    QPixmap pm(kButtonPicture, kButtonPicture);
    pm.fill(activex::oleToQColor(colour));
    return framed(pm);
}

QPixmap TemplateButtonPicture(const QString& file)
{
    const QImage image(file);
    if (image.isNull())
        return ColourButtonPicture(0xC0C0C0);
    // A 4:3 miniature, centred on the square button.
    QPixmap pm(kButtonPicture, kButtonPicture);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QImage small = image.scaled(kButtonPicture, kButtonPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint at((kButtonPicture - small.width()) / 2, (kButtonPicture - small.height()) / 2);
    p.drawImage(at, small);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.drawRect(QRect(at, small.size()).adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap NoBackgroundButtonPicture()
{
    QPixmap pm(kButtonPicture, kButtonPicture);
    QPainter p(&pm);
    constexpr int tile = 14;
    for (int y = 0; y < kButtonPicture; y += tile)
        for (int x = 0; x < kButtonPicture; x += tile)
            p.fillRect(x, y, tile, tile, ((x + y) / tile) % 2 ? QColor(0xc8, 0xc8, 0xc8) : Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe0, 0x20, 0x20), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(18, 18, kButtonPicture - 18, kButtonPicture - 18);
    p.end();
    return framed(pm);
}

QPixmap BlankButtonPicture()
{
    QPixmap pm(kButtonPicture, kButtonPicture);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRect page(16, 8, kButtonPicture - 32, kButtonPicture - 16);
    p.fillRect(page.translated(4, 4), QColor(160, 155, 140));
    p.fillRect(page, Qt::white);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRect(page.adjusted(0, 0, -1, -1));
    return pm;
}

void ReportUnreadableTemplate(const QString& file, const QString& reason)
{
    QString text = Message(QStringLiteral("TemplateNotRead"), QStringLiteral("This background picture cannot be read:"))
                   + QStringLiteral("\n") + QFileInfo(file).fileName();
    if (!reason.isEmpty())
        text += QStringLiteral("\n") + reason;
    activex::messageBox(text, activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
}

} // namespace movalo
