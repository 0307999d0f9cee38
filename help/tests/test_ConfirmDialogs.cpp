/*
 * Tests the modal question dialogs: the answer each button gives, the shared State.DialogCancelled
 * flag, keys and outside closes, language texts, button pictures, the frame preview and dragging.
 * Since exec() blocks, a test first queues a zero timer whose callback clicks or types once the
 * dialog's own event loop runs, and checks the result after exec() returns. Tests build a
 * ProgramFolderFixture before the dialog, so a language file written through it must come before
 * the dialog that is to read it.
 */
#include "help/ConfirmDialogs.h"

#include "ProgramFolderFixture.h"
#include "core/AppState.h"
#include "platform/raster/PictureFit.h"
#include "platform/widgets/PictureButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {
// Shows the dialog modally and lets act work on it once it is up; the answer of exec().
template <class D>
int showAnd(D& d, std::function<void(D&)> act)
{
    // The callback runs inside exec(), as no event loop turns before that. With the dialog as
    // context object, it is dropped if the dialog goes first.
    QTimer::singleShot(0, &d, [&d, act] {
        act(d);
        // Still open: close it by its negative button so that the test goes on.
        if (d.isVisible()) {
            // Tries No, then Cancel, then Yes. The save question has both No and Cancel and so is
            // closed by No; Yes is left for a dialog that has neither.
            if (auto* no = d.template findChild<QAbstractButton*>("cmdNo"))
                no->click();
            else if (auto* cancel = d.template findChild<QAbstractButton*>("cmdCancel"))
                cancel->click();
            else
                d.template findChild<QAbstractButton*>("cmdYes")->click();
        }
    });
    return d.exec();
}

// Gives null for an unknown name, and the callers use the result unchecked, so the names must
// match the dialogs' object names.
QAbstractButton* button(QWidget& d, const char* name) { return d.findChild<QAbstractButton*>(name); }
} // namespace

class TestConfirmDialogs : public QObject {
    Q_OBJECT
private slots:
    // The buttons' answers; only the notice leaves the flag alone.
    void buttonsSetTheAnswer_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("exit yes") << "frmExit" << "cmdYes" << false;
        QTest::newRow("exit no") << "frmExit" << "cmdNo" << true;
        QTest::newRow("save yes") << "frmSaveConfirm" << "cmdYes" << false;
        // No and Cancel both set the flag in the save question; only answerGiven() tells them
        // apart.
        QTest::newRow("save no") << "frmSaveConfirm" << "cmdNo" << true;
        QTest::newRow("save cancel") << "frmSaveConfirm" << "cmdCancel" << true;
        QTest::newRow("remove ok") << "frmRemoveFrame" << "cmdOK" << false;
        QTest::newRow("remove cancel") << "frmRemoveFrame" << "cmdCancel" << true;
    }
    void buttonsSetTheAnswer()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(bool, cancelled);
        ProgramFolderFixture fx;
        // Starting from both values proves that the button writes the flag: with "exit yes", a
        // button that did nothing would still pass when the flag was false beforehand.
        for (bool before : {false, true}) {
            movalo::State.DialogCancelled = before;
            std::unique_ptr<ConfirmDialog> d;
            if (dialog == "frmExit")
                d = std::make_unique<frmExit>();
            else if (dialog == "frmSaveConfirm")
                d = std::make_unique<frmSaveConfirm>();
            else
                d = std::make_unique<frmRemoveFrame>();
            // The local string named button hides the helper, hence the leading colons. There is
            // no fallback close here, so exec() returns only if the click itself closes the
            // dialog.
            QTimer::singleShot(0, d.get(), [&] { QTest::mouseClick(::button(*d, qPrintable(button)), Qt::LeftButton); });
            d->exec();
            QCOMPARE(movalo::State.DialogCancelled, cancelled);
            QCOMPARE(d->affirmed(), !cancelled);
        }
    }

    void doneLeavesTheFlagAlone()
    {
        ProgramFolderFixture fx;
        // Both starting values are needed: a notice that always cleared the flag, or always set
        // it, would pass with one of them.
        for (bool before : {false, true}) {
            movalo::State.DialogCancelled = before;
            frmDone d;
            QTimer::singleShot(0, &d, [&] { QTest::mouseClick(button(d, "cmdYes"), Qt::LeftButton); });
            d.exec();
            QCOMPARE(movalo::State.DialogCancelled, before);
        }
    }

    // Keys reach the focused button first, as the desktop delivers them. Enter presses the focused button, else
    // the default: No in "Exit now?", Yes in "Save it?", Cancel in Remove Frame (it throws a frame away), OK in the
    // notice. Escape and a close from outside press the button that stops the command: No in "Exit now?", Cancel
    // elsewhere.
    void keysAndOutsideCloses_data()
    {
        // An empty focus leaves the keyboard where the dialog put it, so those rows test the
        // default button; the others move the focus first.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        QTest::newRow("exit, Enter") << "frmExit" << "" << "enter" << "no";
        QTest::newRow("exit, Enter on Yes") << "frmExit" << "cmdYes" << "enter" << "yes";
        QTest::newRow("exit, Escape") << "frmExit" << "" << "escape" << "no";
        QTest::newRow("exit, closed") << "frmExit" << "" << "close" << "no";
        QTest::newRow("save, Enter") << "frmSaveConfirm" << "" << "enter" << "yes";
        QTest::newRow("save, Enter on No") << "frmSaveConfirm" << "cmdNo" << "enter" << "no";
        QTest::newRow("save, Enter on Cancel") << "frmSaveConfirm" << "cmdCancel" << "enter" << "cancel";
        // The focus is on Yes to show that Escape does not press the focused button, as Enter
        // does.
        QTest::newRow("save, Escape on Yes") << "frmSaveConfirm" << "cmdYes" << "escape" << "cancel";
        QTest::newRow("save, closed") << "frmSaveConfirm" << "" << "close" << "cancel";
        QTest::newRow("remove, Enter") << "frmRemoveFrame" << "" << "enter" << "no";
        QTest::newRow("remove, Enter on OK") << "frmRemoveFrame" << "cmdOK" << "enter" << "yes";
        QTest::newRow("remove, Escape") << "frmRemoveFrame" << "" << "escape" << "no";
        QTest::newRow("notice, Enter") << "frmDone" << "" << "enter" << "yes";
    }
    void keysAndOutsideCloses()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, focus);
        QFETCH(QString, action);
        QFETCH(QString, answer);
        ProgramFolderFixture fx;
        std::unique_ptr<ConfirmDialog> d;
        if (dialog == "frmExit")
            d = std::make_unique<frmExit>();
        else if (dialog == "frmSaveConfirm")
            d = std::make_unique<frmSaveConfirm>();
        else if (dialog == "frmRemoveFrame")
            d = std::make_unique<frmRemoveFrame>();
        else
            d = std::make_unique<frmDone>();
        // Both are noted inside the callback and checked after exec(). A failing QVERIFY returns
        // from the function it stands in, which in the callback would be only the lambda.
        bool closedByIt = false;
        bool hadKeys = false;
        // The template argument is spelled out because D cannot be deduced from a lambda passed as
        // a std::function.
        showAnd<ConfirmDialog>(*d, [&](ConfirmDialog& shown) {
            // The dialog has the keyboard as soon as it shows.
            hadKeys = QTest::qWaitForWindowActive(&shown);
            if (!focus.isEmpty())
                button(shown, qPrintable(focus))->setFocus();
            // Typing into the focused widget lets it handle the key before the dialog; the dialog
            // itself is the target only when nothing has the focus.
            QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : &shown;
            if (action == "close")
                shown.close();
            else
                QTest::keyClick(keys, action == "enter" ? Qt::Key_Return : Qt::Key_Escape);
            // Must be read before showAnd's fallback click, which would close a dialog that
            // ignored the key and hide the failure.
            closedByIt = !shown.isVisible();
        });
        QVERIFY(hadKeys);
        QVERIFY(closedByIt);
        // affirmed() knows only yes and no. For the save question the answer is read from
        // answerGiven(), since a cancel would otherwise count as "no".
        QString given = d->affirmed() ? "yes" : "no";
        if (auto* save = dynamic_cast<frmSaveConfirm*>(d.get()))
            given = save->answerGiven() == SaveAnswer::Save ? "yes" : save->answerGiven() == SaveAnswer::Cancel ? "cancel" : "no";
        QCOMPARE(given, answer);
    }

    // Texts from the language file, "xxx" without it; the remove buttons carry three blanks.
    void textsComeFromTheLanguageFile()
    {
        // No language file has been written yet, so the first dialog shows the placeholder; its
        // buttons get the three blanks even then.
        ProgramFolderFixture fx;
        {
            frmRemoveFrame d;
            QCOMPARE(button(d, "cmdOK")->text(), QString("xxx   "));
            QCOMPARE(d.findChild<QLabel*>("lblConfirm")->text(), QString("xxx"));
        }
        // Written before r and e are built, as the texts are expected right after construction.
        // Each section has its own wording, so a text taken from the wrong section shows up.
        fx.write("Language.ini", "[RemoveFrameDlg]\nDlgTitle=Remove\nLblRemove=Really?\nBtnYes=OK\nBtnNo=Cancel\n"
                                 "[ExitDlg]\nDlgTitle=Exit\nDlgCaption=Leave?\nBtnYes=Yes\nBtnNo=No\n");
        frmRemoveFrame r;
        QCOMPARE(r.lblTitle()->text(), QString("Remove"));
        QCOMPARE(r.findChild<QLabel*>("lblConfirm")->text(), QString("Really?"));
        QCOMPARE(button(r, "cmdOK")->text(), QString("OK   "));
        QCOMPARE(button(r, "cmdCancel")->text(), QString("Cancel   "));
        frmExit e;
        QCOMPARE(e.findChild<QLabel*>("lblExit")->text(), QString("Leave?"));
        ProgramFolderFixture::saveShot(r, "frmRemoveFrame.png");
        ProgramFolderFixture::saveShot(e, "frmExit.png");
        QCOMPARE(button(e, "cmdNo")->text(), QString("No"));
        // Here cmdCancel reads "Stop", unlike the "Cancel" of the remove dialog, which shows that
        // the save question uses its own section.
        fx.write("Language.ini", "[SaveConfDlg]\nDlgTitle=Save\nDlgCaption=Save it?\nBtnYes=Yes\nBtnNo=No\nBtnCancel=Stop\n");
        frmSaveConfirm save;
        QCOMPARE(button(save, "cmdCancel")->text(), QString("Stop"));
        ProgramFolderFixture::saveShot(save, "frmSaveConfirm.png");
    }

    // Each button of the save question shows a picture of its own: Cancel, which changes nothing, is not a second
    // No.
    void saveQuestionButtonsShowPicturesOfTheirOwn()
    {
        ProgramFolderFixture fx;
        frmSaveConfirm save;
        QList<QImage> pictures;
        for (const char* name : {"cmdYes", "cmdNo", "cmdCancel"}) {
            // The cast to PictureButton gives null for a plain button, so it is checked before its
            // picture is taken.
            auto* b = save.findChild<widgets::PictureButton*>(name);
            QVERIFY(b);
            pictures << b->currentPicture().toImage();
            QVERIFY(!pictures.last().isNull());
        }
        // All three pairs are compared, because two unequal pairs say nothing about the third.
        QVERIFY(pictures[0] != pictures[1]);
        QVERIFY(pictures[1] != pictures[2]);
        QVERIFY(pictures[0] != pictures[2]);
    }

    // The frame to be removed is fitted and centred in its box, however small it is.
    void theFramePictureSitsInTheMiddleOfItsBox()
    {
        ProgramFolderFixture fx;
        frmRemoveFrame d;
        QImage frame(102, 64, QImage::Format_RGB32);
        frame.fill(Qt::red);
        d.setFramePicture(frame);
        auto* box = d.findChild<QLabel*>("picFrame");
        const QImage shown = box->pixmap().toImage();
        // The label's pixmap fills the whole inside of the box, with the frame drawn into it and
        // the margins left transparent.
        QCOMPARE(shown.size(), box->contentsRect().size());
        const QRect place = raster::pictureInBox(frame.size(), shown.rect());
        // Makes sure that this box enlarges the 102 x 64 frame, so the points below test a scaled
        // picture.
        QVERIFY(place.width() > frame.width());
        for (const QPoint inside : {place.topLeft(), place.bottomRight(), place.center()})
            QCOMPARE(shown.pixelColor(inside), QColor(Qt::red));
        // bottomRight() is still inside a QRect, so one row further down is the first row outside;
        // likewise one row above topLeft().
        for (const QPoint outside : {place.topLeft() - QPoint(0, 1), place.bottomRight() + QPoint(0, 1)})
            QCOMPARE(qAlpha(shown.pixel(outside)), 0);
    }

    // The whole dialog moves with a left drag on the question; other buttons do nothing.
    void dragOnTheQuestionMovesTheDialog()
    {
        ProgramFolderFixture fx;
        frmRemoveFrame d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* label = d.findChild<QLabel*>("lblConfirm");
        const QPoint start = d.pos();
        // The right button goes first, while the position is still the starting one; the same path
        // must then work with the left button.
        QTest::mousePress(label, Qt::RightButton, {}, QPoint(10, 10));
        QTest::mouseMove(label, QPoint(40, 30));
        QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(40, 30));
        QCOMPARE(d.pos(), start);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(label, QPoint(40, 30));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(40, 30));
        // From (10, 10) to (40, 30) is a move of (30, 20). The comparison is retried because the
        // window system may move the window a little later.
        QTRY_COMPARE(d.pos(), start + QPoint(30, 20));
        QTest::mouseClick(button(d, "cmdCancel"), Qt::LeftButton);
    }
};

QTEST_MAIN(TestConfirmDialogs)
#include "test_ConfirmDialogs.moc"
