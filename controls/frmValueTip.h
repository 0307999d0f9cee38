#pragma once
// The small borderless window that shows a picture slider's value beside its thumb while it is dragged.
#include "platform/activex/Control.h"

#include <QWidget>

class QLabel;

namespace tavpim {

class frmValueTip : public activex::GuardedWidget {
    Q_OBJECT
public:
    // The one shared instance, created on first use.
    static frmValueTip* instance();
    // The shared instance if it is loaded, else nullptr.
    static frmValueTip* loaded();
    // Closes and destroys the shared instance.
    static void unload();

    QLabel* lblTip() const { return lblTip_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    frmValueTip();
    QLabel* lblTip_;
};

} // namespace tavpim
