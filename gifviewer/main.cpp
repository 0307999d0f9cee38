// Loopet, the GIF viewer.
#include "gifwizard/frmPreview.h"

#include <QApplication>

// Shows one preview window in its Viewer variant and runs Qt's event loop.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    smallprogs::frmPreview window(smallprogs::frmPreview::Variant::Viewer);
    window.show();
    return app.exec();
}
