/*
 * Asks for the "svg" module's table once, then reuses it.
 */
#include "appearance/SvgModule.h"

#include "rtl/Modules.h"

const TSvgModule& SvgModule() {
    static const TSvgModule& module = ModuleInterface<TSvgModule>("svg");
    return module;
}
