// The base of the tables whose rows follow live quotes: it holds the table's one feed notifier and its
// registrations, finds a row by its item code through an index, marks the row that changed last in the
// highlight colour, and re-sorts and writes the table out after an update when the settings ask for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/host/feed/IntradayFeed.h"
#include "app/matrices/model/MatrixTableModel.h"

namespace morvalen {

class IDBTableModel : public MatrixTableModel {
public:
    V_CLASS(IDBTableModel, MatrixTableModel);

    static constexpr Colour defaultHighlightColour = 255;  // red

    explicit IDBTableModel(ParameterBlock* defaults = nullptr);
    /// Stops every registration and closes the notifier, once.
    ~IDBTableModel() override;

    /// The window that the feed's notifications go to. The rows are subscribed once it is known.
    void setOwnerWindow(std::uint32_t window);
    [[nodiscard]] std::uint32_t ownerWindow() const { return ownerWindow_; }

    /// The base's, and then the rows are subscribed anew.
    void createMatrix(int rows, int columns) override;
    void loadSettings(const ParameterBlock& block) override;
    void saveSettings(ParameterBlock& block) const override;

    /// A notification with the number that the table registered. Answers the row that changed, or
    /// `noRow` when the notification concerns no row; `otherEnd` is the other end of the rows to repaint.
    virtual int recordArrived(int registration, int& otherEnd) = 0;
    /// Registers every row with the feed. Called whenever the rows were made anew.
    virtual void subscribeRows() {}

    [[nodiscard]] bool automaticSort() const { return automaticSort_; }
    void setAutomaticSort(bool on) { automaticSort_ = on; }
    [[nodiscard]] bool highlightOn() const { return highlightOn_; }
    [[nodiscard]] Colour highlightColour() const { return highlightColour_; }
    void setHighlighting(bool on, Colour colour);

    /// -1 while the table has none.
    [[nodiscard]] int notifier() const { return notifier_; }
    [[nodiscard]] const std::vector<int>& registrations() const { return registrations_; }

protected:
    /// The table's notifier, opened on first use; -1 when the feed refuses one.
    int ensureNotifier();
    /// Asks the feed to report changes of the item with this number. False when it refused.
    bool registerCode(std::string_view code, int registration);
    void stopRegistration(int registration);
    /// Stops every registration; the notifier stays open.
    void stopAllRegistrations();

    /// The row of the item code, or `noRow`. Rows that moved are found again.
    [[nodiscard]] int rowOfCode(std::string_view code);
    /// After rows were updated: the sort and the export that the settings ask for. True when it sorted,
    /// so that every row must be repainted.
    bool afterUpdate();

    /// The corner title that heads the row names in the export file.
    void setExportCornerTitle(std::string_view title) { exportCorner_ = title; }

    /// The token of the quote last shown under that number, which grows the list as needed.
    FeedToken& stampToken(int index);
    /// What a token that no quote has set yet holds.
    void setFreshStampToken(FeedToken token) { freshToken_ = token; }
    void resetStampTokens(int count, FeedToken value);

private:
    void closeNotifier();

    bool automaticSort_ = false;
    bool highlightOn_ = true;
    Colour highlightColour_ = defaultHighlightColour;
    int notifier_ = -1;
    std::uint32_t ownerWindow_ = 0;
    std::vector<int> registrations_;
    std::vector<FeedToken> stampTokens_;
    FeedToken freshToken_ = 0;
    std::unordered_map<std::string, int> rowIndex_;
    std::string exportCorner_;
};

}  // namespace morvalen
