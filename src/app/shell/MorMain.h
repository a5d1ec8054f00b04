// The entry of the main application's library.
#pragma once

/// Runs the application with the program's arguments, its name left out. Answers the exit code.
extern "C" int MorMain(int argumentCount, const char* const* arguments);
