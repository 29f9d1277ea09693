#include "kit/utqsize.h"
