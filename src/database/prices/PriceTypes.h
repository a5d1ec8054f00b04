/* The price and split records that cross the database library's interface. */
#pragma once

#include <stdint.h>

/* The packed date word: the class for C++ callers, its 32 bits for C callers. */
#ifdef __cplusplus
#include "foundation/core/Time.h"
typedef morvalen::Time QXTime;
#else
typedef uint32_t QXTime;
#endif

/* What a dated record is; kept in the three-bit tag of its date. */
enum QXDayKind {
    QXKindDay = 0,
    QXKindWeek = 1,
    QXKindMonth = 2,
    QXKindEvent = 3, /* only the date matters, as for a day when the market was closed */
    QXKindSplit = 7
};

/* One day of an instrument. A missing value is the undefined float. */
typedef struct QXRec {
    QXTime date;
    float high;
    float low;
    float close;
    float volume;
    float quantity2; /* a second traded quantity, summed and adjusted like the volume */
    float open;
} QXRec;

enum QXSplitType { QXSplitPlain = 0, QXSplitBonusIssue = 1, QXSplitNewIssue = 2, QXSplitDividend = 3 };

/* A split adjusts the records of its own date and of all earlier dates. */
typedef struct SplitRec {
    QXTime date;
    uint32_t flags; /* bit 0: done, that is applied when prices are loaded; bits 1 to 3: the type */
    float priceRatio;
    float quantityRatio;
    float extraValue;
    int32_t extraA;
    int32_t extraB; /* not stored in the price file */
} SplitRec;

/* A split with its date and flags spelled out. */
typedef struct SplitEntry {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t done;
    int32_t type;
    float priceRatio;
    float quantityRatio;
    float extraValue;
    int32_t extraA;
    int32_t extraB;
} SplitEntry;
