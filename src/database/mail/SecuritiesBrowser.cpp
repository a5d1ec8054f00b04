// A cursor over all instruments in name order, apart from any session.
#include "database/api/CallSupport.h"
#include "database/mail/MailCalls.h"
#include "platform/Strings.h"

using namespace morvalen;
using namespace morvalen::db;

// The table's current row is the browser's cursor, so every call on the same handle shares one
// position.
struct QXSecBrowser {
    RecTable instruments{"SECUR2"};
};

namespace {

constexpr int nameOrder = 2;

// Runs `body` on the browser's table and turns a bool answer into 1 or 0. A null browser answers 0
// without running it.
template <class Body>
int withTable(QXSecBrowser* browser, Body body) {
    return guarded(0, [&]() -> int { return browser ? body(browser->instruments) : 0; });
}

/// Copies a field of the first row that has `key`, or of the current row without one.
int copyField(QXSecBrowser* browser, std::optional<secur2::Field> keyField, const char* key, int field,
              char* buffer, int size) {
    // Empties the buffer first, so a null browser or a key that is not found leaves empty text
    // instead of the caller's old content.
    copyText("", buffer, size);
    return withTable(browser, [&](RecTable& table) {
        // A successful search moves the shared cursor: after a lookup by name or code,
        // `QXSecGetCurrent` and `QXSecStep` work from the row found here.
        if (keyField && !table.find({{*keyField, viewOf(key)}}))
            return false;
        const std::optional<std::string> text = table.getText(field);
        copyText(text.value_or(""), buffer, size);
        return text.has_value();
    });
}

}  // namespace

QXSecBrowser* QXSecInit(void) {
    return guarded<QXSecBrowser*>(nullptr, [] {
        // The smart pointer owns the browser until `release`, so an exception while opening the
        // table does not leak it.
        auto browser = std::make_unique<QXSecBrowser>();
        browser->instruments.open(nameOrder);
        return browser.release();
    });
}

void QXSecExit(QXSecBrowser* browser) {
    delete browser;
}

int QXSecSize(QXSecBrowser* browser) {
    return withTable(browser, [](RecTable& table) { return table.countRecords(); });
}

int QXSecCurrentRow(QXSecBrowser* browser) {
    return withTable(browser, [](RecTable& table) { return table.rowPosition(); });
}

int QXSecGoto(QXSecBrowser* browser, int row) {
    return withTable(browser, [&](RecTable& table) { return table.gotoRecord(row); });
}

// An unknown direction answers 0 and leaves the cursor where it is.
int QXSecStep(QXSecBrowser* browser, int direction) {
    return withTable(browser, [&](RecTable& table) {
        switch (direction) {
        case QXSecFirst: return table.firstRecord();
        case QXSecNext: return table.nextRecord();
        case QXSecLast: return table.lastRecord();
        case QXSecPrevious: return table.prevRecord();
        default: return false;
        }
    });
}

// Matches the beginning of the name, unlike the lookups in `copyField`, which ask for no prefix
// search. Stepping then continues from the match.
int QXSecSearch(QXSecBrowser* browser, const char* namePrefix) {
    return withTable(browser, [&](RecTable& table) {
        return table.find({{secur2::ItemName, viewOf(namePrefix)}}, RecTable::Search::Prefix);
    });
}

// Without a key field no search takes place, so this reads the row under the cursor and does not
// move it.
int QXSecGetCurrent(QXSecBrowser* browser, char* name, int size) {
    return copyField(browser, std::nullopt, nullptr, secur2::ItemName, name, size);
}

int QXSecGetObjCode(QXSecBrowser* browser, const char* name, char* code, int size) {
    return copyField(browser, secur2::ItemName, name, secur2::Itemcode, code, size);
}

int QXSecGetObjName(QXSecBrowser* browser, const char* code, char* name, int size) {
    return copyField(browser, secur2::Itemcode, code, secur2::ItemName, name, size);
}
