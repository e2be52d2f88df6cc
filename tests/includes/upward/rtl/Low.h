#pragma once
#include "forms/High.h"
