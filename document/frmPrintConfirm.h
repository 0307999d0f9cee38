#pragma once
// "Print the animation?": the question the simple editor asks before it prints (section PrintConfDlg).
#include "help/ConfirmDialogs.h"

class frmPrintConfirm : public ConfirmDialog {
    Q_OBJECT
public:
    explicit frmPrintConfirm(QWidget* parent = nullptr);
    void LoadLanguage();
};
