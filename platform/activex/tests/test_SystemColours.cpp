/*
 * Checks that colours in OLE form resolve through one installed table of system colours, first the
 * fixed one, then a replacement. The table is shared state: setSystemColours installs one and a
 * null pointer brings the fixed one back, so a test that installs its own resets it at its end.
 * The palette test also puts the saved application palette back.
 */
#include "platform/activex/SystemColours.h"

#include "WithApplication.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <set>

using namespace activex;
using raster::OleColour;
using raster::rgb;

namespace {

// Gives one answer for every index, so any other result shows a lookup that went round the
// installed table.
class OneColour : public SystemColourTable {
public:
    OleColour colour(int) const override { return rgb(1, 2, 3); }
};

} // namespace

TEST(SystemColours, TheFixedTableResolvesSystemColoursAndLeavesRgbAlone)
{
    setSystemColours(nullptr);
    struct Case {
        OleColour in, out;
    };
    // The top bit marks a system colour and the low byte is its index: 0x8000000F asks the table
    // for 0x0F. 0x000080FF lacks the bit and comes back as it is.
    const Case cases[] = {
        {0x8000000F, rgb(236, 233, 216)}, {0x80000010, rgb(172, 168, 153)}, {0x80000014, rgb(255, 255, 255)},
        {0x80000015, rgb(113, 111, 100)}, {0x80000016, rgb(241, 239, 226)}, {0x80000018, rgb(255, 255, 225)},
        {0x80000012, rgb(0, 0, 0)},       {0x80000005, rgb(255, 255, 255)}, {0x000080FF, 0x000080FF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveColour(c.in), c.out) << std::hex << c.in;
    const std::set<OleColour> edges{systemColours().colour(0x0F), systemColours().colour(0x10),
                                    systemColours().colour(0x14), systemColours().colour(0x15),
                                    systemColours().colour(0x16)};
    EXPECT_EQ(edges.size(), 5u);
    // OLE values hold red in the low byte, so 0x000080FF is red 255, green 128, blue 0; the
    // resolved pixel has alpha on top and red above blue.
    EXPECT_EQ(oleToQColor(0x000080FF), QColor(255, 128, 0));
    EXPECT_EQ(oleToResolvedPixel(0x8000000F), 0xFFECE9D8u);
    EXPECT_EQ(qColorToOle(QColor(255, 128, 0)), 0x000080FFu);
    const raster::EdgeColours e = edgeColours();
    EXPECT_EQ(e.shadow, rgb(172, 168, 153));
    EXPECT_EQ(e.light, rgb(241, 239, 226));
}

TEST(SystemColours, AnInstalledTableServesEveryLookupUntilReset)
{
    setSystemColours(std::make_shared<OneColour>());
    EXPECT_EQ(resolveColour(0x8000000F), rgb(1, 2, 3));
    EXPECT_EQ(edgeColours().darkShadow, rgb(1, 2, 3));
    setSystemColours(nullptr);
    EXPECT_EQ(resolveColour(0x8000000F), rgb(236, 233, 216));
}

class PaletteColours : public activextest::WithApplication {};

TEST_F(PaletteColours, FollowTheApplicationPalette)
{
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::ToolTipBase, QColor(40, 50, 60));
    palette.setColor(QPalette::Shadow, QColor(70, 80, 90));
    QGuiApplication::setPalette(palette);
    setSystemColours(std::make_shared<PaletteSystemColours>());
    EXPECT_EQ(resolveColour(0x8000000F), rgb(10, 20, 30));
    EXPECT_EQ(resolveColour(0x80000018), rgb(40, 50, 60));
    EXPECT_EQ(edgeColours().darkShadow, rgb(70, 80, 90));
    setSystemColours(nullptr);
    QGuiApplication::setPalette(saved);
}
