#pragma once
// Modules: the code that needs a heavy library start-up has no use for (printing,
// SVG, the ephemeris, the chart store) is built as a shared library of its own that
// the program loads when it is first used, so that the program itself links
// neither that code nor the library.
//
// Module "name" is the file liborvanel-name.so. It is taken where it is already
// loaded (the tests link the modules directly), else from beside the program (a
// build folder), else from the package's private library folder. Its entry is the
// C function OrvanelModule_name, which returns the module's interface: a table of
// functions declared in a header of the room that uses it, with the accessor that
// loads it once (see printing/PrintModule.h for the pattern).

#include "rtl/Errors.h"

#include <string>

// A module that cannot be loaded, or has no entry; the message says why.
class EModuleError : public Exception {
public:
    using Exception::Exception;
};

// The module's entry, loading the module the first time. Throws EModuleError.
void* ModuleEntry(const std::string& name);

// The interface a module's entry returns; loaded at the first call, kept for good.
template <class TInterface> const TInterface& ModuleInterface(const std::string& name) {
    using TEntry = const TInterface* (*)();
    return *reinterpret_cast<TEntry>(ModuleEntry(name))();
}
