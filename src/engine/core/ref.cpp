/*
 * Makes readable type names and builds the message for following a dead Ref.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; it returns null on failure.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

DeadReference::DeadReference(const std::type_info& pointerType)
    : std::logic_error("Followed an empty or destroyed reference to " + TypeName(pointerType)) {}
