/* The public header must compile as C, with the record layouts that callers rely on. */
#include "database/Qxdll.h"

#include <stddef.h>

_Static_assert(sizeof(QXOptParamRecord) == 36 && offsetof(QXOptParamRecord, StartDate) == 24, "layout");
_Static_assert(sizeof(QXOptBestParamRecord) == 28 && sizeof(QXOptStdParamRecord) == 6, "layout");
_Static_assert(sizeof(AuxcodeRec) == 56 && offsetof(InfoDataRec, tag) == 108, "layout");
