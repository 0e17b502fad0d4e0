// A name set read from the text the script hands over, its fault when the
// reader refuses it, and what the script shows of it, for the npm package and
// the page alike. The reader and its faults are the core's.

#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"
#include "web/LoadedSet.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <new>
#include <string>
#include <utility>
#include <variant>

namespace {

using namespace korvellin;

SetFault fault;
std::string faultMessage;

} // namespace

extern "C" {

// A set read from text (UTF-8, size bytes), or null with the fault told by
// korvellin_web_set_fault_*: fileName names the text in it. The script frees
// the set with korvellin_web_free_set.
EMSCRIPTEN_KEEPALIVE LoadedSet* korvellin_web_load_set(const char* text, std::uint32_t size,
                                                       const char* fileName,
                                                       std::uint32_t fileNameSize)
{
    auto read = parseNameSet({text, size}, {fileName, fileNameSize});
    if (auto* found = std::get_if<SetFault>(&read)) {
        fault = std::move(*found);
        faultMessage = fault.message();
        return nullptr;
    }
    fault = {};
    faultMessage.clear();
    return new (std::nothrow) LoadedSet(std::get<NameSet>(std::move(read)));
}

// The last fault: "FILE:LINE:COLUMN: what", its line and column (0 for a
// fault of the text as a whole), and what is wrong alone.
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_set_fault_message()
{
    return faultMessage.c_str();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t korvellin_web_set_fault_line()
{
    return fault.line;
}

EMSCRIPTEN_KEEPALIVE std::uint32_t korvellin_web_set_fault_column()
{
    return fault.column;
}

EMSCRIPTEN_KEEPALIVE const char* korvellin_web_set_fault_problem()
{
    return fault.problem.c_str();
}

EMSCRIPTEN_KEEPALIVE void korvellin_web_free_set(LoadedSet* loaded)
{
    delete loaded;
}

// What makes the set's entries, for the page's sheet (SheetBinding.cpp).
EMSCRIPTEN_KEEPALIVE const SetComposer* korvellin_web_set_composer(const LoadedSet* loaded)
{
    return loaded->composer.get();
}

EMSCRIPTEN_KEEPALIVE const char* korvellin_web_set_name(const LoadedSet* loaded)
{
    return loaded->set.name.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* korvellin_web_set_description(const LoadedSet* loaded)
{
    return loaded->set.description.c_str();
}

EMSCRIPTEN_KEEPALIVE bool korvellin_web_set_gendered(const LoadedSet* loaded)
{
    return loaded->set.gendered;
}

EMSCRIPTEN_KEEPALIVE bool korvellin_web_set_has_secret_names(const LoadedSet* loaded)
{
    return loaded->set.secretName.has_value();
}

} // extern "C"
