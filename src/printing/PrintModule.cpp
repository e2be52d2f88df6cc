#include "printing/PrintModule.h"

#include "rtl/Modules.h"

const TPrintModule& PrintModule() {
    static const TPrintModule& module = ModuleInterface<TPrintModule>("print");
    return module;
}
