/* The C interface to information items and notes. A session has one cursor over them, in the order of object
   code, date and title. */
#pragma once

#include "database/api/CallTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

int infoCount(int session);
int infoFirst(int session);
int infoNext(int session);
int infoPrev(int session, int ignored);
/* Walk the items of one object. */
int infoLocate(int session, const char* objectCode);
int infoLocateNext(int session);
/* The object's last item, in one step. */
int infoLocateLast(int session, const char* objectCode);
int infoQuickLocate(int session, const char* objectCode, const char* date, const char* title);

int infoGet(int session, InfoDataRec* record);
/* The length of the current item's text; -1 when it has none. */
int infoGetMemoSize(int session);
/* Copies up to `length` characters and a terminator after them, and answers how many. */
int infoGetMemo(int session, char* buffer, int length);

/* Both add or change the item and make it current. With a null `memo` a stored text stays. */
int infoAdd(int session, const InfoDataRec* record, const char* memo);
int infoUpdate(int session, const InfoDataRec* record);
int infoUpdateMemo(int session, const char* memo);

int infoDelete(int session);
/* Keeps the items dated 1980-01-01 and 1981-01-01. Answers 1 when it deleted any. */
int infoDeleteBeforeDate(int session, int year, int month, int day);
/* The date has 6 or 8 digits. */
int removeNote(int session, const char* title, const char* objectCode, const char* date);

/* Columns, all of them texts: instrument name, title, date. Null when there are no notes. */
QXTable* infoGetAllNotes(int session);
QXInfoTable* infoGetAll(int session);

#ifdef __cplusplus
}
#endif
