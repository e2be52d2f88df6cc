#include "desktop/First.h"

#include "desktop/Second.h"
