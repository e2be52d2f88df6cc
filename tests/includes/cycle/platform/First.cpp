#include "platform/First.h"

#include "platform/Second.h"
