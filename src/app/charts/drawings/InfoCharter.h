// The titles of an item's news and notes, along the lower edge of its chart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/charts/panes/Chart.h"
#include "app/host/InfoServiceTable.h"
#include "database/sql/Database.h"
#include "platform/File.h"

namespace morvalen {

class InfoCharter : public InfoMarkers {
public:
    InfoCharter(Chart& pane, std::string_view itemCode);

    /// Newest first.
    [[nodiscard]] const std::vector<QuickInfo>& records() const { return records_; }
    /// The oldest record whose label holds the point; null when there is none.
    [[nodiscard]] const QuickInfo* findInfoAt(int x, int y) const;

    [[nodiscard]] bool isOutOfDate() const override { return loaded_ != sources(); }
    void reload() override;
    [[nodiscard]] std::string describeInfoAt(int x, int y) const override;
    /// The item of a linked company or sector belongs to the object that the link names.
    [[nodiscard]] std::optional<Item> itemAt(int x, int y) const override;
    void paint(VPort& port) override;
    [[nodiscard]] std::string statusText(int x) const override;

private:
    /// All that the records depend on.
    struct Sources {
        db::TableVersion items;
        std::optional<files::Info> serviceFile;
        std::string shownServices;

        bool operator==(const Sources&) const = default;
    };
    struct Marker {
        const QuickInfo& record;
        int x;
    };
    class Rows;

    [[nodiscard]] AppContext& context() const { return pane().owner().chartContext(); }
    [[nodiscard]] Sources sources() const;
    /// With `link`, that number takes the place of each record's own service.
    void loadInfos(std::string_view code, std::optional<int> link = std::nullopt);

    [[nodiscard]] std::vector<Marker> visibleMarkers() const;
    void drawMarker(VPort& port, const Marker& marker, Rows& rows) const;
    /// `room` is the width left beside the marker at the right edge, 0 when it is enough.
    void drawPointer(VPort& port, int x, int foot, int room) const;
    [[nodiscard]] bool labelHit(const Marker& marker, Rows& rows, VLocation point) const;

    const XScale& timeAxis_;
    std::string itemCode_;
    InfoServiceTable services_;
    std::vector<QuickInfo> records_;
    std::optional<Sources> loaded_;
};

}  // namespace morvalen
