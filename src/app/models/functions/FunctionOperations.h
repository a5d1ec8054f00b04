// The application's operations on the functions and libraries of the model language. With
// `Feedback::Messages` a failure shows the language's own text.
#pragma once

#include <optional>
#include <string>

#include "app/models/PresentationHost.h"
#include "modellang/api/FXTypes.h"

namespace morvalen {

class ParameterBlock;

/// True when the record holds no error.
bool reportModelError(const FXError& error, Feedback feedback);

/// One use of a function, given back when the object goes.
class FunctionUse {
public:
    /// Takes over a handle, which may be `FX_NO_FUNCTION`.
    explicit FunctionUse(int handle) : handle_(handle) {}
    FunctionUse(const std::string& library, const std::string& function,
                Feedback feedback = Feedback::Silent);
    FunctionUse(const FunctionUse&) = delete;
    FunctionUse& operator=(const FunctionUse&) = delete;
    ~FunctionUse();

    explicit operator bool() const { return handle_ != FX_NO_FUNCTION; }
    [[nodiscard]] int handle() const { return handle_; }
    /// Leaves the use to the caller.
    [[nodiscard]] int release();

private:
    int handle_ = FX_NO_FUNCTION;
};

// Libraries and functions

bool createFunctionLibrary(const std::string& name, Feedback feedback);
bool renameFunctionLibrary(const std::string& oldName, const std::string& newName, Feedback feedback);
bool deleteFunctionLibrary(const std::string& name, Feedback feedback);
[[nodiscard]] int countFunctionLibraries(Feedback feedback);

/// With `fromTemplate` the source is fntemplt.txt of the data folder, or else an empty skeleton.
bool createModelFunction(const std::string& library, const std::string& function, bool fromTemplate,
                         Feedback feedback);
bool deleteModelFunction(const std::string& library, const std::string& function, Feedback feedback);

// Texts

enum class FunctionTextKind { Source, Help };

struct FunctionText {
    /// When a source cannot be shown, the function's signature stands in for it.
    std::string text = {};
    bool loaded = false;
    bool secret = false;
};

bool saveFunctionText(int handle, const std::string& text, FunctionTextKind kind, Feedback feedback);
[[nodiscard]] FunctionText loadFunctionText(int handle, FunctionTextKind kind, Feedback feedback);
[[nodiscard]] FunctionText loadFunctionTextByName(const std::string& library, const std::string& function,
                                                  FunctionTextKind kind);

/// One line for each parameter. For a function that does not compile it is false, and the text says so.
bool buildFunctionSignature(int handle, std::string& signature, Feedback feedback);
bool functionSignatureByName(const std::string& library, const std::string& function, std::string& signature);

// Compiling

/// What a compilation does with the list of compile errors that the user sees.
enum class ErrorListing { Leave, Replace, Append };

/// Replaces the source first, if one is given. After a success the open windows compute again.
bool compileModelFunction(int handle, const std::optional<std::string>& source, ErrorListing listing,
                          Feedback feedback);
bool compileFunctionByName(const std::string& library, const std::string& function, bool append,
                           Feedback feedback);

enum class FunctionBinding { Bound, NotModelLanguage, NoFunction, DoesNotCompile };

/// Prepares the specification of a chart or table for building its operators: compiles its function if need
/// be, and writes the handle into it. After `Bound` the caller owns `handle` (see `FunctionUse`); after the
/// last two the context's `chartErrorText` tells why.
FunctionBinding bindModelFunction(ParameterBlock& spec, int& handle);

}  // namespace morvalen
