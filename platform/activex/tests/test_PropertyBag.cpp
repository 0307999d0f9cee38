/*
 * Checks that a PropertyBag leaves out values equal to their default, and that what it stores
 * survives JSON and comes back in the type of the default given to read.
 */
#include "platform/activex/PropertyBag.h"

#include <QFont>
#include <QJsonDocument>
#include <gtest/gtest.h>

using activex::PropertyBag;

TEST(PropertyBag, StoresOnlyValuesThatDifferFromTheirDefault)
{
    PropertyBag bag;
    struct Case {
        const char* key;
        QVariant value;
        QVariant defaultValue;
        bool stored;
    };
    const Case cases[] = {
        {"Colour", 255, 255, false},
        {"UndoLevels", 21, 5, true},
        {"AngleText", 0, QStringLiteral("0"), false}, // the text "0" is the number 0
        {"Caption", QStringLiteral("50"), QStringLiteral("50"), false},
        {"Transparent", true, false, true},
        {"RightMenu", false, false, false},
        {"Speed", 2.5, 2.5, false},
        {"Ratio", 2.5, 2, true},
    };
    // All cases share one bag, so the key list checked afterwards holds just the stored ones, in
    // the order written.
    for (const Case& c : cases) {
        bag.write(QString::fromLatin1(c.key), c.value, c.defaultValue);
        EXPECT_EQ(bag.contains(QString::fromLatin1(c.key)), c.stored) << c.key;
        // A value left out still reads back, because the caller's default stands in for it.
        // sameValue is needed as the type may differ: AngleText was written as the number 0 and
        // reads as the text "0".
        EXPECT_TRUE(PropertyBag::sameValue(bag.read(QString::fromLatin1(c.key), c.defaultValue), c.value)) << c.key;
    }
    EXPECT_EQ(bag.keys(), (QStringList{QStringLiteral("UndoLevels"), QStringLiteral("Transparent"),
                                       QStringLiteral("Ratio")}));

    // Writing the default again removes an earlier value; a missing key reads as the default.
    bag.write(QStringLiteral("UndoLevels"), 5, 5);
    EXPECT_FALSE(bag.contains(QStringLiteral("UndoLevels")));
    EXPECT_EQ(bag.read(QStringLiteral("UndoLevels"), 5).toInt(), 5);
    EXPECT_EQ(bag.read(QStringLiteral("Missing"), QStringLiteral("x")).toString(), QStringLiteral("x"));
}

TEST(PropertyBag, ReadsValuesBackAsTheDefaultsTypeAfterAJsonRoundTrip)
{
    PropertyBag bag;
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    bag.write(QStringLiteral("ThickPenWidth"), 12, 10);
    bag.write(QStringLiteral("Transparent"), true, false);
    bag.write(QStringLiteral("TempPath"), QStringLiteral("/tmp/x"), QStringLiteral("/tmp"));
    bag.write(QStringLiteral("Font"), font, QFont());
    bag.write(QStringLiteral("Colour"), 0x80000012u, 255);

    // Goes through the text form and not just the JSON object, so nothing but what the text holds
    // can reach the second bag.
    const QByteArray text = QJsonDocument(bag.toJson()).toJson();
    const PropertyBag back = PropertyBag::fromJson(QJsonDocument::fromJson(text).object());
    const QVariant pen = back.read(QStringLiteral("ThickPenWidth"), 10);
    // The default 10 is an int, so the JSON number has to come back as one.
    EXPECT_EQ(pen.typeId(), QMetaType::Int);
    EXPECT_EQ(pen.toInt(), 12);
    EXPECT_EQ(back.read(QStringLiteral("Transparent"), false).toBool(), true);
    EXPECT_EQ(back.read(QStringLiteral("TempPath"), QString()).toString(), QStringLiteral("/tmp/x"));
    EXPECT_EQ(back.read(QStringLiteral("Font"), QFont()).value<QFont>(), font);
    // 0x80000012 is 2147483666, above the largest 32-bit int, 2147483647, so the default is
    // unsigned here.
    EXPECT_EQ(back.read(QStringLiteral("Colour"), 255u).toUInt(), 0x80000012u);
    // A value that cannot take the default's type reads as the default.
    PropertyBag odd;
    // The text differs from 100 and is stored; only read finds that it can't become an int.
    odd.write(QStringLiteral("Max"), QStringLiteral("lots"), 100);
    EXPECT_EQ(odd.read(QStringLiteral("Max"), 100).toInt(), 100);
}
