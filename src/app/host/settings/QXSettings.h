// The settings that the user edits in the settings dialog, and the records that features read them from.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "foundation/core/Time.h"
#include "platform/IniFile.h"

namespace morvalen {

/// The numbers are stored in files.
enum class ChartPeriod { Day, Week, Month, Intraday };

/// The forced chart period: the time scale that presentations open in.
struct ChartPeriodOverride {
    bool active = false;
    ChartPeriod period = ChartPeriod::Day;
    /// A presentation with a time scale of its own, other than days, keeps it.
    bool useModelStandard = false;

    bool operator==(const ChartPeriodOverride&) const = default;
};

/// Members are named for their keys, and start with the keys' defaults.
struct GeneralSettings {
    int maxVecLen = 4000;
    bool loadLastProfile = false;
    bool showAnalyst = true;
    bool showUpdateIntraday = true;
    int confirmExit = 1;

    // The object-information popup
    bool showPeriod = true;
    std::string startDate = "2012-01-02";
    std::string endDate = "2012-12-31";
    bool startOfYear = true;
    bool today = true;
    bool color = true;
    bool latestProc = true;
    bool latestVal = true;
    bool showPrice = true;
    bool high = true;
    bool low = true;
    bool first = true;
    bool last = true;
    bool volume = true;
    bool pe = true;
    bool attribute = true;

    // The database library
    bool checkDB = false;
    bool sync = false;
    int language = 2000;
    int clearInfoDB = 3;

    bool operator==(const GeneralSettings&) const = default;
};

struct AnalysisSettings {
    std::string interestObject;
    float interestAdd = 0;
    float courtage = 0;
    /// The order in which stored optimal parameters are tried: 1 own, 2 short-term, 3 long-term.
    int opt1 = 3;
    int opt2 = 2;
    int opt3 = 1;
    bool failOnNoData = false;

    // Alarm levels
    bool showInCharts = true;
    bool delOldSignals = false;
    int delAfterDays = 0;

    int stdPeriod = 0;  ///< a `ChartPeriod`
    bool stdPeriodInPres = false;
    bool useModelStd = false;
    bool loadDataRaw = false;  ///< prices are not adjusted for splits
    bool glStyle = true;       ///< which of two colours a highlighted line gets

    bool operator==(const AnalysisSettings&) const = default;
};

/// What the profit test, the optimiser, the alarm levels and the speed bar go by.
struct EconomicSettings {
    std::string interestObject;  ///< a code of at most 11 characters
    float interestAdd = 0;
    float courtage = 0;
    std::array<int, 3> parameterTypes{2, 1, 0};  ///< counted from 0, the preferred one first
    bool failOnNoData = false;
    bool showInCharts = true;
    bool deleteOldSignals = false;
    int deleteAfterDays = 0;
    ChartPeriodOverride chartPeriod;
};

struct ObjectInfoOptions {
    bool fromStartOfYear = false;
    Time startDate;
    bool untilToday = false;
    Time endDate;
    bool colour = false;
    bool showPeriod = false;
    bool latestPercent = false;
    bool latestValue = false;
    bool last = false;
    bool first = false;
    bool high = false;
    bool low = false;
    bool volume = false;
    bool pe = false;
    bool attribute = false;
};

class QXSettings {
public:
    /// Edits the two records, and answers whether the user confirmed.
    using Dialog = std::function<bool(GeneralSettings&, AnalysisSettings&)>;

    explicit QXSettings(const IniFile& ini);

    /// Writes all keys, or none.
    [[nodiscard]] bool save() const;
    /// True when the user confirmed and the new settings were saved; the records then hold them. A failure to
    /// save is shown and leaves the records as they were.
    bool showDialog(const Dialog& dialog);

    void fillEconomicSettings(EconomicSettings& settings) const;
    void fillObjectInfoOptions(ObjectInfoOptions& options) const;

    [[nodiscard]] bool codeAsName() const { return codeAsName_; }

    GeneralSettings general;
    AnalysisSettings analysis;

private:
    IniFile ini_;
    bool codeAsName_ = false;
};

/// At most 19 characters, with hyphens for slashes and backslashes.
[[nodiscard]] std::string normaliseDateText(std::string_view text);

}  // namespace morvalen
