// How a call of a standard function ends.
#pragma once

namespace morvalen::builtins {

/// The numbers are part of the C interface.
enum class Status : int {
    Ok = 0,
    UnknownFunction = 1,
    WrongArgumentCount = 2,
    WrongResultCount = 3,
    IndexOutsideWindow = 4,
    BadWindow = 5,
    BadParameter = 6,
    NoMemory = 7,
    InternalError = 8,
    BadDayCount = 9,

    // The bridge to the outside analysis program.
    BadSessionKind = 10,
    UnknownColumn = 14,
    CannotCreateInput = 15,
    CannotWriteInput = 16,
    OutputMismatch = 17,
    CannotOpenOutput = 18,
    OutputEmpty = 19,
    NoSession = 20,
    NoHypothesis = 21,
    NoResults = 22,
    NoSessionMemory = 23,
    ResultNotDelivered = 24,
    LengthMismatch = 27,
    CannotRunProgram = 28,
};

}  // namespace morvalen::builtins
