// The library's messages: their ids, their texts, and how they fill an error record.
#pragma once

#include "modellang/api/FXTypes.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace morvalen::modellang {

/// The values of `FXError::_iMessageId`. A comment names the argument that the text takes.
enum class Message : std::int32_t {
    // Run-time errors. Those of standard functions take the function's qualified name.
    StdIndexOutOfRange = 100,
    StdBadArgument = 101,
    CodeTooLong = 102,      // the limit
    IndexOutOfRange = 103,  // the index
    ExitOutsideLoop = 104,
    DataWrongTargetType = 105,  // a type name
    DataUnknownKind = 106,
    DataUnknownItem = 107,
    DataUnknownField = 108,
    DataNotAvailable = 109,
    DataNoProvider = 110,
    DataNotForIntraday = 111,
    Terminated = 111,  // with the kind FX_TERMINATED, whose text is the function's own
    DataNoKeyFigure = 112,
    DataTwoKeyFigures = 113,
    DataBadReportKind = 114,
    DataBadReportPeriod = 115,
    DataBadValueSelector = 116,
    DataUnknownKeyFigureName = 117,    // the name
    DataUnknownKeyFigureNumber = 118,  // the number
    StdOutOfMemory = 119,
    BridgeBadKind = 120,
    BridgeUnknownName = 121,
    BridgeCannotCreateInput = 122,
    BridgeCannotWriteInput = 123,
    BridgeOutputMismatch = 124,
    BridgeCannotOpenOutput = 125,
    BridgeOutputEmpty = 126,
    BridgeNoSession = 127,
    BridgeNoHypothesis = 128,
    BridgeNoResults = 129,
    BridgeSeriesNotDelivered = 130,
    BridgeBadData = 131,
    BridgeInterrupted = 132,
    BridgeCannotRun = 133,
    UnknownGraphicKind = 134,  // the kinds
    TooManyGraphics = 135,     // the limit
    DataTargetTooSmall = 136,
    DataNoOptions = 137,  // the item
    StdFailed = 138,      // any status without a message of its own
    CallsTooDeep = 139,   // the limit
    OutOfMemory = 140,
    Stopped = 141,

    // Compile errors
    TypeNotAllowed = 300,  // a type name
    UnknownType = 301,     // the name
    UnexpectedReturnValue = 302,
    AlreadyDeclared = 303,  // the name
    UnknownVariable = 304,  // the name
    IntegerTooLarge = 305,  // the limit
    UnexpectedToken = 306,  // the token
    NameTooLong = 307,
    TooManyArguments = 308,   // the callee
    TooFewArguments = 309,    // the callee
    UnknownFunction = 310,    // the callee
    CalleeNotCompiled = 311,  // the callee, whose names the record carries
    CalleeHasNoResult = 312,  // the callee
    VariableRequired = 313,
    InvalidToken = 314,  // the characters
    UnexpectedEnd = 315,
    TypeMismatch = 316,        // the type wanted, or that of the left operand
    MissingReturnValue = 317,  // a type name
    StringTooLong = 318,       // the limit
    GraphicTargetNotVar = 319,
    UnknownMember = 320,     // the name
    TypeRequired = 321,      // a type name
    NotIndexable = 322,      // a type name
    HasNoMembers = 323,      // a type name
    TooManySelectors = 324,  // a type name
    LenNeedsVariable = 325,
    LenOfWrongType = 326,  // a type name
    ResultIgnored = 327,   // the callee
    NestingTooDeep = 328,  // the limit

    // Errors of the library's operations. Unless noted, they take the function's qualified name.
    NoSuchFunction = 500,
    FunctionExists = 501,
    LibraryNotEmpty = 502,  // the library
    InvalidHandle = 503,    // the handle
    FunctionReadOnly = 504,
    NoSource = 505,
    NoSuchLibrary = 506,        // the library
    CannotWriteFunction = 507,  // the function and the reason
    NotCompiled = 508,
    LibraryReadOnly = 509,  // the library
    FunctionInUse = 510,
    InvalidLibraryName = 511,   // the name
    InvalidFunctionName = 512,  // the name
    CalleeNotReady = 513,
    CalleeChanged = 514,
    TooFewValues = 515,
    TooManyValues = 516,
    WrongValueType = 517,       // the index, the function and a type name
    UnsupportedVersion = 518,   // the function and the version
    LibraryExists = 519,        // the library
    CannotCreateLibrary = 520,  // the library
    CannotReadFunction = 521,   // the function and the reason
    StepFailed = 523,           // the number of the step
    AlreadyLoggedIn = 524,      // the login name
    NotSaved = 525,
    CannotRemoveLibrary = 526,  // the folder
    SourceIsSecret = 527,
    NotStarted = 528,           // nothing
    CannotReadLibraries = 529,  // the root folder
    InvalidTimeVector = 530,    // "Time vector error."
    CannotOpenFile = 532,       // the path
    BrokenPackage = 534,        // the path
    CannotWritePackage = 535,   // what could not be written
};

/// The text of a message in an `FXLanguage`, with the arguments in their places. Empty for an unknown id.
[[nodiscard]] std::string messageText(std::int32_t language, Message message,
                                      std::initializer_list<std::string_view> arguments);

/// A record with no detail and no position. Names and text are cut to their fields.
[[nodiscard]] FXError makeError(FXErrorKind kind, Message message, std::string_view library,
                                std::string_view function, std::string_view text);

/// Whether the record reports this message.
[[nodiscard]] inline bool reports(const FXError& error, Message message) {
    return error._iKindOfError != FX_NO_ERROR && error._iMessageId == static_cast<std::int32_t>(message);
}

/// "library.function", or the function's name alone when the library's is empty.
[[nodiscard]] std::string QualifiedFunctionName(std::string_view library, std::string_view function);

}  // namespace morvalen::modellang
