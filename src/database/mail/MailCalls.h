/* The C interface to the mail store and to the securities browser. Neither needs a session. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { QXMailTextSize = 128, QXMailBodySize = 10240 };

/* Date, time, type and subject together identify a mail. */
typedef struct QXMailRec {
    int16_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    int32_t type; /* stored as 16 bits */
    char subject[QXMailTextSize];
    char sender[QXMailTextSize];
} QXMailRec;

enum QXMailState { QXMailUsable = 0, QXMailCannotCreate = 1, QXMailCannotOpen = 2 };
enum QXMailMode { QXMailFirst = 0, QXMailNext = 1, QXMailByKey = 2 };

typedef struct QXMail QXMail;

/* Opens the store in `folder`, creating it when missing; QXMailStatus tells how that went. A store that
   existed can only be changed when `writable` is set. */
QXMail* QXMailInit(const char* folder, int writable);
int QXMailStatus(const QXMail* store);
/* `body` holds QXMailBodySize bytes. */
int QXMailGet(QXMail* store, QXMailRec* mail, char* body, int mode);
/* 1 when the mail was added; 0 when it replaced one of the same key, or could not be stored. */
int QXMailSet(QXMail* store, const QXMailRec* mail, const char* body);
/* 1 also when there is no such mail. */
int QXMailDel(QXMail* store, const QXMailRec* mail);
/* Deletes the first mail with that subject; 0 when there is none. */
int QXMailDelTitle(QXMail* store, const char* subject);
int QXMailExit(QXMail* store);

/* A cursor over all instruments in name order. Rows are numbered from 1. */
typedef struct QXSecBrowser QXSecBrowser;

enum QXSecDirection { QXSecFirst = 0, QXSecNext = 1, QXSecLast = 2, QXSecPrevious = 3 };

QXSecBrowser* QXSecInit(void);
void QXSecExit(QXSecBrowser* browser);
int QXSecSize(QXSecBrowser* browser);
int QXSecCurrentRow(QXSecBrowser* browser);
int QXSecGoto(QXSecBrowser* browser, int row);
int QXSecStep(QXSecBrowser* browser, int direction);
int QXSecSearch(QXSecBrowser* browser, const char* namePrefix);
int QXSecGetCurrent(QXSecBrowser* browser, char* name, int size);
int QXSecGetObjCode(QXSecBrowser* browser, const char* name, char* code, int size);
int QXSecGetObjName(QXSecBrowser* browser, const char* code, char* name, int size);

#ifdef __cplusplus
}
#endif
