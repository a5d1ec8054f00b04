/* The classes that pass through the C interface. To a C caller they are opaque. */
#pragma once

#include "database/session/Records.h"

#ifdef __cplusplus
#include "database/session/InfoDataTable.h"
#include "database/sql/DBTable.h"

namespace morvalen {
class VOrdCollect;
}

/* A table that the library returns belongs to the caller, who deletes it. */
typedef morvalen::DB::DBTable QXTable;
typedef morvalen::InfoDataTable QXInfoTable;
/* Its elements are VStrings. */
typedef morvalen::VOrdCollect QXCodeList;
#else
typedef struct QXTable QXTable;
typedef struct QXInfoTable QXInfoTable;
typedef struct QXCodeList QXCodeList;
#endif
