// mvlaexpress, the GIF wizard; for now a plain window, the wizard pages come later.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("frmWizard"));
    window.setWindowTitle(QStringLiteral("Movalo Express"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
