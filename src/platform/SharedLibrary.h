// A library bound by name at run time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace morvalen {

class SharedLibrary {
public:
    SharedLibrary() = default;
    /// Loads exactly that file; no search path is used.
    explicit SharedLibrary(std::string_view path);

    /// "libName.so" for "Name" or "Name.dll".
    [[nodiscard]] static std::string fileNameOf(std::string_view name);

    [[nodiscard]] bool isLoaded() const { return handle_ != nullptr; }
    explicit operator bool() const { return isLoaded(); }
    /// Why loading failed.
    [[nodiscard]] const std::string& error() const { return error_; }

    /// Null when the library does not export the name.
    template <class Signature>
    [[nodiscard]] Signature* function(const char* name) const {
        return reinterpret_cast<Signature*>(symbol(name));
    }

private:
    [[nodiscard]] void* symbol(const char* name) const;

    std::shared_ptr<void> handle_;
    std::string error_;
};

}  // namespace morvalen
