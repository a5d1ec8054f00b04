/* The C interface to a session's filter: a cursor over all instruments, or over those of one set.
   Without a filter every call answers 0 or an empty result. */
#pragma once

#include "database/api/CallTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Both replace the session's filter. */
int KessaDBFilterStart(int session);
int KessaDBFilterStartFile(int session, const char* setPath);
int KessaDBFilterEnd(int session);

/* 0 lets every value pass; four zeros leave the criteria as they are. */
int KessaDBFilterSet(int session, int type, int sector, int country, int market);

int KessaDBFilterFirst(int session);
int KessaDBFilterNext(int session);
int KessaDBFilterLast(int session);
int KessaDBFilterPrev(int session);
int KessaDBFilterGoto(int session, int row);
int KessaDBFilterSize(int session);
int KessaDBFilterCurrent(int session);
/* Both answer the buffer. */
char* KessaDBFilterGet(int session, char* name, int size);
char* KessaDBFilterGetCode(int session, char* code, int size);

/* For a set only. */
int KessaDBFilterSort(int session);

/* The rest are for the filter over all instruments. */
int KessaDBFilterSearch(int session, const char* prefix);
/* Columns: name, code. */
QXTable* KessaDBFilterGetAllNames(int session);
/* Both fill up to `count` buffers of `size` characters with names, whatever the criteria. */
void KessaDBFilterGetNamesIndex(int session, int row, char** names, int size, int count, int* read);
void KessaDBFilterGetNamesSearchStart(int session, const char* prefix, char** names, int size, int count,
                                      int* read, int* firstRow);

#ifdef __cplusplus
}
#endif
