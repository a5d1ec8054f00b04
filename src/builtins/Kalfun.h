/* The C interface of the standard function library: looking a function up and calling it.
 *
 * A call passes one pointer per parameter and one per result. A pointer addresses the value of an integer,
 * real or time, element 0 of a vector, or the first character of a string. Every vector has at least
 * end + 1 elements, and a result must not overlap an argument. Any number of threads may call at once. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/** The type codes of parameters and results. */
enum {
    PT_INTEGER = 1, /**< 32-bit signed integer */
    PT_REAL = 2,    /**< 32-bit float */
    PT_BOOLVEC = 3, /**< one byte per element; non-zero is true */
    PT_REALVEC = 4,
    PT_INTVEC = 5,
    PT_TIME = 6, /**< one 32-bit time word */
    PT_TIMEVEC = 7,
    PT_STRING = 8, /**< zero-terminated, Windows-1252 */
    PT_VAR = 8     /**< added to a code: a reference parameter that the function writes */
};

enum {
    MODF_FUNCTION_COUNT = 131,
    MODF_MAX_PARAMETERS = 12,
    MODF_MAX_RESULTS = 6,
    MODF_STRING_RESULT_SIZE = 44, /**< bytes that the caller provides for a string result */
    MODF_ERROR_TEXT_SIZE = 256    /**< bytes that the caller provides for an error text */
};

/** Describes one function. The layout, 108 bytes, is fixed. */
typedef struct FunctionHeader {
    char name[24];
    int id; /**< also called the function's handle */
    int numPars;
    int parTypes[MODF_MAX_PARAMETERS];
    int numRets;
    int retTypes[MODF_MAX_RESULTS];
} FunctionHeader;

/** Copy a function's header and return its id, or return -1 and leave `out` alone. Case is ignored. */
int MODFGetFunctionByHandle(unsigned id, FunctionHeader* out);
int MODFGetFunctionByName(const char* name, FunctionHeader* out);

/** Lists the functions in name order, without those that stand for operators; -1 after the last one.
 *  Each thread has its own position in the list. */
int MODFNextFunction(FunctionHeader* out, int restart);

/** Runs a function over the indices *start..*end and returns 0 or an error code (builtins/Status.h).
 *  Many functions move *start to their first defined result. With a `usage` pointer nothing is computed,
 *  and *usage is set as by MODFGetUsageByHandle. */
int MODFExecuteFunctionByHandle(int id, int* start, int* end, void** args, int numArgs, void** results,
                                int numResults, int* usage);
int MODFExecuteFunctionByName(const char* name, int* start, int* end, void** args, int numArgs,
                              void** results, int numResults);

/** Tells how many leading elements a function consumes; the undefined integer if that depends on the data. */
int MODFGetUsageByHandle(int id, void** args, int numArgs, int* usage);
int MODFGetUsageByName(const char* name, void** args, int numArgs, int* usage);

/** Writes the text of an error code, which is its decimal number, and returns `buffer`. */
char* MODFErrorString(int errorId, char* buffer);

/** Sets *count to the number of functions and returns the library's version text. */
const char* MODFVersionInfo(int* count);

int GetDllLanguage(void);

#ifdef __cplusplus
}
#endif
