/*
 * Lays out a file dialog so its detailed list has room for its columns. The calls build on each
 * other: askShowingEveryColumn opens the dialog through openShowingEveryColumn, which sets up the
 * list, then sizes and centres the window, before exec blocks for the answer.
 */
#include "platform/widgets/FileDialogSize.h"

#include "platform/widgets/ScreenPlacement.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace widgets {

namespace {
constexpr int kNameColumn = 0;
constexpr int kColumns = 4; // name, size, type, date
} // namespace

QSize fileDialogSize(const QRect& available, int besideWidth)
{
    const QSize wanted = kFileDialogSize + QSize(std::max(0, besideWidth), 0);
    // Without a known screen area there is nothing to limit the size to.
    if (available.isEmpty())
        return wanted;
    // A free area of 1000 x 600 allows 900 x 540, so the plain 860 x 560 becomes 860 x 540.
    return wanted.boundedTo(available.size() * 9 / 10);
}

void showEveryColumn(QFileDialog& dialog)
{
    // Must come before the search below: a native dialog has no tree view to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    // Otherwise the last column would also stretch and compete with the name column for the spare
    // width.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    for (int column = kNameColumn + 1; column < kColumns && column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void openShowingEveryColumn(QFileDialog& dialog, QWidget& window, int besideWidth)
{
    showEveryColumn(dialog);
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    window.resize(fileDialogSize(screen ? screen->availableGeometry() : QRect(), besideWidth));
    centreOnScreen(&window);
}

QString askShowingEveryColumn(QFileDialog& dialog)
{
    openShowingEveryColumn(dialog, dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace widgets
