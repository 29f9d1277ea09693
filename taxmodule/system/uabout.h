// The tax module's about box: the kit's, in its tax module layout, from the window registry.
#pragma once

#include "kit/dialogs/uabout.h"

// The about box into the window registry, with the program's firm name, version and contacts.
void RegisterOmProgrammet();
