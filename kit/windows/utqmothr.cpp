#include "kit/windows/utqmothr.h"
