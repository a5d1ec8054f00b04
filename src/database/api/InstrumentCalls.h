/* The C interface to instruments, their auxiliary codes, options and sets. */
#pragma once

#include "database/api/CallTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* In code mode the name is the code. */
int KessaDBGetObjName(int session, const char* code, char* name, int size);
int KessaDBGetObjCode(int session, const char* name, char* code, int size);
int KessaDBGetObjCodeFromIdx(int session, int row, char* code, int size);
/* Moves the instrument cursor, which the instrument filter shares. */
int KessaDBSearchItem(int session, const char* code);
int KessaDBGetObjData(int session, const char* code, int16_t* type, int16_t* country, int16_t* sector,
                      int16_t* market);
/* Adds or changes the instrument. */
int KessaDBSetObjData(int session, const char* code, const char* name, int type, int country, int sector,
                      int market);
/* Deletes the instrument with its prices, reports, notes and auxiliary codes. */
int KessaDBDelObject(int session, const char* code);
/* An unknown instrument has country 27, "other", and that country answers 0. */
int KessaDBGetCountryCode(int session, int16_t* country, const char* code);
/* Columns: code, name, type, sector, country, market, branch. */
int KessaDBGetAllSecurObjectsFromSet(int session, const QXCodeList* codes, QXTable** table);

/* The auxiliary code that was stored first, whatever its feed. */
int KessaDBGetAuxFromItemCode(int session, const char* code, int reserved, char* auxCode, int size);
int KessaDBGetItemCodeFromAux(int session, const char* auxCode, int feed, char* code, int size);
/* Walk the codes of the record's instrument. */
int AuxGetFirstCode(int session, AuxcodeRec* record);
int AuxGetNextCode(int session, AuxcodeRec* record);
/* Walks the codes of one feed. */
int AuxGetFromFeed(int session, int feed, AuxcodeRec* record, int first);
/* Of a feed that the instrument has already, only the active flag changes. */
int AuxAddCode(int session, AuxcodeRec record);
int AuxDelCode(int session, const char* code, int feed);

/* `underlying` holds QXCodeSize characters. */
int KessaDBGetOptionDefinition(int session, const char* code, char* underlying,
                               QXOptionDefinition* definition, QXOptionPrices* prices);
/* Walks the options on one underlying; `code` holds QXCodeSize characters. */
int KessaDBEnumOptions(int session, const char* underlying, char* code, int first);
/* Columns: code, name. */
int KessaDBGetAllOptionCodesAndOptionNames(int session, QXTable** table);
/* Columns: code, type, expiry (a date), strike, bid, ask, close. */
int KessaDBGetAllOptionsFromObject(int session, const char* underlying, QXTable** table);
/* The same columns and the auxiliary code, once for each auxiliary code of each option in the list. */
int KessaDBGetAllOptionsFromSet(int session, const QXCodeList* codes, QXTable** table);

/* One step of writing the sets of all instruments: the percentage done, then 101, or -1 on failure. */
int KessaDBCreateAllSets(int session, char* progress, int size);

#ifdef __cplusplus
}
#endif
