#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen {

SharedLibrary::SharedLibrary(std::string_view path) {
    // The code stays mapped after the last release: Qt and exit handlers may still point into it.
    if (void* handle = dlopen(path::toNative(path::absolute(path)).c_str(), RTLD_LAZY | RTLD_NODELETE))
        handle_.reset(handle, dlclose);
    else
        error_ = path::fromNative(viewOf(dlerror()));
}

std::string SharedLibrary::fileNameOf(std::string_view name) {
    return "lib" + std::string(path::stem(name)) + ".so";
}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

}  // namespace morvalen
