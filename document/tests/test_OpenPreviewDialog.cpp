// The open dialog's preview panel: what each kind of file shows, the two resets, and the dialog's answers.
#include "document/OpenPreviewDialog.h"

#include "core/tests/ProgramFolderFixture.h"
#include "document/tests/CostlyInputs.h"
#include "document/DocumentThumbnail.h"
#include "platform/archive/ZipArchive.h"
#include "platform/gif/GifAnimation.h"
#include "platform/gif/Lzw.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/PictureFit.h"
#include "platform/testing/OutsideTool.h"
#include "platform/video/AviWriter.h"
#include "platform/widgets/AniGifView.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using document::OpenPreviewDialog;

namespace {

QImage plain(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Tells whether the widget would be visible if the dialog were. Most tests don't show the dialog,
// and isVisible() would then be false for everything in it.
bool shown(QWidget* w, OpenPreviewDialog& d) { return w->isVisibleTo(&d); }

// Where a label's picture holds anything: the bounds of its pixels that are not transparent.
QRect paintedArea(const QImage& image)
{
    // Starts as a null rectangle, which uniting with the first painted pixel turns into that
    // pixel's 1 x 1 area. A wholly transparent image returns it still null.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The still fills its label, the picture fitted and centred in it by the shared rule.
void verifyFittedStill(QLabel* still, QSize picture)
{
    // The pixmap must be as large as the label, with transparent margins around the picture. The
    // painted bounds then give the picture's place and size, which works because the test pictures
    // are opaque to their edges.
    const QImage shown = still->pixmap().toImage();
    QCOMPARE(shown.size(), still->size());
    QCOMPARE(paintedArea(shown), raster::pictureInBox(picture, still->rect()));
}

} // namespace

// The sample files are made once and shared by all tests, which read them without changing them.
// Each test builds its own dialog, so no selection carries over, but the unpacking folder is
// common: a file left there by one test would fail a later check that it is empty.
class TestOpenPreviewDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderFixture> program_;
    QTemporaryDir dir_;
    // Full paths, filled in by initTestCase; thumbs_ is the folder handed to the dialog for
    // unpacking thumbnails.
    QString gif_, document_, bare_, avi_, thumbs_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // The order of the filters matters: the document type is index 0 and the GIF type index 1,
    // which the test that changes the type by keyboard relies on.
    OpenPreviewDialog::Setup setup(OpenPreviewDialog::Preview preview = OpenPreviewDialog::Preview::Animations) const
    {
        return {QStringLiteral("Open Animation"), dir_.path(),
                {QStringLiteral("Movalo Files (*.mvla)"), QStringLiteral("Animated GIF Files (*.gif)")}, thumbs_,
                preview};
    }

private slots:
    // Qt Test runs this before the first test, and a failed check here skips all of them, so the
    // tests can take the sample files for granted.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        program_ = std::make_unique<ProgramFolderFixture>();
        QVERIFY(program_->useEnglishTexts());
        // A folder of its own below the sample files, so that listing it shows what a preview
        // unpacked and nothing else.
        thumbs_ = path(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(thumbs_));
        const QList<QImage> three = {plain(40, 30, qRgb(255, 0, 0)), plain(40, 30, qRgb(0, 255, 0)),
                                     plain(40, 30, qRgb(0, 0, 255))};
        gif_ = path(QStringLiteral("three.gif"));
        // Kept apart from thumbs_, so nothing left from making the GIF can be mistaken for a
        // leftover of a preview.
        const QString making = path(QStringLiteral("making"));
        QVERIFY(QDir().mkpath(making));
        QVERIFY(document::WriteThumbnailGif(gif_, three, 50, 0, making).written);
        // A document holds a frame pair and its thumbnail; a bare one only the pair.
        const QByteArray frame = raster::encodeBmp(raster::Surface(40, 30, 0xFFFFFF));
        // An entry gets its content either from the file named in the second place or from the
        // bytes in the third. The frames are given as bytes, the thumbnail as the GIF written
        // above.
        document_ = path(QStringLiteral("doc.mvla"));
        QVERIFY(archive::writeArchive(document_, {{QStringLiteral("cFrameFore0000.bmp"), {}, frame},
                                                  {QStringLiteral("cFrameMask0000.bmp"), {}, frame},
                                                  {document::kThumbnailName, gif_, {}}}));
        bare_ = path(QStringLiteral("bare.mvla"));
        QVERIFY(archive::writeArchive(bare_, {{QStringLiteral("cFrameFore0000.bmp"), {}, frame}}));
        avi_ = path(QStringLiteral("clip.avi"));
        video::AviWriter writer;
        QVERIFY(writer.open(avi_, QSize(40, 32), 10, QString()));
        // The two frames differ strongly, blue then yellow, so a test can tell which of them the
        // still shows.
        QVERIFY(writer.addFrame(plain(40, 32, qRgb(0, 0, 255))));
        QVERIFY(writer.addFrame(plain(40, 32, qRgb(255, 255, 0))));
        QVERIFY(writer.close());
    }

    // One dialog goes through all kinds in a row, so each step also checks that the preview before
    // it gave way. The document with a thumbnail has to come before the bare one, or there would
    // be no old thumbnail to clear.
    void eachKindShowsItsPreview()
    {
        OpenPreviewDialog d(setup());
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Preview:"));
        QVERIFY(shown(d.noPreview(), d));

        d.SelectionChanged(document_);
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Selected File: doc.mvla"));
        QVERIFY(shown(d.gifPlayer(), d));
        QVERIFY(!shown(d.stillPicture(), d));
        QCOMPARE(d.gifPlayer()->frameCount(), 3);
        QVERIFY(d.gifPlayer()->isPlaying());
        // Unpacked into the given folder only while the player read it.
        QVERIFY(d.gifPlayer()->fileName().startsWith(thumbs_ + QLatin1Char('/')));
        QCOMPARE(testing_tools::filesUnder(thumbs_), QStringList());

        // A document without a thumbnail: nothing plays, the old thumbnail is not shown again.
        d.SelectionChanged(bare_);
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Selected File: bare.mvla"));
        QVERIFY(!shown(d.gifPlayer(), d));
        QVERIFY(!d.gifPlayer()->isPlaying());
        QVERIFY(shown(d.noPreview(), d));

        d.SelectionChanged(gif_);
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Selected File: three.gif"));
        QVERIFY(shown(d.gifPlayer(), d));
        QCOMPARE(d.gifPlayer()->fileName(), gif_);

        d.SelectionChanged(avi_);
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Selected File: clip.avi"));
        QVERIFY(!shown(d.gifPlayer(), d));
        QVERIFY(shown(d.stillPicture(), d));
        // Twice its size in the middle of the panel.
        verifyFittedStill(d.stillPicture(), QSize(40, 32));
        const QImage first = d.stillPicture()->pixmap().toImage();
        const QPoint middle = first.rect().center();
        // Blue is the first frame. Yellow, the second, has full red and no blue and would fail
        // both halves; the wide thresholds leave room for colours that shift a little in the
        // video.
        QVERIFY(qBlue(first.pixel(middle)) > 200 && qRed(first.pixel(middle)) < 60);

        // Another ending changes nothing.
        d.SelectionChanged(path(QStringLiteral("notes.txt")));
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Selected File: clip.avi"));
        QVERIFY(shown(d.stillPicture(), d));
    }

    void damagedFilesLeaveNoPreview()
    {
        const QString broken = path(QStringLiteral("broken.gif"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The signature and one more byte: the ending and the start look right, but the data stops
        // inside the header.
        f.write("GIF89a\x01");
        f.close();
        const QString notZip = path(QStringLiteral("text.mvla"));
        QFile g(notZip);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("no zip here");
        g.close();
        const QString notAvi = path(QStringLiteral("text.avi"));
        // The same text under another ending, so the AVI branch meets data it cannot read as well.
        QVERIFY(QFile::copy(notZip, notAvi));
        OpenPreviewDialog d(setup());
        for (const QString& p : {broken, notZip, notAvi, path(QStringLiteral("missing.gif"))}) {
            // Brings up a working preview first. Without it the checks below would pass even if a
            // damaged file left the old preview standing.
            d.SelectionChanged(gif_);
            d.SelectionChanged(p);
            QVERIFY2(!shown(d.gifPlayer(), d) && !shown(d.stillPicture(), d), qPrintable(p));
            QVERIFY(shown(d.noPreview(), d));
        }
    }

    // A GIF whose screen is past the picture limits, as a file and as a document's thumbnail: no preview, and
    // nothing left behind.
    void hugeGifsAreNotPreviewed()
    {
        QByteArray bomb("GIF89a");
        // Width 4096 and height 3000, each as two bytes with the low one first: 3000 is 0x0BB8, so
        // B8 goes in before 0B.
        for (const int v : {4096, 3000})
            bomb.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
        // The lengths are spelled out because the data holds zero bytes, at which an append
        // without a length would stop.
        bomb.append("\x80\x00\x00", 3).append("\x00\x00\x00\xFF\xFF\xFF", 6); // two colours
        bomb.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);          // one pixel at the corner
        const std::uint8_t pixel = 0;
        bomb.append(gif::lzwEncode(&pixel, 1, 2)).append('\x3B');
        const QString gif = path(QStringLiteral("huge.gif"));
        QFile f(gif);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bomb);
        f.close();
        // Shows that the bytes built by hand form a readable GIF. Otherwise the missing preview
        // below could come from a mistake in them rather than from the size limit.
        QVERIFY(gif::GifAnimation().load(gif)); // a viewer may show it
        const QString document = path(QStringLiteral("huge.mvla"));
        QVERIFY(archive::writeArchive(document, {{QStringLiteral("cFrameFore0000.bmp"), {}, QByteArray("x")},
                                                 {document::kThumbnailName, gif, {}}}));
        OpenPreviewDialog d(setup());
        for (const QString& p : {gif, document}) {
            d.SelectionChanged(gif_);
            d.SelectionChanged(p);
            QVERIFY2(!shown(d.gifPlayer(), d) && shown(d.noPreview(), d), qPrintable(p));
            QCOMPARE(testing_tools::filesUnder(thumbs_), QStringList());
        }
    }

    // Frames that overhang a 1 x 1 screen cost their whole size to decode: past the preview's budget the panel says
    // so at once, for a GIF and for a document whose thumbnail is one, and decodes nothing.
    void costlyGifsSayTheyAreTooLargeToPreview()
    {
        const QString gif = path(QStringLiteral("overhanging.gif"));
        QFile f(gif);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Six frames of 4096 x 2048 are about 50 million pixels to decode, though the screen has a
        // single one. A check of the screen size alone would let this file through.
        f.write(costly::gif(6, QSize(4096, 2048), QSize(1, 1)));
        f.close();
        const QString document = path(QStringLiteral("overhanging.mvla"));
        QVERIFY(costly::thumbnailDocument(document, costly::gif(6, QSize(4096, 2048), QSize(1, 1))));
        OpenPreviewDialog d(setup());
        for (const QString& p : {gif, document}) {
            // Done before the clock starts, so its loading isn't timed. It also gives the player
            // three frames, which makes the later count of 0 proof that they were dropped.
            d.SelectionChanged(gif_);
            QElapsedTimer clock;
            clock.start();
            d.SelectionChanged(p);
            QVERIFY2(clock.elapsed() < 1000, qPrintable(p));
            QVERIFY2(!shown(d.gifPlayer(), d) && shown(d.noPreview(), d), qPrintable(p));
            QCOMPARE(d.noPreview()->text(), QStringLiteral("Too large to preview"));
            QCOMPARE(d.gifPlayer()->frameCount(), 0);
        }
        // The next file that has no preview says only that.
        d.SelectionChanged(path(QStringLiteral("missing.gif")));
        QCOMPARE(d.noPreview()->text(), QStringLiteral("No preview"));
    }

    void resetsStopThePlayers()
    {
        OpenPreviewDialog d(setup());
        d.SelectionChanged(gif_);
        d.FolderChanged();
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Preview:"));
        QVERIFY(!shown(d.gifPlayer(), d));
        QVERIFY(!d.gifPlayer()->isPlaying());

        d.SelectionChanged(gif_);
        // Found by the object name Qt gives the field in its own file dialog. A native dialog has
        // no such child, and the check below would then fail.
        auto* name = d.fileDialog()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // Puts a name in the field, so that finding it empty after the filter change means
        // something.
        name->setText(QStringLiteral("three.gif"));
        d.FilterChanged();
        QVERIFY(!shown(d.gifPlayer(), d));
        QVERIFY(name->text().isEmpty());
    }

    // A user chooses a document, then the GIF type: neither the document's name nor its caption stays.
    void changingTheFileTypeForgetsTheChosenFile()
    {
        OpenPreviewDialog d(setup());
        // Needs a dialog on screen: the mouse click uses the place of a row in the list, which
        // exists only after layout.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* name = d.fileDialog()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* list = d.fileDialog()->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(name && list);
        // Finds the row of a file by its shown name, or returns an invalid index while the file is
        // not listed.
        const auto entry = [list](const QString& name) {
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
                if (index.data().toString() == name)
                    return index;
            }
            return QModelIndex();
        };
        // Qt reads the folder in the background, so the list may still be empty here. The check is
        // repeated until the file appears, and the index is fetched afresh afterwards.
        QTRY_VERIFY(entry(QStringLiteral("doc.mvla")).isValid());
        const QModelIndex doc = entry(QStringLiteral("doc.mvla"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(doc).center());
        QTRY_COMPARE(d.previewFrame()->title(), QStringLiteral("Selected File: doc.mvla"));
        // If the click selected the file without filling in the name, it is typed, so the test has
        // a name to lose either way.
        if (name->text().isEmpty())
            QTest::keyClicks(name, QStringLiteral("doc.mvla"));
        QCOMPARE(name->text(), QStringLiteral("doc.mvla"));
        auto* types = d.fileDialog()->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        types->setFocus();
        // Down moves from the document type to the GIF type as a user would. Setting the index
        // from code would not send the combo box's activated signal.
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(types->currentIndex(), 1);
        // Lets pending events run, so a late selection signal that brought the old caption or name
        // back would be caught below.
        QTest::qWait(200);
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Preview:"));
        QVERIFY2(name->text().isEmpty(), qPrintable(name->text()));
        ProgramFolderFixture::saveShot(d, "OpenPreviewDialog-gif-type.png");
    }

    void picturesShowThemselves()
    {
        // The ending is in capitals, so the kind of file has to be recognised whatever the case.
        const QString upper = path(QStringLiteral("SUN.JPG"));
        QVERIFY(plain(300, 150, qRgb(255, 200, 0)).save(upper, "JPG"));
        OpenPreviewDialog d(setup(OpenPreviewDialog::Preview::Pictures));
        d.SelectionChanged(upper);
        QCOMPARE(d.previewFrame()->title(), QStringLiteral("Selected File: SUN.JPG"));
        QVERIFY(shown(d.stillPicture(), d));
        // Too wide for the panel: shrunk, the sides kept in proportion, centred.
        verifyFittedStill(d.stillPicture(), QSize(300, 150));
        // Choosing pictures as the preview adds to the GIF player rather than replacing it, and
        // the still gives way to the player.
        d.SelectionChanged(gif_);
        QVERIFY(shown(d.gifPlayer(), d));
        QVERIFY(!shown(d.stillPicture(), d));
    }

    // The number picks what the timer in the test does: 0 selects a file and accepts, 1 presses
    // Escape, 2 closes the window. Both ways of leaving without a choice must count as not
    // confirmed.
    void runAnswersAsAValue_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("chosen") << 0 << true;
        QTest::newRow("escape") << 1 << false;
        QTest::newRow("closed") << 2 << false;
    }

    // Qt Test calls this after the last test, wherever it is declared, so the program folder stays
    // in place for the test below.
    void cleanupTestCase() { program_.reset(); }

    void runAnswersAsAValue()
    {
        QFETCH(int, how);
        QFETCH(bool, confirmed);
        const QString chosen = gif_;
        bool acted = false;
        // Run blocks until its dialog is closed, so the action is queued beforehand and happens
        // once the dialog's own event loop is running. Capturing locals by reference works because
        // they outlive that call.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<OpenPreviewDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            acted = true;
            if (how == 1) {
                QTest::keyClick(d, Qt::Key_Escape);
            } else if (how == 2) {
                d->close();
            } else {
                d->fileDialog()->selectFile(chosen);
                // Called by name because accept is protected in QFileDialog. The call still
                // reaches the override, as the slot is virtual.
                QMetaObject::invokeMethod(d->fileDialog(), "accept");
            }
        });
        const document::FileDialogResult r = OpenPreviewDialog::Run(setup(), nullptr);
        // Guards against an answer that came without the timer having found and operated the
        // dialog.
        QVERIFY(acted);
        QCOMPARE(r.isConfirmed(), confirmed);
        if (confirmed)
            QCOMPARE(r.path, chosen);
    }
};

// Provides main with a QApplication, which the widgets need. The include after it brings in the
// meta-object code, required here because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TestOpenPreviewDialog)
#include "test_OpenPreviewDialog.moc"
