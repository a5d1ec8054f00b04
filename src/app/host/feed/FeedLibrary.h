// The C interface of an intraday feed library. It is bound by name at run time and never linked.
#pragma once

#include <cstdint>

#include "foundation/core/Time.h"

extern "C" {

struct QXFeedData;

/// Limits a collection to the newest `count` records from `first` to `last`.
struct QXFeedContext {
    morvalen::Time last;
    morvalen::Time first;
    std::int32_t count = 0;
    QXFeedData* handle = nullptr;
};

/// A request is the length of a bar in minutes, or one of these.
enum QXFeedRequest { QXFeedTicks = 0, QXFeedLatest = 250 };

enum QXFeedFieldMask { QXFeedTickFields = 0x10730, QXFeedBarFields = 0x3C0130, QXFeedAllFields = 0x7FFFFFFF };

/// The values of all fields are floats, except that `QXFeedTime` gives date words.
enum QXFeedField {
    QXFeedTickPrice = 0x10111,
    QXFeedTickSell = 0x10211,
    QXFeedTickBuy = 0x10411,
    QXFeedTickVolume = 0x10121,
    QXFeedOpen = 0x20111,
    QXFeedTime = 0x40004,
    QXFeedClose = 0x40111,
    QXFeedSell = 0x40211,
    QXFeedBuy = 0x40411,
    QXFeedHigh = 0x80111,
    QXFeedLow = 0x100111,
    QXFeedVolume = 0x200121,
    QXFeedOpenInterest = 0x200821,
    QXFeedChange = 0x1040011,
};

using QXFeedCallback = int (*)(std::intptr_t first, std::intptr_t second);

/// Not 0 when the feed can be used.
int QXIDBRInit(int session);
void QXIDBRExit();

/// From 0 to 255, and changed by new ticks; -1 for an item that the feed lacks. Feed 0 is the primary one.
int QXFeedGetStampToken(int feed, const char* code);
std::uint32_t QXFeedGetTimeStamp();

/// Null when there is nothing.
QXFeedData* QXFeedCollectData(int feed, const char* code, int fieldMask, int request, QXFeedContext* context,
                              int count);
int QXFeedGetDataVectorSize(QXFeedData* data);
/// Answers the number of values copied. Either output may be null.
int QXFeedGetDataVector(QXFeedData* data, int field, int request, QXFeedContext* context, void* values,
                        morvalen::Time* times, int count);
int QXFeedDiscardData(QXFeedData* data);
int QXFeedUpdateData();

int QXFeedOpenNotifier(int feed);
int QXFeedCloseNotifier(int notifier);
/// Has the feed call `callback(first, second)` whenever it finds the item's token changed.
int QXFeedNotify(int notifier, int feed, const char* code, QXFeedCallback callback, std::intptr_t first,
                 std::intptr_t second);
int QXFeedStopNotify(int notifier, std::intptr_t first, int feed);
/// Looks for changes, for every notifier when given -1. Answers the number of registrations checked.
int QXFeedKickNotifier(int notifier);

}  // extern "C"
