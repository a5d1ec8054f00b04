// The dialog in which the user sets up one alarm level.
#pragma once

#include "app/charts/alarms/AlarmTerms.h"
#include "app/dialogs/XDialog.h"
#include "app/dialogs/controls/NumberLine.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "foundation/ui/controls/VGroup.h"

namespace morvalen {

/// The comment of a new level of that item.
[[nodiscard]] std::string defaultComment(std::string_view itemCode);

class GuardLevelDlg : public XDialog {
public:
    V_CLASS(GuardLevelDlg, XDialog);

    // clang-format off
    enum class Id {
        Comment = 4, ChangeObject,
        Delete = 100, Signal,
        ValueStart = 1098, ValueChange, PriceGroup = 1102, PriceFromAbove, PriceFromBelow, GrowthLabel,
        VolumeGroup = 2000, Volume = 2101, NoVolume, VolumeFromAbove, VolumeFromBelow, VolumeLabel,
        Start = 3100, Stop = 3200,
        GrowthGroup = 4000, AbsoluteGrowth = 4101, PercentGrowth, PerTick, PerTickNote,
    };
    // clang-format on

    /// Only a level that `exists` can be deleted.
    GuardLevelDlg(VWindow* owner, AlarmTerms terms, bool exists);

    [[nodiscard]] AlarmTerms terms() const;
    /// The dialog was ended, unconfirmed, by "Ta bort".
    [[nodiscard]] bool deleted() const { return deleted_; }

    /// Refuses a field that holds no number or no date.
    void endModal() override;

private:
    [[nodiscard]] static DialogTemplate layout();
    void signalBoxClicked();
    void deleteClicked();
    void changeObjectClicked();

    static constexpr Time earliest = Time::date(1960, 1, 1);
    static constexpr Time latest = Time::date(2090, 1, 1);

    AlarmTerms terms_;
    bool deleted_ = false;

    VCheckBox signal_{Id::Signal, this, [this] { signalBoxClicked(); }};
    FloatLine valueStart_{Id::ValueStart, this, "%7.2f"};
    FloatLine valueChange_{Id::ValueChange, this, "%7.2f"};
    VRadioButton priceFromAbove_{Id::PriceFromAbove, this};
    VRadioButton priceFromBelow_{Id::PriceFromBelow, this};
    FloatLine volume_{Id::Volume, this, "%7.2f"};
    VExclusiveGroup volumeType_{Id::VolumeGroup, Id::NoVolume, 3, this};
    XTimeLine start_{Id::Start, this, earliest, latest};
    XTimeLine stop_{Id::Stop, this, earliest, latest};
    VRadioButton absoluteGrowth_{Id::AbsoluteGrowth, this};
    VRadioButton percentGrowth_{Id::PercentGrowth, this};
    VCheckBox perTick_{Id::PerTick, this};
    VEditLine comment_{Id::Comment, this};
    VPushButton delete_{Id::Delete, this, [this] { deleteClicked(); }};
    VPushButton changeObject_{Id::ChangeObject, this, [this] { changeObjectClicked(); }};
};

}  // namespace morvalen
