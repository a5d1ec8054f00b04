/* The public header must compile as C. */
#include "historydl/Quofeed.h"

static void arrived(intptr_t context, const char* path) {
    (void)context;
    (void)path;
}

_Static_assert(sizeof(QFArchiveArrived) == sizeof(void*), "a plain function pointer");

void historyHeaderIsC(void) {
    QFInit();
    (void)QFStartDownLoadHistory(0, arrived);
    QFCleanUp();
}
