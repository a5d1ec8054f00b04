/* The C interface to the financial reports. A session holds the reports of one instrument, and one of them
   is its current report. Reports are numbered from 1. */
#pragma once

#include "database/prices/PriceTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One value of a report, with the report's cumulative factor. */
typedef struct FundVec {
    float value;
    float factor;
} FundVec;

int KessaDBFundLoadReport(int session, const char* code, int32_t* type, int16_t* kind);
/* The number of reports, which is the index of the last. */
int KessaDBFundGetLastReport(int session, int* count);
/* Both make a report current and give its cumulative factor. */
int KessaDBFundGetReportByIdx(int session, int index, float* factor);
int KessaDBFundGetReport(int session, int periodCode, int fiscalYear, int* index, float* factor);
/* A value of the current report, or the undefined float. */
float KessaDBFundGetData(int session, int valueNumber);
/* One value through a range of years: the number of reports, or -1 when none holds the value. */
int KessaDBFundGetVec(int session, int branch, int accountType, const char* shortName, int periodKind,
                      int periodCode, int firstYear, int lastYear, QXTime* dates, FundVec* pairs,
                      int capacity);
int KessaDBFundGetVecByIdx(int session, int branch, int accountType, int columnIndex, int periodKind,
                           int periodCode, int firstYear, int lastYear, QXTime* dates, FundVec* pairs,
                           int capacity);
int KessaDBFundDelReport(int session, const char* code, int fiscalYear, int periodCode);

/* Share figures by year, from the configured data folder and without a session. */

typedef struct TradvisYear {
    int16_t reportIndex; /* 0 for a year without a report, whose figures are undefined */
    int32_t year;
    float perShare;
    float adjustedValue;
    float percentageA;
    float percentageB;
} TradvisYear;

typedef struct TradvisPrices {
    int32_t year;
    float high;
    float low;
} TradvisPrices;

int TradvisInit(void);
int TradvisExit(void);
/* Fills `yearCount` records of `years` and `prices`, oldest first, and answers that count, or 0.
   `defaultMode` (1 to 3) chooses the accounts for a file whose kind does not. */
int TradvisGetData(const char* code, int ignored, float* figure, float* high, float* low, float* lastClose,
                   TradvisYear* years, TradvisPrices* prices, int yearCount, int defaultMode);

#ifdef __cplusplus
}
#endif
