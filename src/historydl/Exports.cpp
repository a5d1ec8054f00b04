// The library's C interface over its one download object. No exception crosses it.
#include <memory>

#include "historydl/UpdExport.h"

using namespace morvalen::historydl;

namespace {

/// One caller at a time, as the interface says, so it needs no lock.
std::unique_ptr<TUpdExport> download;

}  // namespace

extern "C" {

void QFInit(void) {
    try {
        download = std::make_unique<TUpdExport>();
    } catch (...) {
        download.reset();
    }
}

int QFStartDownLoadHistory(intptr_t context, QFArchiveArrived callback) {
    if (!download)
        return QFNoCrossList;
    try {
        return download->DownloadHistory([&](const std::string& path) {
            if (callback != nullptr)
                callback(context, path.c_str());
        });
    } catch (...) {
        return QFNoCrossList;
    }
}

void QFCleanUp(void) {
    download.reset();
}

}  // extern "C"
