/* The C interface to the store of optimised model parameters. Every call answers 0 for a null store. */
#pragma once

#include "database/prices/PriceTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QXOptStore QXOptStore;

enum { QXOptMaxParameterText = 2048 };

/* The first four fields are the key. */
typedef struct QXOptParamRecord {
    char ObjectCode[16];
    int16_t ModelNumber;
    int16_t TimeScale;
    int16_t ParameterType;
    QXTime StartDate;
    QXTime StopDate;
    int32_t Flags;
} QXOptParamRecord;

/* A model has one set of standard parameters; its number is the key. */
typedef struct QXOptStdParamRecord {
    int16_t ModelNumber;
    int16_t TimeScale;
    int16_t ParameterType;
} QXOptStdParamRecord;

/* Object code, time scale and parameter type are the key. */
typedef struct QXOptBestParamRecord {
    char ObjectCode[16];
    int16_t TimeScale;
    int16_t ModelNumber;
    int16_t ParameterType;
    float PercentualEarning;
} QXOptBestParamRecord;

/* Null when the tables cannot be opened. Writes that fail are noted in oparams.log in the folder. */
QXOptStore* QXOptInit(const char* logFolder);
int QXOptExit(QXOptStore* store);

/* Registers a model and gives its number. A known name keeps its number and takes the new parameter count.
   On failure it answers 0 and the number -1, or 0 for a negative count. */
int QXOptSetModel(QXOptStore* store, const char* name, int parameterCount, int16_t* number);
int QXOptGetModelId(QXOptStore* store, const char* name, int16_t* number);
int QXOptChangeModelName(QXOptStore* store, const char* oldName, const char* newName);
/* Deletes the model with all its parameters. */
int QXOptDelModel(QXOptStore* store, const char* name);

/* The calls that copy a text answer 0, and empty the buffer, when it does not fit. */
int QXOptGetModelName(QXOptStore* store, int number, char* name, int size);

/* A null text keeps the stored one. */
int QXOptSetParam(QXOptStore* store, const QXOptParamRecord* record, const char* parameters);
int QXOptGetParam(QXOptStore* store, QXOptParamRecord* record, char* parameters, int size);
int QXOptDelParamOfParamType(QXOptStore* store, const char* code, int model, int timeScale,
                             int parameterType);

int QXOptSetStdParam(QXOptStore* store, const QXOptStdParamRecord* record, const char* parameters);
int QXOptGetStdParam(QXOptStore* store, const QXOptStdParamRecord* record, char* parameters, int size);

int QXOptSetBestParam(QXOptStore* store, const QXOptBestParamRecord* record);
/* An object's optimal parameters, as QXOptSetParam takes them, and its best model. */
typedef struct QXOptOptimalRow {
    QXOptParamRecord Parameters;
    const char* Text;
    QXOptBestParamRecord Best;
} QXOptOptimalRow;
/* Writes all rows in one transaction, or none of them. */
int QXOptSetOptimalRows(QXOptStore* store, const QXOptOptimalRow* rows, int count);
int QXOptGetBestParamOfParamType(QXOptStore* store, QXOptBestParamRecord* record);
/* Picks among the object's entries for the time scale by the user's preferred parameter types. When none is
   of a preferred type it answers 0, with the first entry in the record. */
int QXOptGetBestParam(QXOptStore* store, QXOptBestParamRecord* record);
int QXOptDelBestParamOfParamType(QXOptStore* store, const char* code, int timeScale, int parameterType);
int QXOptDelAllBestParamsForObject(QXOptStore* store, const char* code);

/* Everything between the two is one write to the disk. QXOptUnlock answers 0, with all of it taken back,
   when a write in between failed. Both on the same thread. */
int QXOptLock(QXOptStore* store);
int QXOptUnlock(QXOptStore* store);

/* Kept for older callers: they change nothing and answer 0. */
int QXOptDelParam(QXOptStore* store, ...);
int QXOptDelObject(QXOptStore* store, ...);
int QXOptGetModel(QXOptStore* store, ...);
int QXOptDelStdParam(QXOptStore* store, ...);
int QXOptDelBestParam(QXOptStore* store, ...);

#ifdef __cplusplus
}
#endif
