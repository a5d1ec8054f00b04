/*
 * Answers old entry points without doing their former work. The functions made by the macro return
 * 0 whatever they are passed, and the handwritten ones below return a fixed value, test a pointer
 * or do nothing. They share no state, so they can be called in any order.
 */
#include "database/api/CompatibilityCalls.h"

#include "database/api/CallSupport.h"
#include "database/store/StoreCalls.h"
#include "platform/MessageSink.h"

using namespace morvalen;

/// Defines an export that ignores its arguments and answers 0.
#define RETIRED(name, ...)            \
    extern "C" int name(__VA_ARGS__); \
    int name(__VA_ARGS__) {           \
        return 0;                     \
    }

// The macro declares the function as extern "C" and then defines it, so names that the header does
// not declare are exported unmangled too. An entry without a parameter list gets an empty one, as
// in int PXExit().
RETIRED(PXSetDefaults, int, int, int, int, int, int)
RETIRED(PXWinInit, const char*, int)
RETIRED(PXExit)
RETIRED(PXBlobClose)
RETIRED(PXBlobGet)
RETIRED(PXBlobGetSize)
RETIRED(PXBlobOpenRead)
RETIRED(PXBlobOpenWrite)
RETIRED(PXBlobPut)
RETIRED(PXDateDecode)
RETIRED(PXDateEncode)
RETIRED(PXErrMsg)
RETIRED(PXFldBlank)
RETIRED(PXFldType)
RETIRED(PXGetAlpha)
RETIRED(PXGetDate)
RETIRED(PXGetDoub)
RETIRED(PXGetLong)
RETIRED(PXGetShort)
RETIRED(PXInit)
RETIRED(PXKeyAdd)
RETIRED(PXKeyDrop)
RETIRED(PXKeyMap)
RETIRED(PXKeyNFlds)
RETIRED(PXKeyQuery)
RETIRED(PXNetInit)
RETIRED(PXNetTblChanged)
RETIRED(PXNetTblRefresh)
RETIRED(PXPutAlpha)
RETIRED(PXPutBlank)
RETIRED(PXPutDate)
RETIRED(PXPutDoub)
RETIRED(PXPutLong)
RETIRED(PXPutShort)
RETIRED(PXRecAppend)
RETIRED(PXRecBufClose)
RETIRED(PXRecBufCopy)
RETIRED(PXRecBufEmpty)
RETIRED(PXRecBufOpen)
RETIRED(PXRecDelete)
RETIRED(PXRecFirst)
RETIRED(PXRecGet)
RETIRED(PXRecGoto)
RETIRED(PXRecInsert)
RETIRED(PXRecLast)
RETIRED(PXRecNFlds)
RETIRED(PXRecNext)
RETIRED(PXRecNum)
RETIRED(PXRecPrev)
RETIRED(PXRecUpdate)
RETIRED(PXSave)
RETIRED(PXSrchFld)
RETIRED(PXSrchKey)
RETIRED(PXTblClose)
RETIRED(PXTblCreate)
RETIRED(PXTblEmpty)
RETIRED(PXTblExist)
RETIRED(PXTblName)
RETIRED(PXTblOpen)

RETIRED(GetDllLanguage)
RETIRED(QXOptDelParam, QXOptStore*, ...)
RETIRED(QXOptDelObject, QXOptStore*, ...)
RETIRED(QXOptGetModel, QXOptStore*, ...)
RETIRED(QXOptDelStdParam, QXOptStore*, ...)
RETIRED(QXOptDelBestParam, QXOptStore*, ...)

int check_mem(const void* pointer, const char*, int) {
    // Answers 1 for a non-null pointer and 0 for null; the source name and line are ignored, and
    // nothing is read through the pointer.
    return pointer != nullptr;
}

// Callers still evaluate their arguments before these are dropped.
void DEBUGOUT(const char*, ...) {}

int KessaDBConvert(int) {
    return -1;
}

int KessaDBRebuildSecurDB(int) {
    // The first argument equals the lambda's own result, so -1 stands for both outcomes.
    return db::guarded(-1, [] {
        showMessage("This function is no longer supported", "Morval");
        return -1;
    });
}
