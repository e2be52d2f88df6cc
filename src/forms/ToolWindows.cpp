#include "forms/ToolWindows.h"

#include "rtl/Modules.h"

const TToolWindows& ToolWindows() {
    static const TToolWindows& module = ModuleInterface<TToolWindows>("tools");
    return module;
}
