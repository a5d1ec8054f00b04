/* The C interface of the model-language library Formix32.

   FXLogin comes first and FXLogout last; in between, all calls are made from one thread. To run a function on
   many threads, see BoundFunction.h. A call that takes an FXError sets its kind to FX_NO_ERROR on success;
   on failure it fills the record, leaves its other outputs alone and returns 0, false or -1. A call made
   without a login fails with message 528. Texts are Windows-1252, and names compare without regard to case.
   Name buffers hold FX_NAME_BUFFER_LENGTH bytes. */
#pragma once

#include "modellang/api/FXTypes.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Login and versions */

/* `libraryRoot` is the folder that holds one sub-folder per library. The grammar is compiled in, so
   `grammarPath` is ignored. `language` is an FXLanguage; `dataCallback` may be null. */
void FXLogin(const char* loginName, const char* libraryRoot, const char* grammarPath, int32_t language,
             FXDataCallback dataCallback, FXError* error);
void FXLogout(void);
/* Lets the user stop a run of FXExecuteFun; null, as at login, lets every run go on to its end. */
void FXSetBreakCallback(FXBreakCallback callback);
const char* FXGetVersion(void);
const char* FXGetStdVersion(void);
int32_t GetDllLanguage(void);

/* Libraries. Indices count from 0, and the standard library "Std" is always the last. */

int32_t FXGetNumberOfLibs(FXError* error);
void FXGetLibNameByIndex(int32_t libraryIndex, char* name, FXError* error);
int32_t FXGetLibIndexByName(const char* library);
int32_t FXGetNumberOfFunsByLibName(const char* library, FXError* error);
int32_t FXGetNumberOfFunsByLibIndex(int32_t libraryIndex, FXError* error);
void FXGetFunNameByLibName(const char* library, int32_t functionIndex, char* name, FXError* error);
void FXGetFunNameByLibIndex(int32_t libraryIndex, int32_t functionIndex, char* name, FXError* error);
/* 0 on success, else -1. */
int32_t FXNewLib(const char* library, FXError* error);
void FXSetLibName(const char* library, const char* newName, FXError* error);
void FXDeleteLib(const char* library, FXError* error);
bool FXIsLibReadOnly(const char* library, FXError* error);

/* Functions and their handles */

/* Takes one use of the function. The handle is valid unless it is FX_NO_FUNCTION, also when the record says
   that the function is not ready to run (508, 513, 514). */
int32_t FXGetFun(const char* library, const char* function, FXError* error);
void FXReleaseFun(int32_t handle, FXError* error);
int32_t FXGetUsageOfFun(int32_t handle, FXError* error);
/* Takes one use of a new function, which is in memory only until FXSaveFun. */
int32_t FXNewFun(const char* library, const char* function, FXError* error);
/* Reads a function from the files `path` + extension. Takes no use of it. */
int32_t FXLoadFunction(const char* library, const char* function, const char* path,
                       const char* headerExtension, const char* sourceExtension);
/* Writes the function's files, after replacing its source unless `source` is null. */
void FXSaveFun(int32_t handle, const char* source, FXError* error);
void FXSetFunName(const char* library, const char* function, const char* newName, FXError* error);
/* The function's name comes first, then the library that holds it and the one that receives it. */
void FXMoveFun(const char* function, const char* library, const char* targetLibrary, FXError* error);
void FXDeleteFun(const char* library, const char* function, FXError* error);
void FXGetFunName(int32_t handle, char* name, FXError* error);
/* The path of the function's files without extension, or "". `path` holds FX_PATH_BUFFER_LENGTH bytes. */
void FXGetFileName(char* path, const char* library, const char* function);
bool FXIsFunReadOnly(const char* library, const char* function, FXError* error);
bool FXIsFunSourceCodeSecret(const char* library, const char* function, FXError* error);
/* Whether the first function calls the second, directly or through others. */
bool FXFun1UsesFun2(int32_t handle1, int32_t handle2, FXError* error);
int32_t FXGetParameterListLength(int32_t handle, FXError* error);
bool FXGetParameterList(int32_t handle, FXParameterInfo* descriptors, FXError* error);

/* Source and help texts. A size leaves out the terminator; the buffer holds one byte more. */

int32_t FXGetSizeOfSourceCode(int32_t handle, FXError* error);
void FXGetSourceCodeOfFun(int32_t handle, char* source, FXError* error);
/* A text that differs from the present one makes the function uncompiled. Nothing is written to disk. */
void FXSetSourceCodeOfFun(int32_t handle, const char* source, FXError* error);
int32_t FXGetSizeOfHelpText(int32_t handle, FXError* error);
void FXLoadHelpText(int32_t handle, char* help, FXError* error);
void FXSaveHelpText(int32_t handle, const char* help, FXError* error);

/* Compiling and running */

/* Tells in the record whether the function is ready to run. Never compiles. */
void FXGetFunStatus(int32_t handle, FXError* error);
/* Compiles the function and the uncompiled ones that it calls, after replacing its source unless `source` is
   null. Returns the number of records filled, 0 on success. */
int32_t FXCompileFun(int32_t handle, const char* source, FXError* errors, int32_t capacity);
/* Runs the function over `length` bars. `now` and `minutes` are the values of NOW and MINUTES. The graphics,
   and the new lists of a set result and of VAR sets, live until the clean-up or the next run. */
void FXExecuteFun(int32_t handle, FXParValue* values, int32_t valueCount, const uint32_t* times,
                  int32_t length, int32_t now, int32_t minutes, FXGraphic** graphics, int32_t* graphicCount,
                  FXError* error);
void FXCleanUpAfterExecuteFun(void);

/* Packages and secret sources */

enum FXExportMode { FX_EXPORT_LISTED = 1, FX_EXPORT_WITH_CALLEES = 2 };

/* Appends the functions of a null-ended list to the package at `path`. */
bool FXExport(const char* library, const char* const* functions, const char* path, int32_t mode,
              FXError* error);
/* Creates or replaces every function of the package in the library that its record names; `library` is
   ignored. On success `*imported` is a null-ended list of "library - function" texts, which lives until the
   clean-up or the next import. */
bool FXImport(const char* path, char*** imported, const char* library, FXError* error);
void FXCleanUpAfterImport(void);
/* Imports the package, and deletes it if that succeeded. */
void FXImportWrapper(const char* path, const char* library);
/* These two rewrite the files at `path` (without extension) and need no login. */
void FXSetSourceCodeIsSecret(const char* path);
void FXSetSourceCodeIsAvailible(const char* path);

#ifdef __cplusplus
}
#endif
