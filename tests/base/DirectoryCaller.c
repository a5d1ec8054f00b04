#include "base/DirectoryPathC.h"

/* Proves that the interface is plain C. */
const char* directoryFromC(int kind) {
    static char buffer[DIRECTORY_PATH_CAPACITY];
    GetDirectoryPath2(kind, buffer);
    return buffer;
}
