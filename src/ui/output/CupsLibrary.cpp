#include "ui/output/CupsLibrary.h"

#include <dlfcn.h>

namespace korvellin::ui {

namespace {

// The library of the interface cups/cups.h declares.
constexpr const char* cupsSoname = "libcups.so.2";

template <typename Function> bool find(void* library, const char* name, Function*& function)
{
    void* symbol = ::dlsym(library, name);
    function = reinterpret_cast<Function*>(symbol);
    return symbol != nullptr;
}

} // namespace

const CupsLibrary& CupsLibrary::process()
{
    static const CupsLibrary library;
    return library;
}

CupsLibrary::CupsLibrary()
{
    // Never closed: libcups keeps state per thread and at exit.
    void* library = ::dlopen(cupsSoname, RTLD_LAZY | RTLD_LOCAL);
    bool found = library != nullptr;
#define KORVELLIN_CUPS_FIND(name) found = found && find(library, #name, functions_.name);
    KORVELLIN_CUPS_FUNCTIONS(KORVELLIN_CUPS_FIND)
#undef KORVELLIN_CUPS_FIND
    loaded_ = found;
    if (!found)
        failure_ = QString::fromLocal8Bit(::dlerror());
}

} // namespace korvellin::ui
