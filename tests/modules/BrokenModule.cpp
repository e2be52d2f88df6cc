// A module as a faulty build leaves it: its entry needs a function that no library
// defines, so the loader refuses the whole file.

extern "C" int OrvanelFunctionNobodyDefines();

extern "C" __attribute__((visibility("default"))) const void* OrvanelModule_broken() {
    static const int entry = OrvanelFunctionNobodyDefines();
    return &entry;
}
