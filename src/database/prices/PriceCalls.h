/* The C interface to price records, price series, splits and date words.
   Every call that takes a session answers 0 for an invalid handle. */
#pragma once

#include "database/prices/PriceTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The last trading day on or before the date that the caller put into `record`. Its date also goes to
   `found`, which may be null. The raw form does not adjust for splits. */
int KessaDBGetRec(int session, const char* code, QXRec* record, QXTime* found);
int KessaDBGetRecRaw(int session, const char* code, QXRec* record, QXTime* found);
int KessaDBGetLastRec(int session, const char* code, QXRec* record);
/* The last trading day less the one before it. `last` may be null. */
int KessaDBGetLastDiff(int session, const char* code, QXRec* difference, QXRec* last);

enum { QXPricePathSize = 261 };
/* 1 when the instrument has a price file. `path` holds QXPricePathSize characters; any output may be null. */
int KessaDBGetPriceInfo(int session, const char* code, char* path, int32_t* size, QXTime* date);

/* Leaves the reason of a failure as the session's status. */
int KessaDBAddRec(int session, const char* code, const QXRec* record);
int KessaDBCorrectRec(int session, const char* code, const QXRec* record, int adjusted);
int KessaDBDelRec(int session, const char* code, const QXTime* date);
/* Makes the records, each dated one of the `dayCount` days and of any day kind, the instrument's only records
   of those days, in one change of its price file: the old days or the new ones, never a mix and never
   neither. A day without records is deleted. The records are stored as they are, neither adjusted nor merged.
 */
int KessaDBReplaceDays(int session, const char* code, const QXTime* days, int dayCount, const QXRec* records,
                       int recordCount);
/* Every stored record from `from` to `to`, of any day kind and exactly as stored, in the file's order: copies
   at most `capacity` and answers how many there are (-1 without a readable price file). */
int KessaDBLoadDays(int session, const char* code, const QXTime* from, const QXTime* to, QXRec* records,
                    int capacity);
/* The system's error number of the session's last failed write to a price file, and that file's path
   (QXPricePathSize characters, may be null); 0 when there was none since the last call, which clears it. */
int KessaDBGetWriteError(int session, const char* code, char* path);

int KessaDBAddSplit(int session, const char* code, const SplitRec* split);
int KessaDBAddSplitPas(int session, const char* code, const SplitEntry* split);
int KessaDBDelSplit(int session, const char* code, int year, int month, int day, int type);
/* Puts `split` in the place of the split of that date and type in one change of the price file, replacing a
   split of the new date and type. 0, changing nothing, when there is no such split. */
int KessaDBMoveSplit(int session, const char* code, int year, int month, int day, int type,
                     const SplitEntry* split);
/* Copies at most `capacity` splits, oldest first, and answers how many. With null `entries` it counts them.
 */
int KessaDBLoadSplits(int session, const char* code, SplitEntry* entries, int capacity);

/* Fills the vectors, oldest first, with the newest `capacity` records from `first` to `last`, and answers
   their number. `periodKind` is QXKindDay, QXKindWeek or QXKindMonth; the two dates come back widened to
   whole periods. `events` has room for capacity / 3 dates. Any vector and `eventCount` may be null. */
int KessaDBLoadPriceData(int session, int periodKind, const char* code, float* high, float* low, float* open,
                         float* close, float* volume, float* quantity2, QXTime* events, int* eventCount,
                         QXTime* dates, QXTime* first, QXTime* last, int capacity);
int KessaDBLoadPriceDataRaw(int session, int periodKind, const char* code, float* high, float* low,
                            float* open, float* close, float* volume, float* quantity2, QXTime* events,
                            int* eventCount, QXTime* dates, QXTime* first, QXTime* last, int capacity);

/* Both answer whether the word is valid. The first keeps the form that the word has. */
int KessaDBDateToQXTime(int year, int month, int day, int tag, QXTime* time);
int KessaDBQXTimeToDate(const QXTime* time, int* year, int* month, int* day, int* tag);

/* The last trading day of the index $INDU in the configured data folder. */
int QuofeedGetDate(int* year, int* month, int* day);

#ifdef __cplusplus
}
#endif
