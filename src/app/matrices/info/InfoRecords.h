// How the information windows find an item and its text in the database session.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/host/InfoServiceTable.h"
#include "database/session/Records.h"

namespace morvalen {

/// As the database keys an item's date: "yyyy-mm-dd".
[[nodiscard]] std::string infoDateText(Time date);
/// The date of a record, or the undefined time for one that is not a date.
[[nodiscard]] Time infoDate(std::string_view text);
[[nodiscard]] QuickInfo quickInfoOf(const InfoDataRec& record);

/// The items that every object may have, by a fixed key.
[[nodiscard]] QuickInfo ownershipItem();
[[nodiscard]] QuickInfo companyDescriptionItem();

/// Makes the item of that object the session's current one; false when there is no such item.
bool locateInfoItem(int session, std::string_view code, const QuickInfo& item);
/// The text of the session's current item; empty when it has none.
[[nodiscard]] std::string currentInfoText(int session);
/// The object's last item in the database's order.
[[nodiscard]] std::optional<QuickInfo> latestInfoItem(int session, std::string_view code);
/// The item before or after that one, if it belongs to the same object.
[[nodiscard]] std::optional<QuickInfo> neighbourInfoItem(int session, std::string_view code,
                                                         const QuickInfo& item, bool forward);

}  // namespace morvalen
