#include "rtl/Modules.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>
#include <vector>

#ifndef ORVANEL_MODULE_FOLDER
// The package's module folder, from the program's own folder.
#define ORVANEL_MODULE_FOLDER "../lib/zodiacal-orvanel/modules"
#endif

namespace {

std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return ".";
    }
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

void* LoadModule(const std::string& file) {
    if (void* loaded = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
        return loaded;
    }
    const std::string folder = ProgramFolder();
    std::string reasons;
    for (const std::string& place :
         {folder + "/" + file, folder + "/" + ORVANEL_MODULE_FOLDER + "/" + file}) {
        if (access(place.c_str(), F_OK) != 0) {
            continue;
        }
        if (void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return module;
        }
        reasons += std::string(": ") + dlerror();
    }
    throw EModuleError("The program's module " + file + " cannot be loaded" +
                       (reasons.empty() ? ": it is not installed" : reasons));
}

} // namespace

void* ModuleEntry(const std::string& name) {
    const std::string file = "liborvanel-" + name + ".so";
    void* module = LoadModule(file);
    const std::string entry = "OrvanelModule_" + name;
    void* function = dlsym(module, entry.c_str());
    if (function == nullptr) {
        throw EModuleError("The program's module " + file + " has no entry " + entry);
    }
    return function;
}
