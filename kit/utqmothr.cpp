#include "kit/utqmothr.h"
