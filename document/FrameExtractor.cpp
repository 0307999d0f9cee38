/*
 * Runs a window that opens a file, lists its frames with tick boxes, previews the selected one and
 * writes the ticked ones into a folder. A derived class does the reading, picture making and
 * writing through virtual methods; the frame number stored in each list item ties the list to
 * them. Opening a file enables the save and tick buttons, and saving goes from the ticks through
 * the folder choice and the replace question to the writing. While busy_ is set, closing is put
 * off until setBusy(false).
 */
#include "document/FrameExtractor.h"

#include "controls/BarColor.h"
#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/CommonFolders.h"
#include "core/LanguageTexts.h"
#include "core/Launcher.h"
#include "help/frmAbout.h"
#include "help/HelpCatalogue.h"
#include "help/frmVideos.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/Units.h"
#include "platform/raster/OleColour.h"
#include "platform/raster/PictureFit.h"
#include "platform/widgets/FileDialogSize.h"
#include "platform/widgets/KeyPreview.h"
#include "platform/widgets/ModalShow.h"
#include "platform/widgets/PictureButton.h"
#include "platform/words/FailureWords.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Design size and places, in twips.
constexpr int kClientWidth = 11025;
constexpr int kClientHeight = 8175;
constexpr int kToolbarHeight = 855;
constexpr QRect kProgressPlace{3480, 180, 3375, 495};
constexpr int kExitSide = 735;
constexpr int kExitTop = 60;
// Measured from the right edge to the button's left side: at 11025 wide it starts at 10235 and,
// being 735 wide, leaves 55 twips free.
constexpr int kExitFromRight = 790;
constexpr QPoint kListPlace{120, 960};
constexpr int kListWidth = 3975;
constexpr QPoint kTabPlace{4200, 960};
// What the list's height leaves of the window's: 8175 - 1050 = 7125 twips, so from its top at 960
// it ends at 8085, 90 above the bottom edge.
constexpr int kListHeightLess = 1050;
// The same for the tabs' width: 11025 - 4350 = 6675 twips, which from 4200 ends at 10875, 150
// short of the right edge.
constexpr int kTabWidthLess = 4350;
constexpr int kPlayerWidthLess = 250;
constexpr int kPageInset = 120;
constexpr int kIconSide = 40;
constexpr raster::OleColour kExitBackColour = raster::rgb(0x2b, 0x2d, 0x5c);

const QString kFrameExtractorSection = QStringLiteral("FrameExtractor");

int px(double twips)
{
    return activex::twipsToPixels(twips);
}

// The open dialog without a desktop seam: the program's own, at the size that shows every column.
QString askForFile(QWidget* owner, const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(owner, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return widgets::askShowingEveryColumn(dialog);
}

// One set of replacements shared by every window of this kind, built on first use. Each function
// in it is tested where it is called, so an empty one falls back to the real dialog or file
// manager.
FrameExtractor::Desktop& desktop()
{
    static FrameExtractor::Desktop d;
    return d;
}

// The toolbar's pictures: an open folder, a disc with an arrow, ticked pages and empty pages.
QIcon toolbarIcon(FrameExtractor::ToolbarButton button)
{
    QPixmap pm(kIconSide, kIconSide);
    // A new pixmap holds undefined pixels, so it must be filled before anything is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x2b, 0x2d, 0x5c);
    p.setPen(QPen(ink, 2));
    switch (button) {
    case FrameExtractor::kOpen: {
        p.setBrush(QColor(0xff, 0xc8, 0x3c));
        p.drawRect(QRectF(5, 11, 30, 22));
        p.setBrush(QColor(0xff, 0xe0, 0x8a));
        QPainterPath lid;
        lid.moveTo(9, 17);
        lid.lineTo(38, 17);
        lid.lineTo(33, 33);
        lid.lineTo(5, 33);
        lid.closeSubpath();
        p.drawPath(lid);
        break;
    }
    case FrameExtractor::kSave: {
        p.setBrush(QColor(0x3c, 0x8c, 0xe6));
        p.drawRoundedRect(QRectF(5, 5, 30, 30), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 5, 18, 11));
        p.setPen(QPen(QColor(0x3c, 0xc4, 0x5a), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 20), QPointF(20, 31));
        p.drawLine(QPointF(15, 26), QPointF(20, 31));
        p.drawLine(QPointF(25, 26), QPointF(20, 31));
        break;
    }
    case FrameExtractor::kTickAll:
    case FrameExtractor::kUntickAll:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12, 4, 22, 28));
        // The second page is drawn after the first and overlaps it, which makes the two look
        // stacked.
        p.drawRect(QRectF(6, 9, 22, 28));
        if (button == FrameExtractor::kTickAll) {
            p.setPen(QPen(QColor(0x3c, 0xc4, 0x5a), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(10, 23), QPointF(15, 29));
            p.drawLine(QPointF(15, 29), QPointF(25, 15));
        }
        break;
    }
    return QIcon(pm);
}

} // namespace

// The automatic fill with a white palette paints the ground, so paintEvent draws nothing but the
// picture and whatever the picture leaves free stays white.
FramePreview::FramePreview(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// A null image empties the preview: the repaint then shows the white ground alone.
void FramePreview::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void FramePreview::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    raster::drawPictureInBox(p, rect(), picture_);
}

void FrameExtractor::setDesktop(Desktop d)
{
    desktop() = std::move(d);
}

// Builds every child widget but the player, which the derived class hands over through setPlayer.
// Captions and tooltips stay empty until LoadLanguage has run.
FrameExtractor::FrameExtractor(const Traits& traits, QWidget* parent) : QWidget(parent, Qt::Window), traits_(traits)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    buildToolbar();

    Pbar_ = new tavpim::BarColor(this);
    Pbar_->setObjectName(QStringLiteral("Pbar"));
    Pbar_->setGeometry(px(kProgressPlace.x()), px(kProgressPlace.y()), px(kProgressPlace.width()),
                       px(kProgressPlace.height()));
    Pbar_->hide();

    cmdExit_ = new widgets::PictureButton(this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setPicture(movalo::ArtworkPicture(QStringLiteral("Launcher/close.png")));
    cmdExit_->setBackColour(kExitBackColour); // the picture is drawn light, for a dark face
    cmdExit_->setFocusPolicy(Qt::NoFocus);
    cmdExit_->resize(px(kExitSide), px(kExitSide));
    connect(cmdExit_, &QAbstractButton::clicked, this, &FrameExtractor::ExitApp);
    // Command keys with the modifiers held when the letter went down: a quick Ctrl+Shift+O lets go of them first.
    new widgets::KeyPreview(this, [this](int key, Qt::KeyboardModifiers modifiers) -> std::function<void()> {
        // While a file is being read, neither the help nor the about window can be opened by key.
        if (busy_)
            return {};
        if (key == Qt::Key_F1 && modifiers == Qt::NoModifier)
            return [this] { LoadHelpFile(); };
        if (key == Qt::Key_O && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            return [this] { widgets::showModal(new frmAbout(this)); };
        return {};
    });

    lstFrames_ = new QListWidget(this);
    lstFrames_->setObjectName(QStringLiteral("lstFrames"));
    connect(lstFrames_, &QListWidget::currentRowChanged, this, [this] { showSelectedFrame(); });

    Tab1_ = new QTabWidget(this);
    Tab1_->setObjectName(QStringLiteral("Tab1"));
    // The pages are made without a parent because addTab takes them over. Their order is a rule:
    // index 0 is the preview and 1 the player, as playerTabShown, LoadLanguage and the handler
    // below expect.
    previewPage_ = new QWidget;
    playerPage_ = new QWidget;
    Tab1_->addTab(previewPage_, QString());
    Tab1_->addTab(playerPage_, QString());
    picPrev_ = new FramePreview(previewPage_);
    picPrev_->setObjectName(QStringLiteral("picPrev"));
    // Connected after both pages are in, because adding the first one already changes the current
    // index, and playerShown would be called during construction, before the derived class exists.
    connect(Tab1_, &QTabWidget::currentChanged, this, [this](int index) { playerShown(index == 1); });

    // Comes last because resizeEvent places the toolbar, list, tabs, preview, exit button and
    // progress bar without checking that they exist.
    resize(px(kClientWidth), px(kClientHeight));
}

// Positions 1, 3, 5 and 6 become buttons; 2 and 4 become separators. actions_ is indexed by
// position, so its entries 0, 2 and 4 stay null and must not be used.
void FrameExtractor::buildToolbar()
{
    TB1_ = new QToolBar(this);
    TB1_->setObjectName(QStringLiteral("TB1"));
    TB1_->setMovable(false);
    TB1_->setIconSize(QSize(kIconSide, kIconSide));
    for (int position = kOpen; position <= kUntickAll; ++position) {
        if (position == 2 || position == 4) {
            TB1_->addSeparator();
            continue;
        }
        const auto button = static_cast<ToolbarButton>(position);
        QAction* a = TB1_->addAction(toolbarIcon(button), QString());
        actions_[position] = a;
        TB1_->widgetForAction(a)->setObjectName(QStringLiteral("TB1_%1").arg(position));
        // Saving and ticking need a list, so these buttons wait for OpenDocs to enable them.
        if (position != kOpen)
            a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, button] { toolbarClicked(button); });
    }
}

QAction* FrameExtractor::toolbarAction(ToolbarButton position) const
{
    return actions_[position];
}

// Locks the bar as a whole and leaves each action's own enabled state alone, so unlocking does not
// enable a save button that was still disabled.
void FrameExtractor::setToolbarEnabled(bool on)
{
    TB1_->setEnabled(on);
}

void FrameExtractor::toolbarClicked(ToolbarButton position)
{
    switch (position) {
    case kOpen:
        if (traits_.lockToolbarWhileOpening)
            setToolbarEnabled(false);
        OpenDocs();
        // Also reached when the dialog was cancelled, so a locked toolbar does not stay locked;
        // without a lock it changes nothing.
        setToolbarEnabled(true);
        break;
    case kSave:
        SaveFrames();
        break;
    case kTickAll:
        toggleTicks(true);
        break;
    case kUntickAll:
        toggleTicks(false);
        break;
    }
}

// player must not be null. The page becomes its parent and so its owner; its place is set by the
// next resizeEvent, so this belongs before the window is first shown.
void FrameExtractor::setPlayer(QWidget* player, const char* name)
{
    player_ = player;
    player_->setParent(playerPage_);
    player_->setObjectName(QString::fromLatin1(name));
}

// Leaves the list and buttons as they were when the dialog is cancelled. Of a filter such as
// "Pictures (*.gif)|*.gif" the dialog gets "Pictures (*.gif)"; a filter without a bar is passed
// whole.
void FrameExtractor::OpenDocs()
{
    const QString title = QStringLiteral("Open");
    const QString folder = movalo::GetSaveFolder();
    // The open dialog's filter is written "description|pattern"; the desktop's dialog wants "description".
    const QString filter = traits_.openFilter.section(QLatin1Char('|'), 0, 0);
    const QString path = desktop().chooseFile ? desktop().chooseFile(this, title, folder, filter)
                                              : askForFile(this, title, folder, filter);
    if (path.isEmpty())
        return;
    openFile(path);
    // openFile returns no result, so the buttons are enabled after every chosen file; if the list
    // is empty, SaveFrames stops at its notice that a frame must be selected.
    for (ToolbarButton b : {kOpen, kSave, kTickAll, kUntickAll})
        actions_[b]->setEnabled(true);
}

void FrameExtractor::toggleTicks(bool state)
{
    for (int i = 0; i < lstFrames_->count(); ++i)
        lstFrames_->item(i)->setCheckState(state ? Qt::Checked : Qt::Unchecked);
}

// The preview is emptied along with the list, or it would go on showing a frame that is no longer
// listed.
void FrameExtractor::clearFrames()
{
    lstFrames_->clear();
    picPrev_->setPicture(QImage());
}

// Giving the list to the item's constructor appends the item and makes the list its owner. The
// number n is kept as data, so later lookups depend neither on the row nor on the text shown.
void FrameExtractor::addFrame(int n)
{
    auto* item = new QListWidgetItem(QStringLiteral("Frame %1").arg(n), lstFrames_);
    item->setData(Qt::UserRole, n);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

int FrameExtractor::frameCount() const
{
    return lstFrames_->count();
}

bool FrameExtractor::playerTabShown() const
{
    return Tab1_->currentIndex() == 1;
}

// Handles three cases: an empty list clears the preview, a list without a current row gets its
// first one, and otherwise the current item is drawn. The second case returns at once because the
// row change has already led to the drawing.
void FrameExtractor::showSelectedFrame()
{
    if (lstFrames_->count() == 0) {
        picPrev_->setPicture(QImage());
        return;
    }
    if (lstFrames_->currentRow() < 0) {
        lstFrames_->setCurrentRow(0); // comes back here through the row change
        return;
    }
    // Asks by the stored number, not by the row: row 0 holds frame 1 when the reader numbers from
    // 1.
    picPrev_->setPicture(framePicture(lstFrames_->currentItem()->data(Qt::UserRole).toInt()));
}

// Gathers the ticked numbers, asks for a folder, settles name clashes, writes, then shows the
// folder. Each step can end the save: no ticks and failed writing with a message, a cancelled
// dialog or question silently.
void FrameExtractor::SaveFrames()
{
    QList<int> ticked;
    for (int i = 0; i < lstFrames_->count(); ++i)
        if (lstFrames_->item(i)->checkState() == Qt::Checked)
            ticked << lstFrames_->item(i)->data(Qt::UserRole).toInt();
    if (ticked.isEmpty()) {
        activex::messageBox(movalo::Message(QStringLiteral("NoFrameSelected"),
                                            QStringLiteral("You Must Select At Least One Frame!")),
                            activex::vbExclamation, QStringLiteral("Notice"));
        return;
    }
    const QString prompt = movalo::LangText(traits_.section, QStringLiteral("SaveLocation"),
                                            QStringLiteral("Please select a location for your frames to be saved..."));
    const QString folder =
        desktop().chooseFolder ? desktop().chooseFolder(this, prompt)
                               : QFileDialog::getExistingDirectory(this, prompt, QDir::homePath());
    if (folder.isEmpty())
        return;
    // Remembered before the replace question and the writing, so it names the chosen folder even
    // if the save is then cancelled or fails.
    savedFolder_ = folder;
    // A list that comes back is never empty: ticked has entries by now, and framesToWrite turns an
    // empty remainder into nullopt. The call to front() in the failure message relies on this.
    const std::optional<QList<int>> frames = framesToWrite(ticked, folder);
    if (!frames)
        return;
    if (QString why; !saveFrames(*frames, folder, &why)) {
        // Named by the folder: the first picture that could not be written stands for the rest.
        const QString first = QDir(folder).filePath(savedFrameName(frames->front()));
        activex::messageBox(words::failureText(words::saveErrorText(), folder, words::writeFailureAt(first, why)),
                            activex::vbCritical, QStringLiteral("Error"));
        return;
    }
    // Reached only once all the frames are written, so a failed save leaves no extras beside them.
    saveExtras(folder);
    activex::messageBox(movalo::LangText(kFrameExtractorSection, QStringLiteral("SuccessMsg"),
                                         QStringLiteral("Frame(s) Extracted!")),
                        traits_.successStyle, windowTitle());
    const bool shown = desktop().showFolder ? desktop().showFolder(folder)
                                            : QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    // The frames are already saved at this point, so the message only tells the user where to find
    // them.
    if (!shown)
        activex::messageBox(movalo::LangText(kFrameExtractorSection, QStringLiteral("FolderNotShown"),
                                             QStringLiteral("The folder could not be shown:"))
                                + QLatin1Char('\n') + folder,
                            activex::vbInformation, windowTitle());
}

// With frames 1, 2 and 3 ticked and only the picture of 2 already in the folder, Yes returns 1, 2,
// 3, No returns 1, 3, and Cancel returns nullopt. Without a clash, ticked comes back with no
// question asked.
std::optional<QList<int>> FrameExtractor::framesToWrite(const QList<int>& ticked, const QString& folder)
{
    const QDir into(folder);
    QStringList there;
    for (int n : ticked)
        if (QFileInfo::exists(into.filePath(savedFrameName(n))))
            there << savedFrameName(n);
    if (there.isEmpty())
        return ticked;
    // One question for all of them: Yes replaces them, No keeps them and writes the others, Cancel writes nothing.
    const QString& s = kFrameExtractorSection;
    // For several files the count is filled in first and the names last, so a percent sign
    // followed by a digit in a file name is not taken for a place marker.
    const QString question =
        there.size() == 1
            ? movalo::LangText(s, QStringLiteral("ReplaceOne"),
                               QStringLiteral("\"%1\" is already in this folder. Do you want to replace it?"))
                  .arg(there.front())
            : movalo::LangText(s, QStringLiteral("ReplaceMany"),
                               QStringLiteral("%1 pictures with these names are already in this folder: %2. Do you "
                                              "want to replace them all? Click No to keep them and save the "
                                              "other frames."))
                  .arg(there.size())
                  .arg(there.join(QStringLiteral(", ")));
    switch (activex::messageBox(question, activex::vbYesNoCancel | activex::vbQuestion, windowTitle())) {
    case activex::vbYes:
        return ticked;
    case activex::vbNo: {
        QList<int> others;
        // there holds names, not numbers, so each name is built again for the comparison;
        // savedFrameName must give the same name for the same frame every time.
        for (int n : ticked)
            if (!there.contains(savedFrameName(n)))
                others << n;
        // No was chosen and every ticked frame is already there, so nothing is left to write and
        // the save ends as if cancelled.
        if (others.isEmpty())
            return std::nullopt;
        return others;
    }
    default:
        return std::nullopt;
    }
}

void FrameExtractor::showOpenFailure(const QString& path, const QString& why)
{
    activex::messageBox(words::failureText(words::openErrorText(), path, why), activex::vbCritical,
                        QStringLiteral("Error"));
}

void FrameExtractor::ExitApp()
{
    close();
}

void FrameExtractor::LoadLanguage()
{
    const QString& s = traits_.section;
    // The key numbers count the buttons, not their toolbar positions: Toolbar2Tooltip belongs to
    // kSave at position 3. Both arrays must therefore keep the same order.
    const char* keys[] = {"Toolbar1Tooltip", "Toolbar2Tooltip", "Toolbar3Tooltip", "Toolbar4Tooltip"};
    const ToolbarButton buttons[] = {kOpen, kSave, kTickAll, kUntickAll};
    for (int i = 0; i < 4; ++i)
        actions_[buttons[i]]->setToolTip(movalo::Caption(s, QString::fromLatin1(keys[i])));
    Tab1_->setTabText(0, QLatin1Char(' ') + movalo::Caption(s, QStringLiteral("Tab1")));
    Tab1_->setTabText(1, QLatin1Char(' ') + movalo::Caption(s, QStringLiteral("Tab2")));
    cmdExit_->setToolTip(movalo::Caption(s, QStringLiteral("BtnExit")));
}

void FrameExtractor::LoadHelpFile()
{
    frmVideos::openHelpPage(this, help::kExtractorsPage);
}

// busy_ is cleared before close() is called, because closeEvent would otherwise refuse again. A
// reader must call setBusy(false) on every way out, or the window can no longer be closed.
void FrameExtractor::setBusy(bool busy)
{
    busy_ = busy;
    if (!busy && closeWanted_)
        close();
}

// Works out the layout in twips from the current size and converts at the end, so the margins of
// the design stay the same while the list grows in height and the tabs in both directions.
void FrameExtractor::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const double w = activex::pixelsToTwips(width());
    const double h = activex::pixelsToTwips(height());
    TB1_->setGeometry(0, 0, width(), px(kToolbarHeight));
    const double listHeight = h - kListHeightLess;
    lstFrames_->setGeometry(px(kListPlace.x()), px(kListPlace.y()), px(kListWidth), px(listHeight));
    const double tabWidth = w - kTabWidthLess;
    Tab1_->setGeometry(px(kTabPlace.x()), px(kTabPlace.y()), px(tabWidth), px(listHeight));
    // At the design size this is 6675 - 250 = 6425 twips wide, and 7125 less the derived class's
    // margin high. Preview and player share it.
    const QSize playerSize(px(tabWidth - kPlayerWidthLess), px(listHeight - traits_.playerMarginTwips));
    picPrev_->setGeometry(QRect(QPoint(px(kPageInset), px(kPageInset)), playerSize));
    // Still null if a resize comes before setPlayer.
    if (player_)
        player_->setGeometry(QRect(QPoint(px(kPageInset), px(kPageInset)), playerSize));
    cmdExit_->move(px(w - kExitFromRight), px(kExitTop));
    // The toolbar spans the whole width and is 855 twips high, so the exit button (60 to 795) and
    // the progress bar (180 to 675) lie over it and must be raised to be seen.
    cmdExit_->raise();
    Pbar_->raise();
}

void FrameExtractor::closeEvent(QCloseEvent* e)
{
    if (busy_) {
        // The reading loop holds this window; it closes once the loop has ended.
        closeWanted_ = true;
        e->ignore();
        return;
    }
    // Runs only for a close that goes ahead; one refused during reading has returned above.
    movalo::launcher::SetWindowStateNormal();
    QWidget::closeEvent(e);
}
