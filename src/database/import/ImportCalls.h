/* The C interface to the import of ZT update files. A session has at most one conversion: start it, call
   ZTConvRun until that answers 0, and end it. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Puts one line into `buffer` and its length into `delivered`; answers 0 when there are no more. */
typedef int (*ZTLineCallback)(void* source, char* buffer, int size, int* delivered);

/* Both end the session's running conversion, and answer 1 when the new one has started. A file that cannot
   be opened answers 0 and still leaves a conversion, one that reads no line, to be ended as any other. */
int ZTConvStartFromFile(int session, const char* path, int noPrices);
int ZTConvStartLineFeed(int session, int noPrices, ZTLineCallback callback);

int ZTConvRun(int session);
/* The percentage done; -1, or null, without a conversion. The text lasts until the thread's next call. */
int ZTConvGetProc(int session);
const char* ZTConvGetProcStr(int session);
/* The number of lines read so far. */
int ZTConvGetCurrRow(int session);
/* An empty text while there is a conversion, else null. */
const char* ZTConvGetInfoStr(int session);

enum ZTConvFailure { ZTConvReadFailed = -2, ZTConvWriteFailed = -3 };
/* Writes what is still in memory. 0 when all went well, a ZTConvFailure when something was lost on the way,
   and session - 1 when there is no conversion. */
int ZTConvEnd(int session);

#ifdef __cplusplus
}
#endif
