/*
 * Links a matrix table to the live feed. Each registration that the feed accepts is remembered by
 * its number, so that the table can stop one of them, or all of them before it closes its
 * notifier. Rows can be subscribed only when both the matrix and the owner window exist, so
 * createMatrix and setOwnerWindow each check for the other and whichever comes last does it. When
 * a notification arrives, a derived class finds the row with rowOfCode, compares quotes by
 * stampToken and ends with afterUpdate.
 */
#include "app/matrices/quotes/IDBTableModel.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/matrices/quotes/QuoteTexts.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

namespace {

/// A setting is taken only when the block has it; a float is truncated.
void readSetting(const ParameterBlock& block, const TextId& key, int& value) {
    if (const ParameterBlock::Node* node = block.findNode(text(key)))
        if (const std::optional<int> number = node->asInt())
            value = *number;
}

}  // namespace

IDBTableModel::IDBTableModel(ParameterBlock* defaults) : MatrixTableModel(defaults) {
    setHighlight(highlightOn_, highlightColour_);
}

IDBTableModel::~IDBTableModel() {
    closeNotifier();
}

void IDBTableModel::setOwnerWindow(std::uint32_t window) {
    ownerWindow_ = window;
    if (matrix_)
        subscribeRows();
}

void IDBTableModel::createMatrix(int rows, int columns) {
    MatrixTableModel::createMatrix(rows, columns);
    // The row numbers in the index belong to the rows that were just replaced.
    rowIndex_.clear();
    if (ownerWindow_ != 0)
        subscribeRows();
}

void IDBTableModel::setHighlighting(bool on, Colour colour) {
    highlightOn_ = on;
    highlightColour_ = colour;
    setHighlight(on, colour);
}

void IDBTableModel::loadSettings(const ParameterBlock& block) {
    // The current values go in first, so a key that the block lacks leaves its setting as it was.
    int sort = automaticSort_ ? 1 : 0;
    int highlight = highlightOn_ ? 1 : 0;
    int colour = static_cast<int>(highlightColour_);
    readSetting(block, Text::AutomaticSortKey, sort);
    readSetting(block, Text::HighlightKey, highlight);
    readSetting(block, Text::HighlightColourKey, colour);
    automaticSort_ = sort != 0;
    setHighlighting(highlight != 0, static_cast<Colour>(colour));
    MatrixTableModel::loadSettings(block);
}

void IDBTableModel::saveSettings(ParameterBlock& block) const {
    block.setInt(text(Text::AutomaticSortKey), automaticSort_ ? 1 : 0);
    block.setInt(text(Text::HighlightKey), highlightOn_ ? 1 : 0);
    block.setInt(text(Text::HighlightColourKey), static_cast<int>(highlightColour_));
    MatrixTableModel::saveSettings(block);
}

// The feed

int IDBTableModel::ensureNotifier() {
    if (notifier_ == -1)
        notifier_ = appContext().feed().openNotifier();
    return notifier_;
}

bool IDBTableModel::registerCode(std::string_view code, int registration) {
    if (ensureNotifier() == -1 || ownerWindow_ == 0)
        return false;
    if (appContext().feed().notify(notifier_, code, registration, ownerWindow_) != FeedStatus::Ok)
        return false;
    // Recorded only after the feed has accepted, so the stop methods never name a number that it
    // refused.
    registrations_.push_back(registration);
    return true;
}

void IDBTableModel::stopRegistration(int registration) {
    const auto found = std::ranges::find(registrations_, registration);
    if (found == registrations_.end())
        return;
    appContext().feed().stopNotify(notifier_, registration);
    registrations_.erase(found);
}

void IDBTableModel::stopAllRegistrations() {
    if (notifier_ == -1)
        return;
    IntradayFeed& feed = appContext().feed();
    for (const int registration : registrations_)
        feed.stopNotify(notifier_, registration);
    registrations_.clear();
}

void IDBTableModel::closeNotifier() {
    if (notifier_ == -1)
        return;
    // A model outlives the application's context only in tests that make one without it.
    if (AppContext::running()) {
        // The registrations are stopped through the notifier, so this has to come before it is
        // closed.
        stopAllRegistrations();
        appContext().feed().closeNotifier(notifier_);
    }
    notifier_ = -1;
}

// Rows

int IDBTableModel::rowOfCode(std::string_view code) {
    if (!matrix_ || code.empty())
        return noRow;
    const std::string key(code);
    // An entry counts only while its row still carries the code. If a sort moves a code from row 3
    // to row 0, row 3 answers another code and the index is made again.
    if (const auto found = rowIndex_.find(key);
        found != rowIndex_.end() && matrix_->getRowCode(found->second) == code)
        return found->second;
    // Rows were added, deleted or sorted since the index was made.
    rowIndex_.clear();
    // Counting down lets the lowest row win where a code occurs twice: with rows 2 and 5, 5 is
    // stored first and then overwritten by 2.
    for (int row = matrix_->rowCount() - 1; row >= 0; --row)
        if (const std::string_view rowCode = matrix_->getRowCode(row); !rowCode.empty())
            rowIndex_[std::string(rowCode)] = row;
    const auto found = rowIndex_.find(key);
    return found != rowIndex_.end() ? found->second : noRow;
}

bool IDBTableModel::afterUpdate() {
    bool sorted = false;
    // The sort comes before the export, so that the file gets the rows in their new order.
    if (automaticSort_ && sortIndex_ != noColumn) {
        sortByColumn(sortIndex_, sortOrder_ != 0);
        sorted = true;
    }
    if (!exportFile().empty() && matrix_)
        saveToFile(exportFile(), exportCorner_,
                   {nullptr, RowCriterion::Range, 0, static_cast<float>(matrix_->rowCount() - 1)}, true);
    return sorted;
}

FeedToken& IDBTableModel::stampToken(int index) {
    // With 2 tokens and index 4 the list grows to 5, and entries 2 to 4 hold freshToken_. Growing
    // may move the list, so a reference from an earlier call must not be kept. The index must be 0
    // or more.
    if (index >= static_cast<int>(stampTokens_.size()))
        stampTokens_.resize(static_cast<std::size_t>(index) + 1, freshToken_);
    return stampTokens_[static_cast<std::size_t>(index)];
}

void IDBTableModel::resetStampTokens(int count, FeedToken value) {
    stampTokens_.assign(static_cast<std::size_t>(std::max(count, 0)), value);
}

}  // namespace morvalen
