// Trend lines, texts and information markers, as far as a pane knows them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/charts/panes/DrawObject.h"
#include "app/host/InfoServiceTable.h"
#include "modellang/api/Run.h"

namespace morvalen {

class Chart;
class YScale;

/// Something that lies on top of the graphs.
class Drawing : public DrawObject {
public:
    enum class Kind { TrendLine, Text };
    /// Only the user's own drawings are saved with a chart.
    enum class Origin { User, Generated, Alarm };

    Drawing(ChartGeneral& pane, Kind kind) : DrawObject(pane), kind_(kind) {}

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] Origin origin() const { return origin_; }
    void setOrigin(Origin origin) { origin_ = origin; }

private:
    Kind kind_;
    Origin origin_ = Origin::User;
};

/// The marks of an item's news and notes.
class InfoMarkers : public DrawObject {
public:
    using DrawObject::DrawObject;

    /// Whether `reload` would find anything to do.
    [[nodiscard]] virtual bool isOutOfDate() const { return false; }
    virtual void reload() = 0;
    /// For the status line; empty when no marker lies at the point.
    [[nodiscard]] virtual std::string describeInfoAt(int /*x*/, int /*y*/) const { return {}; }

    /// The item whose marker lies at the point, and the object it belongs to.
    struct Item {
        std::string code;
        QuickInfo info;
    };
    [[nodiscard]] virtual std::optional<Item> itemAt(int /*x*/, int /*y*/) const { return std::nullopt; }
};

/// How a pane gets objects of the classes that build on it. It leaves out an object whose maker is not set
/// or answers null, and one that has `failed`.
struct DrawingMakers {
    using FromBlock = std::function<std::unique_ptr<Drawing>(Chart&, YScale&, const ParameterBlock&)>;

    /// From what `save` wrote, in a user block or a presentation.
    FromBlock trendLine;
    FromBlock text;
    /// From a model's annotation, whose dates and values the pane has found to be usable.
    std::function<std::unique_ptr<Drawing>(Chart&, YScale&, const modellang::Graphic&)> generated;
    std::function<std::unique_ptr<InfoMarkers>(Chart&, std::string_view itemCode)> infoMarkers;
};

/// The one set of the program. A test may put in makers of its own.
[[nodiscard]] DrawingMakers& drawingMakers();

}  // namespace morvalen
