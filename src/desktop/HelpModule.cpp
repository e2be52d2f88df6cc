#include "desktop/HelpModule.h"

#include "rtl/Modules.h"

const THelpModule& HelpModule() {
    static const THelpModule& module = ModuleInterface<THelpModule>("help");
    return module;
}
