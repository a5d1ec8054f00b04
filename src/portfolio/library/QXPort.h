/* The portfolio library: named portfolios of instruments kept in morvalen.db, and their day-by-day value
   written as the price series of an instrument of their own, a custom index. Every call but QXPortInit and
   GetDllLanguage takes a handle first; 1 means success or found, 0 failure or not found. No call shows a
   message. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Where the library writes a date back it writes Year as 16 bits and Month and Day as 8 bits, and leaves the
   upper bytes as they are. */
typedef struct QXPortDate {
    int32_t Year;
    int32_t Month;
    int32_t Day;
    int32_t Spare;
} QXPortDate;

typedef struct QXPortFond {
    char Code[12];
    char Name[32];
    QXPortDate StartDate;
} QXPortFond;

typedef struct QXPortShare {
    char Name[32];
    char Code[12];
    char CurrencyName[32];
    int16_t Currency; /* the number of a row of FONDCURR; 0 is the home currency */
    float Quantity;
    int32_t SplitQuantity;
} QXPortShare;

enum { QXPortOrdinary = 0, QXPortGenerated = -1 };

typedef struct QXPortTrans {
    char Name[32];
    char Code[12];
    QXPortDate Date;
    int32_t Type;   /* QXPortOrdinary, or QXPortGenerated for the adjustment of a split */
    float Quantity; /* negative for a sale */
    int32_t TransactionNumber;
} QXPortTrans;

typedef struct QXPortObject* QXPortHandle;

/* Null when the tables cannot be created or opened. */
QXPortHandle QXPortInit(const char* priceFolder, const char* dataFolder);
void QXPortExit(QXPortHandle handle);

/* Portfolios. Each of these makes the portfolio it names or reads the current one. */
int QXPortAddFond(QXPortHandle handle, const QXPortFond* fond);
/* Deletes it with its holdings and transactions; its price file stays. */
int QXPortDelFond(QXPortHandle handle, const QXPortFond* fond);
/* Keeps an unknown code as the current one, so that holdings can be added before the portfolio is stored. */
int QXPortSetFond(QXPortHandle handle, const char* code);
int QXPortGetFirstFond(QXPortHandle handle, QXPortFond* fond);
int QXPortGetNextFond(QXPortHandle handle, QXPortFond* fond);

/* Instruments, in name order. */
int QXPortGetName(QXPortHandle handle, const char* code, char* name, int size);
int QXPortGetCode(QXPortHandle handle, const char* name, char* code, int size);
int QXPortSearch(QXPortHandle handle, const char* prefix, int* row);
int QXPortGotoPos(QXPortHandle handle, int row);
int QXPortGetCurrentName(QXPortHandle handle, char* name, int size);
int QXPortGetSize(QXPortHandle handle);
/* Whether holding A in portfolio B would make a portfolio part of itself; codes compare in `length` chars. */
int QXPortWouldCreateEndlessRecursion(QXPortHandle handle, const char* a, const char* b, int length);

/* Currencies, in the order of their numbers. */
int QXPortGetFirstCurrency(QXPortHandle handle, char* name, int size);
int QXPortGetNextCurrency(QXPortHandle handle, char* name, int size);
int QXPortGetCurrency(QXPortHandle handle, int16_t currency, char* name, int size);

/* Holdings of the current portfolio, in code order. */
int QXPortShareExists(QXPortHandle handle, const char* code);
int QXPortAddShare(QXPortHandle handle, const QXPortShare* share);
int QXPortDelShare(QXPortHandle handle, const QXPortShare* share);
/* A null code means the current portfolio. */
int QXPortDelShares(QXPortHandle handle, const char* fondCode);
int QXPortGetFirstShare(QXPortHandle handle, QXPortShare* share);
int QXPortGetNextShare(QXPortHandle handle, QXPortShare* share);

/* Transactions of the current portfolio, by date, then code, type and number. Each changes its holding. */
int QXPortAddTransaction(QXPortHandle handle, const QXPortTrans* transaction);
int QXPortDelTrans(QXPortHandle handle, int32_t number);
int QXPortDelTransForShare(QXPortHandle handle, const QXPortShare* share);
int QXPortDelTransactions(QXPortHandle handle, const char* fondCode);
int QXPortGetFirstTrans(QXPortHandle handle, const char* code, QXPortTrans* transaction);
int QXPortGetFirstTransaction(QXPortHandle handle, QXPortTrans* transaction);
int QXPortGetNextTransaction(QXPortHandle handle, QXPortTrans* transaction);

/* Values the current portfolio from `start` (or, with `fromStart`, from its own start date) to today. */
int QXPortCalculate(QXPortHandle handle, const QXPortDate* start, int fromStart);
/* The close on or before the date, which becomes the close's date. */
int QXPortGetPrice(QXPortHandle handle, const char* code, QXPortDate* date, float* price);
/* Currency -1 is the holding's own. */
int QXPortGetCurrencyPrice(QXPortHandle handle, const char* code, int16_t currency, QXPortDate* date,
                           float* rate);
int QXPortGetLastPrice(QXPortHandle handle, const char* code, int16_t currency, float* price,
                       QXPortDate* date);

int GetDllLanguage(void);

#ifdef __cplusplus
}
#endif
