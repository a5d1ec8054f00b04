/* The C interface to sessions, folders and stored models. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Asked for a missing price file; answers 0 once it has put one into the cache folder. */
typedef int (*QXFetchCallback)(const char* code);

/* Answers a handle from 1 to 10, or 0 after a message. Null folders mean the configured data folder. */
int KessaDBLogon(const char* priceBase, const char* dataBase, int reserved, QXFetchCallback callback);
/* The session ends when its last user logs off. */
int KessaDBLogoff(int session);
int KessaDBRegistrateUser(int session);
/* Opens the session anew; its users, code mode, filter and conversion stay. Ask the status afterwards. */
int KessaDBReinit(int session, const char* priceBase, const char* dataBase, int reserved,
                  QXFetchCallback callback);
int KessaDBGetLastValidHandle(void);
const char* KessaDBVersion(int session);

enum { QXInvalidSession = 0xFFF0 };
/* The outcome of the last operation that reports one; 0 is success. */
int KessaDBStatus(int session);
/* Makes the session's cursors see what other programs wrote. */
int KessaDBResync(int session);

/* In code mode instruments are listed in code order, with their codes for names. */
enum { QXCodeMode = 2 };
void KessaDBSetFlag(int session, int flag);
void KessaDBUnsetFlag(int session, int flag);

enum QXPathKind {
    QXPathPrices = 1,
    QXPathData = 2,
    QXPathReports = 3,
    QXPathTables = 4,
    QXPathSets = 5,
    QXPathIntraday = 6,
    QXPathPrograms = 7
};
/* A folder without a trailing separator, or null for an unknown kind. A live session answers kinds 1 to 6
   with its own text, which lasts while the session does; any other text is the configured folder and lasts
   until the thread's next call. */
const char* KessaDBGetPath(int session, int kind);
/* The path of the program's settings file, which allow.sys names. */
int KessaDBGetIniFile(char* buffer, int size);

/* Takes the kind as it is stored; the other model calls take the kind of a parameter block. */
int KessaDBSearchModel(int session, int storedKind, const char* name);
int KessaDBWriteModel(int session, int kind, const char* name, const void* data, int32_t length);
/* An empty name means the model "Methods". */
int KessaDBOpenModel(int session, int kind, const char* name, int32_t* length);
/* Copies the open model and closes it; fails when it does not fit. */
int KessaDBReadModel(int session, void* buffer, int32_t capacity);
int KessaDBCloseModel(int session);

#ifdef __cplusplus
}
#endif
