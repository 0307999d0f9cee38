// mvlaexpress, the GIF wizard.
#include "gifwizard/frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Declared after app, the window is destroyed first, as Qt requires.
    smallprogs::frmMain window;
    window.show();
    return app.exec();
}
