/* The public header must compile as C, with the record layouts that callers rely on. */
#include "portfolio/library/QXPort.h"

#include <stddef.h>

_Static_assert(sizeof(QXPortDate) == 16 && sizeof(QXPortFond) == 60, "layout");
_Static_assert(sizeof(QXPortShare) == 88 && offsetof(QXPortShare, Quantity) == 80, "layout");
_Static_assert(sizeof(QXPortTrans) == 72 && offsetof(QXPortTrans, TransactionNumber) == 68, "layout");
