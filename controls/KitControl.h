#pragma once
// The base every kit control builds on: the host's property cycle and the About box.
#include "platform/activex/Control.h"
#include "platform/activex/PropertyBag.h"
#include "platform/raster/OleColour.h"

namespace tavpim {

using activex::PropertyBag;
using raster::OleColour;

class KitControl : public activex::Control {
    Q_OBJECT
public:
    explicit KitControl(QWidget* parent = nullptr);

    // Shows the kit's About box modally; returns when the user has closed it.
    void ShowAbout();
};

// Shows a fresh About box modally without an owner, then destroys it, so the next call builds a new one.
void ShowAbout();

} // namespace tavpim
