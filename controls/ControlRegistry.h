#pragma once
// Creation of kit controls by their programmatic identifier "prjTavloPimora.<Control>".
#include <QString>

#include <functional>

class QWidget;

namespace tavpim {

class KitControl;

inline const QString kLibraryName = QStringLiteral("prjTavloPimora");

using ControlFactory = std::function<KitControl*(QWidget* parent)>;

// Adds a control class under its class name; a later registration of the same name replaces the earlier one.
void registerControl(const QString& className, ControlFactory factory);

// A new instance for "prjTavloPimora.<Control>", or nullptr for an unknown identifier.
KitControl* createControl(const QString& progId, QWidget* parent = nullptr);

} // namespace tavpim

// Registers a kit control class with the factory when the library loads; place once in the control's source file.
#define TAVPIM_REGISTER_CONTROL(ClassName)                                                                         \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool registered##ClassName = [] {                                                                  \
        ::tavpim::registerControl(QStringLiteral(#ClassName),                                                      \
                                  [](QWidget* parent) -> ::tavpim::KitControl* { return new ClassName(parent); }); \
        return true;                                                                                               \
    }();                                                                                                           \
    }
