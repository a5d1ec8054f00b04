/* A C program's view of the library. */
#include "database/Qxdll.h"

int loadClosesFromC(const char* code, int raw, float* closes, int capacity) {
    QXTime first = 0;
    QXTime last = 0;
    const int session = KessaDBLogon(0, 0, 0, 0);
    KessaDBDateToQXTime(2024, 1, 1, 0, &first);
    KessaDBDateToQXTime(2024, 12, 31, 0, &last);
    /* Both loaders take the same arguments, so raw merely picks the function; closes is the one
       array passed and receives at most capacity values. */
    const int count = (raw ? KessaDBLoadPriceDataRaw : KessaDBLoadPriceData)(
        session, QXKindDay, code, 0, 0, 0, closes, 0, 0, 0, 0, 0, &first, &last, capacity);
    KessaDBLogoff(session);
    return count;
}
