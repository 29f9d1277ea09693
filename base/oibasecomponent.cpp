// The root of the kit's non-visual components.
#include "base/oibasecomponent.h"

TOIBaseComponent::TOIBaseComponent()
    : Author("No details"), Date("No details"), Version("No details"), Description{"No description"} {}
