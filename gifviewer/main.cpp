// Loopet, the GIF viewer; for now a plain window, the viewer comes later.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("frmViewer"));
    window.setWindowTitle(QStringLiteral("Loopet"));
    window.resize(480, 360);
    window.show();
    return app.exec();
}
