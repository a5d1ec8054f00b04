// A fixture with a login to an empty library root, and the steps that the tests have in common.
#pragma once

#include <gmock/gmock.h>

#include <span>

#include "modellang/api/Formix.h"
#include "support/World.h"

namespace morvalen::test {

inline constexpr const char* doNothing = "par(); begin end;";

/// The message id of a record, or 0 when it reports success.
inline int idOf(const FXError& error) {
    return error._iKindOfError == FX_NO_ERROR ? 0 : error._iMessageId;
}

/// A function without parameters that returns an integer.
inline std::string returning(const std::string& expression) {
    return "par() : integer; begin return " + expression + "; end;";
}

inline FXParValue valueOf(FXVarType type, void* data = nullptr) {
    FXParValue value{};
    value._iType = type;
    value._lpData = data;
    return value;
}

/// Consecutive valid dates.
std::vector<std::uint32_t> days(int count);

class LoggedIn : public testing::Test {
protected:
    LoggedIn();
    ~LoggedIn() override { FXLogout(); }

    /// Logs in anew, so that only what is on disk remains. Creates the root and leaves it as it is.
    void login(const std::string& root = "models", int language = FX_LANGUAGE_ENGLISH,
               FXDataCallback callback = nullptr);

    /// The message id of the last call that was given `error`.
    [[nodiscard]] int id() const { return idOf(error); }

    /// Saves a function, creating it and its library if need be, and keeps no use of it.
    void store(const std::string& name, const std::string& source, const char* help = nullptr,
               const char* library = "Lib");
    int get(const char* name, const char* library = "Lib") { return FXGetFun(library, name, &error); }
    /// Gets and compiles a function that must be free of errors.
    int compiled(const char* name, const char* library = "Lib");

    std::string sourceOf(const char* name, const char* library = "Lib");
    std::string helpOf(const char* name, const char* library = "Lib");
    std::vector<std::string> libraries();
    std::vector<std::string> functions(const char* library = "Lib");

    /// Runs over `times`, and returns the message id.
    int execute(int handle, std::span<FXParValue> values);
    /// The result of a function made by `returning`.
    int resultOf(int handle);

    World world{Defaults::None};
    FXError error{};
    std::vector<std::uint32_t> times = days(3);
    FXGraphic* graphics = nullptr;
    std::int32_t graphicCount = 0;
};

}  // namespace morvalen::test
