// The table of the information browser: one row per information item or note of the current object, of
// the members of the object list, or of all objects, as the settings choose.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/host/InfoServiceTable.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "database/session/Records.h"

namespace morvalen {

/// How the edit dialog treats a service's items.
struct ServiceFlags {
    bool ownTitles = false;
    bool editable = false;
    std::string name;
};

class InfoBrowserMTM : public MatrixTableModel {
public:
    V_CLASS(InfoBrowserMTM, MatrixTableModel);

    /// With `notesOnly` the lists of the object list and of all objects take the notes alone.
    explicit InfoBrowserMTM(bool notesOnly, ParameterBlock* defaults = nullptr);

    [[nodiscard]] int listKind() const { return listKind_; }
    [[nodiscard]] const InfoServiceTable& services() const { return services_; }
    [[nodiscard]] ServiceFlags serviceFlags(int service) const;

    /// The key of the row's item: object code, date, title and service.
    [[nodiscard]] std::optional<InfoDataRec> rowRecord(int row) const;
    [[nodiscard]] QuickInfo rowItem(int row) const;
    /// Makes the row's item the session's current one; false when it is gone.
    bool locateRow(int row) const;

    /// Reads everything again, and keeps the sort.
    void reload();
    /// Whether the current object, or the members of the object list, that the rows were read for have
    /// changed since, in a list of either.
    [[nodiscard]] bool isOutOfDate() const;
    /// Runs before the rows are deleted, and after a reload: the text shown is out of date.
    void setTextCleared(std::function<void()> cleared) { textCleared_ = std::move(cleared); }

    // MatrixTableModel

    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void createMatrix(int rows, int columns) override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    /// Asks once for all of them.
    void deleteRows(const RowCriterion& criterion) override;
    void beforeDeleteRow(int row) override;

private:
    [[nodiscard]] bool accepts(const InfoDataRec& record) const;
    void addRecord(const InfoDataRec& record);
    [[nodiscard]] const std::string& nameOf(std::string_view code);

    InfoServiceTable services_;
    bool notesOnly_ = false;
    int listKind_ = 3;
    std::string currentItem_;
    std::vector<std::string> members_;                        ///< of the object list, sorted
    std::vector<std::pair<std::string, std::string>> names_;  ///< code and name, sorted by code
    std::function<void()> textCleared_;
};

}  // namespace morvalen
