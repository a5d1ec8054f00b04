// A world with a handle of the portfolio library, and small builders of instruments, prices and holdings.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/DirectoryPath.h"
#include "database/prices/PriceData.h"
#include "database/prices/QXRec.h"
#include "database/sql/RecTable.h"
#include "platform/Path.h"
#include "portfolio/library/QXPort.h"
#include "support/World.h"

namespace morvalen::test {

// Depends on the data directory in force when it is called; open() and the `prices` member both
// use this path, so prices stored here are offered to the library as well.
inline std::string priceFolder() {
    return path::join(directoryPath(DirectoryKind::Data), "PDBA");
}

inline std::string portfolioDataFolder() {
    return path::join(directoryPath(DirectoryKind::Data), "QXDATA");
}

// 14 June 2024 becomes {2024, 6, 14, 0}; the fourth field is left at 0.
inline QXPortDate portDate(Time date) {
    return {date.getYear(), date.getMonth(), date.getDay(), 0};
}

// The record starts as zeros and each copy stops one byte short of its field, so the texts stay
// terminated and a longer one is cut without notice. Fields not set here remain zero.
inline QXPortFond fondRecord(const std::string& code, const std::string& name, Time start) {
    QXPortFond fond{};
    std::strncpy(fond.Code, code.c_str(), sizeof fond.Code - 1);
    std::strncpy(fond.Name, name.c_str(), sizeof fond.Name - 1);
    fond.StartDate = portDate(start);
    return fond;
}

// Call open() before addFond(), trade(), transactions() or heldQuantity(), which pass `handle` on.
// The builders of instruments, prices and splits do without it.
class PortfolioWorld : public World {
public:
    explicit PortfolioWorld(Defaults defaults = Defaults::Basic) : World(defaults) {}
    // Runs before the members and the World base are destroyed, so the library lets go while the
    // world still stands.
    ~PortfolioWorld() override { close(); }

    // Closing first lets a test reopen the library without losing track of the earlier handle.
    QXPortHandle open() {
        close();
        handle = QXPortInit(priceFolder().c_str(), portfolioDataFolder().c_str());
        return handle;
    }
    // Setting null keeps a later close(), such as the destructor's, from passing the same handle
    // twice. On the first open() the library is given null here.
    void close() {
        QXPortExit(handle);
        handle = nullptr;
    }

    // A failed assertion leaves only this function, and the test goes on. Field 3 needs the
    // explicit 16-bit type, since a bare 1 would be an int.
    void addInstrument(const std::string& code, const std::string& name) {
        RecTable instruments("SECUR2");
        ASSERT_TRUE(instruments.openOrCreate());
        ASSERT_TRUE(instruments.store({{1, code}}, {{2, name}, {3, std::int16_t{1}}}));
    }

    /// A day with this close, and its high and low.
    void price(const std::string& code, Time date, float close) {
        // Open gets the close too, so the day has no range; volume and quantity2 stay as
        // undefinedRecord() leaves them.
        QXRec record = undefinedRecord(date);
        record.close = record.high = record.low = record.open = close;
        ASSERT_TRUE(prices.addRecord(code, record));
    }

    /// Prices are raw: the days after the split are stored in the new units.
    void split(const std::string& code, Time date, float priceRatio) {
        // A ratio of 0.5 is stored together with its inverse, 1 / 0.5 = 2, so the ratio must not
        // be 0.
        ASSERT_TRUE(prices.addSplit(
            code, {date, splitFlags(QXSplitPlain, true), priceRatio, 1 / priceRatio, 0, 1, 2}));
    }

    void addFond(const std::string& code, const std::string& name, Time start) {
        const QXPortFond fond = fondRecord(code, name, start);
        ASSERT_EQ(QXPortAddFond(handle, &fond), 1);
    }

    /// Adds the holding when it is missing.
    int trade(const std::string& code, Time date, float quantity, std::int16_t currency = 0) {
        // The currency counts only on the first trade in a code, when the share is added; later
        // trades ignore it. If that adding fails, the answer is 0 and no transaction is tried.
        if (QXPortShareExists(handle, code.c_str()) == 0) {
            QXPortShare share{};
            std::strncpy(share.Code, code.c_str(), sizeof share.Code - 1);
            share.Currency = currency;
            if (QXPortAddShare(handle, &share) == 0)
                return 0;
        }
        QXPortTrans transaction{};
        std::strncpy(transaction.Code, code.c_str(), sizeof transaction.Code - 1);
        transaction.Date = portDate(date);
        transaction.Quantity = quantity;
        return QXPortAddTransaction(handle, &transaction);
    }

    // One record is filled again at each step, so it is copied into the list before the next call.
    // The order is the library's.
    [[nodiscard]] std::vector<QXPortTrans> transactions() const {
        std::vector<QXPortTrans> all;
        QXPortTrans transaction{};
        for (int found = QXPortGetFirstTransaction(handle, &transaction); found != 0;
             found = QXPortGetNextTransaction(handle, &transaction))
            all.push_back(transaction);
        return all;
    }

    // The answer is 0 both for a missing share and for one held at zero.
    [[nodiscard]] float heldQuantity(const std::string& code) const {
        QXPortShare share{};
        for (int found = QXPortGetFirstShare(handle, &share); found != 0;
             found = QXPortGetNextShare(handle, &share)) {
            if (share.Code == code)
                return share.Quantity;
        }
        return 0;
    }

    [[nodiscard]] bool hasPriceFile(const std::string& code) {
        std::string path;
        std::int64_t size = 0;
        Time changed;
        return prices.fileInfo(code, path, size, changed);
    }

    /// Every record of a price file, as stored.
    [[nodiscard]] std::vector<QXRec> records(const std::string& code) {
        // The load writes through bare pointers, so each vector gets its full 20000 places
        // beforehand, and the same number is handed to the load. Dates outside 1930 to 2031 are
        // not asked for.
        std::vector<QXRec> all(20000);
        std::vector<float> high(all.size()), low(all.size()), open(all.size()), close(all.size()),
            volume(all.size()), quantity2(all.size());
        std::vector<Time> dates(all.size());
        PriceLoad load(code, Time::date(1930, 1, 1), Time::date(2031, 12, 31), static_cast<int>(all.size()),
                       PeriodKind::Stored);
        load.vectors = {high.data(),   low.data(),       open.data(),  close.data(),
                        volume.data(), quantity2.data(), dates.data(), nullptr};
        // The count that was loaded cuts `all` down; the column vectors keep their size, and the
        // loop reads only their filled start.
        all.resize(static_cast<std::size_t>(prices.load(load, true)));
        for (std::size_t at = 0; at < all.size(); ++at)
            all[at] = {dates[at], high[at], low[at], close[at], volume[at], quantity2[at], open[at]};
        return all;
    }

    // Null until open() is called, and again after close().
    QXPortHandle handle = nullptr;
    PriceData prices{priceFolder()};
};

}  // namespace morvalen::test
