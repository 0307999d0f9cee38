#pragma once
// What the frame extractor tests share: a program folder with the English texts, recorded messages and a desktop
// whose dialogs answer from the test and whose file manager only notes the folders it was asked to show.
#include "core/tests/ProgramFolderFixture.h"
#include "document/FrameExtractor.h"
#include "platform/activex/MessageService.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

struct ExtractorFixture {
    ProgramFolderFixture program;
    QTemporaryDir work;
    std::shared_ptr<activex::RecordingMessageService> messages = std::make_shared<activex::RecordingMessageService>();
    QString fileAnswer;           // what the open dialog returns
    QString folderAnswer;         // what the folder browser returns
    bool fileManagerStarts = true;
    QStringList shownFolders;
    QStringList prompts;

    ExtractorFixture()
    {
        program.useEnglishTextsOrFail();
        activex::setMessageService(messages);
        FrameExtractor::setDesktop({
            [this](QWidget*, const QString&, const QString&, const QString&) { return fileAnswer; },
            [this](QWidget*, const QString& prompt) {
                prompts << prompt;
                return folderAnswer;
            },
            [this](const QString& folder) {
                shownFolders << folder;
                return fileManagerStarts;
            },
        });
    }
    ~ExtractorFixture()
    {
        FrameExtractor::setDesktop({});
        activex::setMessageService(nullptr);
    }

    QString makeFolder(const QString& name) const
    {
        const QString path = work.path() + '/' + name;
        QDir().mkpath(path);
        return path;
    }

    static QListWidget* list(QWidget* w) { return w->findChild<QListWidget*>("lstFrames"); }
    static QToolButton* toolButton(QWidget* w, int position)
    {
        return w->findChild<QToolButton*>(QStringLiteral("TB1_%1").arg(position));
    }
    static void click(QWidget* w, int position) { QTest::mouseClick(toolButton(w, position), Qt::LeftButton); }
    static QStringList items(QWidget* w)
    {
        QStringList texts;
        for (int i = 0; i < list(w)->count(); ++i)
            texts << list(w)->item(i)->text();
        return texts;
    }
    // Ticks the items of the given rows by clicking their tick boxes.
    static void tick(QWidget* w, std::initializer_list<int> rows)
    {
        QListWidget* l = list(w);
        for (int row : rows) {
            const QRect r = l->visualItemRect(l->item(row));
            const int boxX = r.left() + l->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 2;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(boxX, r.center().y()));
        }
    }
    static QImage preview(QWidget* w)
    {
        return w->findChild<FramePreview*>("picPrev")->picture().convertToFormat(QImage::Format_RGB32);
    }
    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};
