/* The history download library: fetches the price-history archives that the data service lists, from one of
   its data servers, into the temporary folder's "tmpUpd", which the caller makes. Its settings come from the
   section [Quofeed] of quofeed.ini. Call QFInit, then QFStartDownLoadHistory as often as needed, then
   QFCleanUp, all on one thread; the library shows nothing and starts no thread. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Called once for each archive that has arrived, in the list's order, before the next download begins, with
   the context as it was passed and the archive's full path. The library neither opens nor deletes it. */
typedef void (*QFArchiveArrived)(intptr_t context, const char* path);

enum {
    QFDone = 0,        /* also when no data server answered */
    QFNoCrossList = 1, /* the list of archives could not be downloaded */
    QFEmptyList = 3    /* the list holds no entry */
};

/* Reads the settings and the stored server list. A second call replaces what the first made. */
void QFInit(void);

/* Downloads every listed archive that it can; the callback may be null. Without QFInit: QFNoCrossList. */
int QFStartDownLoadHistory(intptr_t context, QFArchiveArrived callback);

/* Frees what QFInit made; without it, or a second time, it does nothing. */
void QFCleanUp(void);

#ifdef __cplusplus
}
#endif
