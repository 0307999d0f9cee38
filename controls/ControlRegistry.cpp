#include "controls/ControlRegistry.h"

#include "controls/KitControl.h"

#include <QMap>

namespace tavpim {

namespace {

// Built on first use, so registrations from any static initialiser find it ready.
QMap<QString, ControlFactory>& factories()
{
    static QMap<QString, ControlFactory> map;
    return map;
}

} // namespace

void registerControl(const QString& className, ControlFactory factory)
{
    factories().insert(kLibraryName + QLatin1Char('.') + className, std::move(factory));
}

KitControl* createControl(const QString& progId, QWidget* parent)
{
    const auto it = factories().constFind(progId);
    return it == factories().constEnd() ? nullptr : (*it)(parent);
}

} // namespace tavpim
