#pragma once
// A program folder holding the shipped backgrounds and the English texts, with recorded messages; a document that
// records what a background maker does to it; and the helpers the makers' tests share.
#include "ProgramFolderFixture.h"

#include "core/AppState.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/Picture.h"
#include "tools/Backgrounds.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>

#include <memory>

struct MakerFixture : ProgramFolderFixture {
    std::shared_ptr<activex::RecordingMessageService> messages = std::make_shared<activex::RecordingMessageService>();

    MakerFixture()
    {
        activex::setMessageService(messages);
        copyTreeOrFail(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Background", program + "/Background");
        useEnglishTextsOrFail();
    }
    ~MakerFixture() { activex::setMessageService(nullptr); }
};

// Whether every pixel of the picture has that colour.
inline bool allOneColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return !image.isNull();
}

// A background maker's calls, in order.
struct RecordingTarget : movalo::BackgroundTarget {
    QStringList calls;
    raster::Picture picture;
    void NewPicture(int w, int h) override { calls << QStringLiteral("NewPicture %1x%2").arg(w).arg(h); }
    void SetBackground(const raster::Picture& p, bool newDoc) override
    {
        picture = p;
        calls << QStringLiteral("SetBackground %1 %2")
                     .arg(p.isNull() ? QStringLiteral("none") : QStringLiteral("%1x%2").arg(p.width()).arg(p.height()))
                     .arg(newDoc);
    }
    void setTransparent(bool on) override { calls << QStringLiteral("Transparent %1").arg(on); }
    void setDirtyDoc(bool changed) override { calls << QStringLiteral("DirtyDoc %1").arg(changed); }
};

// Clicks a button found by its name.
inline void clickNamed(QWidget* window, const char* name)
{
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}
