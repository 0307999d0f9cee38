// File dialogs open at a size that shows every column of their detailed list.
#include "platform/widgets/FileDialogSize.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTreeView>

class TestFileDialogSize : public QObject {
    Q_OBJECT
private slots:
    void theSizeFitsTheScreen()
    {
        // The plain size is kept whole on a 1280 x 1024 screen, and the extra 260 pixels go to the
        // width alone.
        QCOMPARE(widgets::fileDialogSize(QRect(0, 0, 1280, 1024)), widgets::kFileDialogSize);
        QCOMPARE(widgets::fileDialogSize(QRect(0, 0, 1280, 1024), 260),
                 widgets::kFileDialogSize + QSize(260, 0));
        // On a screen too small for the wished size, each side comes to nine tenths of the screen:
        // 800 x 600 gives 720 x 540.
        QCOMPARE(widgets::fileDialogSize(QRect(0, 0, 800, 600)), QSize(720, 540));
        // A null rectangle falls back to the full size instead of shrinking the dialog to nothing.
        QCOMPARE(widgets::fileDialogSize(QRect()), widgets::kFileDialogSize);
    }

    // At 1280 x 1024 every column is as wide as what it shows and all of them lie within the list.
    void everyColumnShowsInFull()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("A rather long name for an animation of a bouncing ball.gif")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(76543, 'x'));
        file.close();
        QFileDialog dialog(nullptr, QStringLiteral("Open"), dir.path());
        widgets::showEveryColumn(dialog);
        dialog.resize(widgets::fileDialogSize(QRect(0, 0, 1280, 1024)));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QAbstractItemView* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list);
        // QFileSystemModel reads the folder in the background, so the single row for the file just
        // written has to be waited for.
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
        QHeaderView* header = static_cast<QTreeView*>(list)->header();
        // The widths may settle only after the row has arrived. Waiting on the size column first
        // lets the loop below check columns 1 to 3 without waiting.
        QTRY_VERIFY(header->sectionSize(1) >= list->sizeHintForColumn(1));
        for (int column = 1; column < 4; ++column)
            QVERIFY2(header->sectionSize(column) >= list->sizeHintForColumn(column), qPrintable(QString::number(column)));
        // The name column is held only to a least width of 200 pixels, not to its size hint, so a
        // very long name may still be shortened.
        QVERIFY(header->sectionSize(0) >= 200);
        // The columns together are no wider than the viewport, so nothing has to be scrolled
        // sideways.
        QVERIFY(header->length() <= list->viewport()->width());
    }

    // Shown at its size, the dialog answers the chosen file, or nothing when it is cancelled.
    void theDialogAnswersTheChosenFileOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ball.gif"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        for (const bool accepted : {true, false}) {
            QFileDialog dialog(nullptr, QStringLiteral("Open"), dir.path());
            dialog.setFileMode(QFileDialog::ExistingFile);
            QSize shown;
            // The call below blocks until the dialog closes, so the answer is queued beforehand
            // and runs once events are processed.
            QTimer::singleShot(0, &dialog, [&] {
                shown = dialog.size();
                dialog.selectFile(path);
                // QFileDialog makes accept() protected while QDialog has it public, so the call
                // goes through the base class.
                if (accepted)
                    static_cast<QDialog&>(dialog).accept(); // as its Open button does
                else
                    dialog.reject();
            });
            QCOMPARE(widgets::askShowingEveryColumn(dialog), accepted ? path : QString());
            QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(shown, widgets::fileDialogSize(dialog.screen()->availableGeometry()));
        }
    }
};

QTEST_MAIN(TestFileDialogSize)
#include "test_FileDialogSize.moc"
