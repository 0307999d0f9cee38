/*
 * Builds the tool buttons and paints their pictures in code. toolBoxButton takes its icon from
 * toolBoxPicture and keeps the back colour and border mark as properties of the button, which
 * styleToolButton turns into a style sheet. After a property changes, styleToolButton has to be
 * called again before the change shows. The index of a button sets its name, place and back
 * colour, while the picture number only chooses the drawing.
 */
#include "drawing/ToolBox.h"

#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace movalo::drawing {

// By the numbers of toolBoxPicture, the eraser, selection, eye dropper, stamp and scanner give
// false. Any other number gives true, even one without a picture.
bool followsPalette(int e)
{
    return e != 2 && e != 11 && e != 12 && e != 13 && e != 14;
}

// The ground stays transparent so that the button's back colour shows through. An unknown number
// gives an empty picture, not an error.
QPixmap toolBoxPicture(int e)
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
        // The remainders scatter 18 points in the same way every time, with x from 12 to 28 and y
        // from 10 to 29: i = 1 gives (19, 21), i = 2 gives (26, 12).
        for (int i = 0; i < 18; ++i)
            p.drawPoint(12 + (i * 7) % 17, 10 + (i * 11) % 20);
        break;
    case 9: { // fill: a tipped pot
        p.drawPolygon(QPolygon({{10, 18}, {22, 8}, {32, 20}, {20, 30}}));
        // Set after the pot is drawn, so the pot stays hollow and only the drop is filled.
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
    case kImportBackgroundSign: { // a picture with an arrow coming into it
        p.drawRect(12, 14, 22, 18);
        QPainterPath hill;
        hill.moveTo(13, 31);
        hill.lineTo(20, 23);
        hill.lineTo(26, 28);
        hill.lineTo(33, 21);
        p.drawPath(hill);
        p.drawLine(4, 6, 14, 16);
        p.drawLine(14, 16, 14, 10);
        p.drawLine(14, 16, 8, 16);
        break;
    }
    default:
        break;
    }
    return pm;
}

void styleToolButton(QToolButton* b)
{
    const QColor back = activex::oleToQColor(static_cast<raster::OleColour>(b->property("backColour").toUInt()));
    // A border style of 1 draws the black frame; any other value, or none, draws no border.
    const bool marked = b->property("borderStyle").toInt() == 1;
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: %2; }")
                         .arg(back.name(), marked ? QStringLiteral("1px solid black") : QStringLiteral("none")));
}

QToolButton* toolBoxButton(QWidget* parent, int index, int picture)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("cmdToolBox%1").arg(index));
    // A click on a tool leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(toolBoxPicture(picture));
    b->setIconSize(QSize(kToolPictureSide, kToolPictureSide));
    // Four buttons to a row: index 6 goes to column 2 of row 1, both counted from 0.
    b->setGeometry(activex::twipsRect((index % 4) * kToolStepTwips, (index / 4) * kToolStepTwips, kToolSideTwips,
                                      kToolSideTwips));
    // Goes by the index and not by the picture, so the button at place 2 gets the eraser's colour
    // whatever it shows.
    b->setProperty("backColour", static_cast<uint>(index == 2 ? kToolEraserBack : kToolDesignBack));
    b->setProperty("borderStyle", 0);
    // Comes after both properties are set, because the style sheet is built from them.
    styleToolButton(b);
    return b;
}

} // namespace movalo::drawing
