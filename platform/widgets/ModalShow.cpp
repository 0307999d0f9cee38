/*
 * Blocks the caller in a local event loop that ends when the window is destroyed, which closing it
 * brings about.
 */
#include "platform/widgets/ModalShow.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace widgets {

void showModal(QWidget* window)
{
    if (!window)
        return;
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // If showing already destroyed the window, its quit came before the loop ran and nothing would
    // end the loop.
    if (guard)
        loop.exec(QEventLoop::DialogExec);
}

} // namespace widgets
