/*
 * Wraps the handle-based calls of the model language, which report through an FXError record, in
 * functions that answer a bool and can show the error. FunctionUse holds a handle for as long as
 * it is needed. The functions that take names open such a use and pass its handle to those that
 * take handles. Reading a signature or binding a chart first compiles the function if it is not
 * compiled yet.
 */
#include "app/models/functions/FunctionOperations.h"

#include <utility>
#include <vector>

#include "app/host/AppContext.h"
#include "app/indicators/operators/Specification.h"
#include "app/models/PresentationTexts.h"
#include "app/models/presentation/XPresentation.h"
#include "base/DirectoryPath.h"
#include "modellang/api/Formix.h"
#include "modellang/api/Messages.h"
#include "platform/File.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

using modellang::Message;

// Both the length of the record array and the limit given to FXCompileFun, which must agree.
constexpr int mostCompileErrors = 30;
constexpr const char* lineEnd = "\r\n";

/// Makes a call whose last argument is the error record.
template <class Call, class... Arguments>
bool attempt(Feedback feedback, Call call, Arguments... arguments) {
    // Success is judged by this record alone; what the call itself returns is dropped.
    FXError error{};
    call(arguments..., &error);
    return reportModelError(error, feedback);
}

bool ensureCompiled(int handle, Feedback feedback) {
    FXError status{};
    FXGetFunStatus(handle, &status);
    const auto listing = feedback == Feedback::Messages ? ErrorListing::Replace : ErrorListing::Leave;
    // Only the status NotCompiled leads to a compilation; with any other the function is taken as
    // it is. A silent call leaves the user's error list alone.
    return !reports(status, Message::NotCompiled) || compileModelFunction(handle, {}, listing, feedback);
}

std::string templateSource() {
    const std::string own = files::read(directoryPath(DirectoryKind::Data) + "fntemplt.txt").value_or("");
    // A missing file and an empty one both give the skeleton.
    if (own.empty())
        return "par();\r\n\r\nvar\r\n\r\nbegin\r\n\r\nend;\r\n";
    // Joined anew so that each line, the last included, ends with lineEnd whatever the file used.
    std::string source;
    for (const std::string_view line : splitLines(own))
        source.append(line).append(lineEnd);
    return source;
}

// Needs at least one parameter, since it reads the front; buildFunctionSignature sees to that. A
// result, if there is one, comes first in the list and is moved behind the closing bracket.
std::string formatSignature(const std::string& name, std::span<const FunctionParameter> parameters) {
    std::string result;
    if (parameters.front().kind == FX_PAR_RESULT) {
        result = ": " + variableTypeText(parameters.front().type);
        parameters = parameters.subspan(1);
    }
    std::string signature = name + '(';
    for (const FunctionParameter& parameter : parameters) {
        // Compares addresses to find the first parameter, which is the second record when a result
        // was cut off. For a function named Avg the later lines are indented by 3 + 1 = 4 spaces,
        // under the first parameter.
        if (&parameter != &parameters.front())
            signature.append(";").append(lineEnd).append(name.size() + 1, ' ');
        signature += parameter.kind == FX_PAR_VAR ? "out " : "";
        signature += parameter.name + ": " + variableTypeText(parameter.type);
    }
    return signature + ')' + result + ';' + lineEnd;
}

}  // namespace

bool reportModelError(const FXError& error, Feedback feedback) {
    return error._iKindOfError == FX_NO_ERROR || refuse(feedback, error._szText);
}

// After a failure the object holds no function, so callers must test it before using the handle.
FunctionUse::FunctionUse(const std::string& library, const std::string& function, Feedback feedback) {
    FXError error{};
    handle_ = FXGetFun(library.c_str(), function.c_str(), &error);
    if (handle_ == FX_NO_FUNCTION)
        reportModelError(error, feedback);
}

FunctionUse::~FunctionUse() {
    // Nobody is told of an error here, as no record is passed.
    if (*this)
        FXReleaseFun(handle_, nullptr);
}

int FunctionUse::release() {
    // Emptying the handle keeps the destructor from giving back what the caller now owns.
    return std::exchange(handle_, FX_NO_FUNCTION);
}

// Libraries and functions

bool createFunctionLibrary(const std::string& name, Feedback feedback) {
    return attempt(feedback, FXNewLib, name.c_str());
}

bool renameFunctionLibrary(const std::string& oldName, const std::string& newName, Feedback feedback) {
    return attempt(feedback, FXSetLibName, oldName.c_str(), newName.c_str());
}

bool deleteFunctionLibrary(const std::string& name, Feedback feedback) {
    return attempt(feedback, FXDeleteLib, name.c_str());
}

int countFunctionLibraries(Feedback feedback) {
    FXError error{};
    const int count = FXGetNumberOfLibs(&error);
    // Zero can mean a failure as well as no libraries.
    return reportModelError(error, feedback) ? count : 0;
}

bool createModelFunction(const std::string& library, const std::string& function, bool fromTemplate,
                         Feedback feedback) {
    {
        FXError error{};
        // The inner block ends this use before the function is deleted below.
        const FunctionUse created(FXNewFun(library.c_str(), function.c_str(), &error));
        reportModelError(error, feedback);
        if (!created)
            return false;
        // The temporary source text lives until the whole call has returned, so its pointer stays
        // valid.
        if (attempt(feedback, FXSaveFun, created.handle(), fromTemplate ? templateSource().c_str() : nullptr))
            return true;
    }
    // A function whose first text could not be saved is removed again. This is silent, so that the
    // user sees only the error from saving.
    deleteModelFunction(library, function, Feedback::Silent);
    return false;
}

bool deleteModelFunction(const std::string& library, const std::string& function, Feedback feedback) {
    return attempt(feedback, FXDeleteFun, library.c_str(), function.c_str());
}

// Texts

bool saveFunctionText(int handle, const std::string& text, FunctionTextKind kind, Feedback feedback) {
    return attempt(feedback, kind == FunctionTextKind::Help ? FXSaveHelpText : FXSaveFun, handle,
                   text.c_str());
}

FunctionText loadFunctionText(int handle, FunctionTextKind kind, Feedback feedback) {
    const bool isHelp = kind == FunctionTextKind::Help;
    FXError error{};
    const int size = (isHelp ? FXGetSizeOfHelpText : FXGetSizeOfSourceCode)(handle, &error);
    // These two errors are not reported. The caller gets the signature with loaded still false,
    // and can so tell it from real source.
    if (!isHelp && (reports(error, Message::SourceIsSecret) || reports(error, Message::NoSource))) {
        FunctionText substitute{.secret = reports(error, Message::SourceIsSecret)};
        buildFunctionSignature(handle, substitute.text, feedback);
        return substitute;
    }
    if (!reportModelError(error, feedback))
        return {};

    // One more than the size, for the closing zero up to which the text is read.
    std::vector<char> buffer(size + 1);
    if (!attempt(feedback, isHelp ? FXLoadHelpText : FXGetSourceCodeOfFun, handle, buffer.data()))
        return {};
    return {.text = buffer.data(), .loaded = true};
}

FunctionText loadFunctionTextByName(const std::string& library, const std::string& function,
                                    FunctionTextKind kind) {
    const FunctionUse use(library, function);
    return use ? loadFunctionText(use.handle(), kind, Feedback::Silent) : FunctionText();
}

bool buildFunctionSignature(int handle, std::string& signature, Feedback feedback) {
    char name[FX_NAME_BUFFER_LENGTH] = {};
    if (!attempt(feedback, FXGetFunName, handle, name))
        return false;
    // Must precede the reading of parameters. This is the one failure that also changes the
    // signature, and loadFunctionText shows that text because it ignores the result.
    if (!ensureCompiled(handle, feedback)) {
        signature = text(Text::CompilationFailed);
        return false;
    }
    FXError error{};
    std::vector<FunctionParameter> parameters;
    readFunctionParameters(handle, parameters, error);
    if (!reportModelError(error, feedback) || parameters.empty())
        return false;
    signature = formatSignature(name, parameters);
    return true;
}

bool functionSignatureByName(const std::string& library, const std::string& function,
                             std::string& signature) {
    const FunctionUse use(library, function);
    return use && buildFunctionSignature(use.handle(), signature, Feedback::Silent);
}

// Compiling

bool compileModelFunction(int handle, const std::optional<std::string>& source, ErrorListing listing,
                          Feedback feedback) {
    std::vector<FXError> errors(mostCompileErrors);
    // Without a source a null pointer is passed. The array is then cut to the number of errors
    // answered, so empty means success.
    errors.resize(FXCompileFun(handle, source ? source->c_str() : nullptr, errors.data(), mostCompileErrors));
    // The first record decides: compile errors go to the list, while another error is shown as a
    // single message below.
    if (!errors.empty() && errors.front()._iKindOfError == FX_COMPILE_ERROR) {
        if (listing != ErrorListing::Leave)
            presentationHost().showCompileErrors(errors, listing == ErrorListing::Append);
        return false;
    }
    if (!errors.empty() && feedback == Feedback::Messages)
        return refuse(feedback, errors.front()._szText);

    if (AppContext* context = AppContext::running()) {
        // Append skips this, so the errors of functions compiled earlier stay in the list.
        if (listing == ErrorListing::Replace)
            context->frame().clearCompileErrors(false);
        if (errors.empty())
            context->frame().broadcastChange(ChangeKind::Function, handle);
    }
    return errors.empty();
}

bool compileFunctionByName(const std::string& library, const std::string& function, bool append,
                           Feedback feedback) {
    const FunctionUse use(library, function, feedback);
    const auto listing = append ? ErrorListing::Append : ErrorListing::Replace;
    return use && compileModelFunction(use.handle(), {}, listing, feedback);
}

FunctionBinding bindModelFunction(ParameterBlock& spec, int& handle) {
    if (spec.intOr("NewModLang") == 0)
        return FunctionBinding::NotModelLanguage;
    std::string function;
    std::string library;
    // getText answers 0 when it succeeds.
    if (spec.getText("FuncName0", function) != 0 || spec.getText("LibName0", library) != 0)
        return FunctionBinding::NoFunction;

    FXError error{};
    // Owned from here on, so the return after a failed compilation gives the handle back.
    FunctionUse use(FXGetFun(library.c_str(), function.c_str(), &error));
    if (!use) {
        appContext().chartErrorText = error._szText;
        return FunctionBinding::NoFunction;
    }
    if (!ensureCompiled(use.handle(), Feedback::Messages)) {
        // The compilation ran with messages on, and this marks the error as one the user has seen.
        appContext().chartErrorText = errorAlreadyShown;
        return FunctionBinding::DoesNotCompile;
    }
    // Ownership passes to the caller only at this point; with any other result handle keeps its
    // old value.
    handle = use.release();
    spec.setIntByTag(specTag::functionHandle, handle);
    return FunctionBinding::Bound;
}

}  // namespace morvalen
