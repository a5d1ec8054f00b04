// The exported calls: they check what a caller passes and hand it to the catalogue.

#include "builtins/Kalfun.h"

#include <cstdio>

#include "builtins/Functions.h"

// Resolves a function by id or name and either reports its header or runs it. Lookups end in
// copyHeader, and calls end in dispatch, which checks them before touching any argument or result.
// The by-name forms first turn the name into an id and then follow the by-id path. Apart from each
// thread's cursor in MODFNextFunction, no state is kept between calls. The asserted size is 24 + 4
// + 4 + 48 + 4 + 24 = 108 bytes, so the struct has no padding.
static_assert(sizeof(FunctionHeader) == 108);

namespace morvalen {
namespace {

using builtins::Function;
using builtins::Status;

constexpr int noFunction = -1;

// A null `out` is allowed and turns the lookup into a plain id query, which idOf relies on.
int copyHeader(const Function* function, FunctionHeader* out) {
    if (!function)
        return noFunction;
    if (out)
        *out = function->header;
    return function->header.id;
}

int idOf(const char* name) {
    return MODFGetFunctionByName(name, nullptr);
}

Status dispatch(const Function* function, int& start, int end, void** args, int numArgs, void** results,
                int numResults, int* usage) {
    // Must come first, since the later checks read the header.
    if (!function)
        return Status::UnknownFunction;
    if (numArgs != function->header.numPars)
        return Status::WrongArgumentCount;
    if (numResults != function->header.numRets)
        return Status::WrongResultCount;
    // Both ends are inclusive: 0..0 is one element, while 5..4 is refused.
    if (start < 0 || end < start)
        return Status::BadWindow;
    // Only a real run reads `results`, so a usage query may pass null for it. `start` is a
    // reference, so a move made by the function reaches the caller.
    if (!usage)
        return function->run(start, end, args, results[0]);
    *usage = function->lookBack(args);
    return Status::Ok;
}

}  // namespace

int GetFunction(int id, FunctionHeader& out) {
    return copyHeader(builtins::findFunction(id), &out);
}

int GetFunction(const char* name, FunctionHeader& out) {
    return MODFGetFunctionByName(name, &out);
}

int ExecuteFunction(int id, int& start, int& end, void** args, int numArgs, void** results, int numResults,
                    int* usage) {
    return static_cast<int>(
        dispatch(builtins::findFunction(id), start, end, args, numArgs, results, numResults, usage));
}

int ExecuteFunction(const char* name, int& start, int& end, void** args, int numArgs, void** results,
                    int numResults) {
    return ExecuteFunction(idOf(name), start, end, args, numArgs, results, numResults, nullptr);
}

char* ErrorString(int errorId, char* buffer, int bufferSize) {
    std::snprintf(buffer, bufferSize > 0 ? bufferSize : MODF_ERROR_TEXT_SIZE, "%d", errorId);
    return buffer;
}

}  // namespace morvalen

using namespace morvalen;

int MODFGetFunctionByHandle(unsigned id, FunctionHeader* out) {
    // A handle above the int range wraps to a negative id: 4294967295 becomes -1.
    return copyHeader(builtins::findFunction(static_cast<int>(id)), out);
}

int MODFGetFunctionByName(const char* name, FunctionHeader* out) {
    return copyHeader(name ? builtins::findFunction(name) : nullptr, out);
}

int MODFNextFunction(FunctionHeader* out, int restart) {
    thread_local std::size_t cursor = 0;
    if (restart)
        cursor = 0;
    const auto functions = builtins::functionsByName();
    // The cursor stops at the end of the list, so further calls keep returning -1 until `restart`
    // is set.
    while (cursor < functions.size() && functions[cursor]->isOperator())
        ++cursor;
    return cursor < functions.size() ? copyHeader(functions[cursor++], out) : noFunction;
}

int MODFExecuteFunctionByHandle(int id, int* start, int* end, void** args, int numArgs, void** results,
                                int numResults, int* usage) {
    // `start` and `end` are dereferenced before any check, so both must be valid even for a usage
    // query.
    return ExecuteFunction(id, *start, *end, args, numArgs, results, numResults, usage);
}

int MODFExecuteFunctionByName(const char* name, int* start, int* end, void** args, int numArgs,
                              void** results, int numResults) {
    return ExecuteFunction(name, *start, *end, args, numArgs, results, numResults);
}

int MODFGetUsageByHandle(int id, void** args, int numArgs, int* usage) {
    int start = 0;
    int end = 1;
    int unwanted = 0;
    return ExecuteFunction(id, start, end, args, numArgs, nullptr, 1, usage ? usage : &unwanted);
}

int MODFGetUsageByName(const char* name, void** args, int numArgs, int* usage) {
    return MODFGetUsageByHandle(idOf(name), args, numArgs, usage);
}

char* MODFErrorString(int errorId, char* buffer) {
    return ErrorString(errorId, buffer, MODF_ERROR_TEXT_SIZE);
}

const char* MODFVersionInfo(int* count) {
    if (count)
        *count = MODF_FUNCTION_COUNT;
    return "Not available";
}

int GetDllLanguage() {
    return 0;
}
