// The index program without its windows: its folders and settings, the library, and the list of indices.
#pragma once

#include "indexprog/core/Updating.h"

#include <memory>
#include <optional>
#include <vector>

namespace morvalen::indexprog {

/// The most indices that the program lists and creates.
inline constexpr std::size_t maxIndices = 100;
/// The most that a start lists, one fewer, so that a full database still leaves room for one new index.
inline constexpr std::size_t maxIndicesAtStart = maxIndices - 1;

/// The two files that `PRINT` writes for an index.
struct PrintFiles {
    std::string transactions;
    std::string valueTable;
};

/// The files of each index in turn: its own names, or, where an earlier index of the list took one, that name
/// with "_" and the lowest number from 2 before the extension that neither an earlier file nor another
/// index's own name has.
[[nodiscard]] std::vector<PrintFiles> PrintFileNames(const std::vector<std::string>& indexNames);

class IndexProgram {
public:
    /// Null after a message when the folders or the library's tables cannot be used.
    static std::unique_ptr<IndexProgram> start();
    /// Notes the number of the next suggested code.
    ~IndexProgram();
    IndexProgram(const IndexProgram&) = delete;

    [[nodiscard]] QXPortHandle handle() const { return handle_; }
    [[nodiscard]] const std::string& iniPath() const { return iniPath_; }
    [[nodiscard]] const std::vector<FondRec>& indices() const { return indices_; }
    [[nodiscard]] int nextCodeIdx() const { return nextCodeIdx_; }

    /// Makes the index the library's current portfolio.
    void makeCurrent(std::size_t position) const;

    /// False after a message when no further index fits.
    [[nodiscard]] bool canAddNew() const;
    /// Stores an index that the editor made, and values it from its start; answers its position.
    std::optional<std::size_t> addNew(const FondRec& edited, RecalcNotice* notice);
    /// Stores the index's new name.
    bool storeEdited(std::size_t position, const FondRec& edited);
    /// Asks first.
    bool remove(std::size_t position);
    /// After its transactions changed.
    void recalculateFrom(std::size_t position, TIndexDate date, RecalcNotice* notice) const;

    /// Brings every index up to today from its last written day. False when one failed.
    bool runAuto(RecalcNotice* notice);
    /// Saves every index's transactions and value table, each in a file of its own. False, after a message
    /// that names the index, when a file failed or a value is not finite.
    bool runPrint() const;

private:
    IndexProgram(std::string iniPath, QXPortHandle handle);

    std::string iniPath_;
    QXPortHandle handle_;
    std::vector<FondRec> indices_;
    int nextCodeIdx_ = 1;
};

}  // namespace morvalen::indexprog
