#pragma once
// The about box: the program's name and version; it only closes itself.
#include <QWidget>

class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};
