#include "core/AppState.h"

namespace movalo {

AppState State;

}  // namespace movalo
