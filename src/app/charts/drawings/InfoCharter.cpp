#include "app/charts/drawings/InfoCharter.h"

#include <algorithm>
#include <limits>

#include "app/host/AppContext.h"
#include "database/session/QXDatabase.h"

namespace morvalen {
namespace {

constexpr Colour pointerColour = rgb(0x6E, 0x6E, 0x6E);
/// How far after its date a record looks for a bar.
constexpr int longestDelay = 4;

std::string describe(const QuickInfo& record) {
    return record.title + ' ' + record.date.formatDate();
}

/// The edges belong to the box.
bool liesIn(VLocation point, int left, int top, int width, int height) {
    return top > 0 && VRectangle::fromSize(left, top, width + 1, height + 1).contains(point.x, point.y);
}

}  // namespace

/// Labels are laid out from right to left, and one that reaches the label before it goes a row higher.
class InfoCharter::Rows {
public:
    /// Answers the row, where 1 is the lowest.
    int place(int x, int width) {
        row_ = x + width > lastLabelX_ ? row_ + 1 : 1;
        lastLabelX_ = x;
        return row_;
    }
    void moveLastTo(int x) { lastLabelX_ = x; }

private:
    int row_ = 0;
    int lastLabelX_ = std::numeric_limits<int>::min();
};

InfoCharter::InfoCharter(Chart& pane, std::string_view itemCode)
    : InfoMarkers(pane), timeAxis_(pane.timeAxis()), itemCode_(itemCode), services_(context()) {
    InfoCharter::reload();
}

InfoCharter::Sources InfoCharter::sources() const {
    if (context().infoSession() < 0)
        return {};
    return {context().database().infoVersion(), files::info(services_.path()), services_.browserSetting()};
}

void InfoCharter::reload() {
    const Sources now = sources();
    if (std::exchange(loaded_, now) == now || itemCode_.empty() || context().infoSession() < 0)
        return;
    records_.clear();
    services_.load();
    loadInfos(itemCode_);
    for (const int link : {infoService::companyLink, infoService::sectorLink}) {
        if (const std::string code = services_.lookupLink(itemCode_, link); !code.empty())
            loadInfos(code, link);
    }
    std::ranges::stable_sort(records_, std::greater(), &QuickInfo::date);
}

void InfoCharter::loadInfos(std::string_view code, std::optional<int> link) {
    for (InfoRecord& record : context().database().infoOfObject(code)) {
        const bool never =
            record.tag == infoService::companyDescriptions || record.tag == infoService::ownership;
        if (record.tag == infoService::notes || (!never && services_.isShown(record.tag)))
            records_.push_back({record.date, link.value_or(record.tag), std::move(record.title)});
    }
}

std::vector<InfoCharter::Marker> InfoCharter::visibleMarkers() const {
    const Time first = timeAxis_.timeAt(timeAxis_.firstVisible());
    const Time last = timeAxis_.timeAt(timeAxis_.lastVisible());
    std::vector<Marker> markers;
    for (const QuickInfo& record : records_) {
        if (record.date < first || record.date > last)
            continue;
        for (int delay = 0; delay <= longestDelay; ++delay) {
            if (const int bar = timeAxis_.timeToIndex(record.date.add(TimeUnit::Days, delay)); bar >= 0) {
                markers.push_back({record, timeAxis_.positionOf(bar - 1)});
                break;
            }
        }
    }
    return markers;
}

void InfoCharter::paint(VPort& port) {
    if (!selectPenAndBrush(port))
        return;
    Rows rows;
    for (const Marker& marker : visibleMarkers())
        drawMarker(port, marker, rows);
}

void InfoCharter::drawMarker(VPort& port, const Marker& marker, Rows& rows) const {
    const VSize title = port.toLogical(port.textExtent(marker.record.title));
    const int width = title.width + 1;
    // The lowest row stands two pixels above the edge. Each row above it is a line higher, so that a title
    // that reaches the next one's start passes over it rather than through it.
    const int lowestFoot = bounds().bottom - 2;
    const int foot = lowestFoot - (title.height + 1) * (rows.place(marker.x, width + 2) - 1);
    int x = marker.x + 2;
    // Room for the arrow's head at the right edge: 0 for a whole head
    const int room = x >= bounds().right ? bounds().right - marker.x - 1 : 0;
    if ((x < bounds().right || room > 0) && foot > 0 && timeAxis_.isTop())
        drawPointer(port, marker.x, foot, room);

    if (x + width >= bounds().right) {
        x = marker.x - width;
        rows.moveLastTo(x);
    }
    if (const int y = foot + 1 - title.height; y > 0)
        port.textOut(marker.record.title, x, y);
}

void InfoCharter::drawPointer(VPort& port, int x, int foot, int room) const {
    const VPort::Saved saved(port);
    const int top = bounds().top;
    port.usePen(VPen(pointerColour));
    port.line(x, foot - 1, x, top + 2);
    // The arrow's head, which is narrower at the right edge
    for (int out = 1; out <= 2 && (room == 0 || room > out); ++out) {
        for (const int column : {x - out, x + out})
            port.line(column, top + 2 + 3 * out, column, top + 10);
    }
}

const QuickInfo* InfoCharter::findInfoAt(int x, int y) const {
    const QuickInfo* hit = nullptr;
    Rows rows;
    for (const Marker& marker : visibleMarkers()) {
        if (labelHit(marker, rows, {x, y}))
            hit = &marker.record;
    }
    return hit;
}

/// Unlike the painted labels, these have room for the service's short name and a whole line to each row, so
/// that each of a crowd of records can be reached.
bool InfoCharter::labelHit(const Marker& marker, Rows& rows, VLocation point) const {
    const int height = font().height();
    const int nameWidth = font().textExtent(services_.getShortName(marker.record.service)).width;
    const int titleWidth = font().textExtent(marker.record.title).width;
    const int top = bounds().bottom - height * rows.place(marker.x, nameWidth + titleWidth);

    int titleX = marker.x + nameWidth + 2;
    if (titleX < bounds().right && liesIn(point, marker.x, top, nameWidth + 2, height + 2))
        return true;
    if (titleX + titleWidth + 1 >= bounds().right) {
        titleX = marker.x - titleWidth - 1;
        rows.moveLastTo(titleX);
    }
    return liesIn(point, titleX, top + 1, titleWidth + 1, height + 1);
}

std::string InfoCharter::describeInfoAt(int x, int y) const {
    const QuickInfo* record = findInfoAt(x, y);
    return record ? describe(*record) : "";
}

std::optional<InfoMarkers::Item> InfoCharter::itemAt(int x, int y) const {
    const QuickInfo* record = findInfoAt(x, y);
    if (!record)
        return std::nullopt;
    const bool linked =
        record->service == infoService::companyLink || record->service == infoService::sectorLink;
    const std::string code = linked ? services_.lookupLink(itemCode_, record->service) : itemCode_;
    return code.empty() ? std::nullopt : std::optional<Item>(Item{code, *record});
}

std::string InfoCharter::statusText(int x) const {
    const Time date = timeAxis_.xToTime(x);
    const auto found = std::ranges::find(records_, date, &QuickInfo::date);
    return date.isUndefined() || found == records_.end() ? "" : describe(*found);
}

}  // namespace morvalen
