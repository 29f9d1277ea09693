#include "kit/windows/utqsize.h"
