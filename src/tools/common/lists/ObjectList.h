// The object list that the database manager's commands walk: a few instruments picked in memory, a set file
// of the sets folder, or all instruments of the database through the session's filter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/common/session/TKessaDB.h"

namespace morvalen::tools {

/// A list with a cursor. The operations that a kind of list cannot do answer false or nothing.
class TObjectList {
public:
    /// A limited list takes no more than `ListLimit` items by adding or inserting.
    static constexpr int ListLimit = 1000;

    TObjectList(TKessaDB& db, bool limited) : db_(&db), limited_(limited) {}
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    virtual ~TObjectList() = default;

    virtual bool First() = 0;
    virtual bool Next() = 0;
    virtual bool Prev() = 0;
    virtual bool Last() = 0;
    [[nodiscard]] virtual bool IsFirst() const { return false; }
    [[nodiscard]] virtual bool IsLast() const { return false; }
    [[nodiscard]] virtual int Count() const = 0;
    /// The item at the cursor.
    virtual bool GetName(std::string& name) = 0;
    virtual bool GetCode(std::string& code) = 0;
    virtual bool Add(std::string_view) { return false; }
    /// Removes the first item of that code, whatever its case.
    virtual bool Remove(std::string_view) { return false; }
    virtual bool Insert(std::string_view, int) { return false; }
    virtual bool Exchange(int, int) { return false; }
    virtual void SortByName() {}
    /// Set files only.
    virtual bool LoadFromFile(std::string_view) { return false; }
    virtual bool SaveToFile(std::string_view) { return false; }
    [[nodiscard]] virtual std::string GetFileName() const { return {}; }
    [[nodiscard]] virtual bool IsFile() const { return false; }

    [[nodiscard]] bool Limited() const { return limited_; }
    [[nodiscard]] TKessaDB& DB() const { return *db_; }

private:
    TKessaDB* db_;
    bool limited_;
};

/// Item codes in memory, duplicates allowed; the cursor starts on the first.
class TMemObject : public TObjectList {
public:
    TMemObject(TKessaDB& db, bool limited) : TObjectList(db, limited) {}

    bool First() override;
    bool Next() override;
    bool Prev() override;
    /// On an empty list the cursor goes to -1.
    bool Last() override;
    [[nodiscard]] bool IsFirst() const override { return cursor_ == 0; }
    [[nodiscard]] bool IsLast() const override;
    [[nodiscard]] int Count() const override { return static_cast<int>(items_.size()); }
    bool GetName(std::string& name) override;
    bool GetCode(std::string& code) override;
    bool Add(std::string_view code) override;
    bool Remove(std::string_view code) override;
    bool Insert(std::string_view code, int index) override;
    bool Exchange(int a, int b) override;
    /// Orders by name, folding only a to z. An item whose name is unknown stays where it is, and the items
    /// on each side of it are sorted apart.
    void SortByName() override;

    [[nodiscard]] const std::vector<std::string>& Items() const { return items_; }
    [[nodiscard]] int Cursor() const { return cursor_; }

protected:
    std::vector<std::string> items_;
    int cursor_ = 0;
};

/// A list that comes from, and goes to, a set file: "+CODE" and CR LF a line.
class TFileObject : public TMemObject {
public:
    using TMemObject::TMemObject;

    /// Appends the file's items, without the limit. False when the file cannot be read.
    bool LoadFromFile(std::string_view name) override;
    /// Writes every item, by a whole-file save; false when that failed.
    bool SaveToFile(std::string_view name) override;
    [[nodiscard]] std::string GetFileName() const override { return fileName_; }
    [[nodiscard]] bool IsFile() const override { return true; }

    /// The bytes of a set file of these codes.
    [[nodiscard]] static std::string setFileText(const std::vector<std::string>& codes);
    /// The codes of a set file's bytes; a line loses its first character, whatever it is.
    [[nodiscard]] static std::vector<std::string> setFileCodes(std::string_view bytes);

private:
    std::string fileName_;
};

/// All instruments, through the session's filter.
class TAllObject : public TObjectList {
public:
    explicit TAllObject(TKessaDB& db) : TObjectList(db, false) {}

    bool First() override { return DB().FilterFirst(); }
    bool Next() override { return DB().FilterNext(); }
    bool Prev() override { return DB().FilterPrev(); }
    bool Last() override { return DB().FilterLast(); }
    [[nodiscard]] int Count() const override { return DB().FilterSize(); }
    bool GetName(std::string& name) override { return DB().FilterGetName(name); }
    bool GetCode(std::string& code) override { return DB().FilterGetCode(code); }
};

}  // namespace morvalen::tools
