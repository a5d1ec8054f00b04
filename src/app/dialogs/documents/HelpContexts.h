// The help contexts of the program's windows and dialogs: the number that F1, Shift+F1 and a Hjälp button ask
// for. Each has a paragraph of the user guide (`guideTopic`); a context that a model brings with it does not.
#pragma once

namespace morvalen {

enum class HelpContext : int {
    Indicators = 300,  ///< a chart or sheet of a model that is one of the indicators
    IndicatorOfItsOwn = 311,
    ChartSettings = 1002,
    TimeAxis = 1010,  ///< also the price axis of a point and figure chart
    ValueAxis = 1011,
    ObjectListEditor = 1012,
    ModelForm = 1013,  ///< also a chart of a model that gives no help of its own
    OpenModel = 1014,
    ChartTools = 1015,
    Print = 1016,
    CurrentKeyFigures = 1018,
    TableColumns = 1019,
    ChooseObject = 1021,
    PanelSettings = 1023,
    InformationList = 1051,
    AlarmTable = 1202,
    QuoteTable = 1203,
    PriceList = 1204,
    ModelSheet = 1205,
    OptimisationResults = 1206,
    StoredParameters = 1207,
    SignalResults = 1208,
    BestModels = 1209,
    BestModelSheet = 1210,
    Report = 1211,
    KeyFigures = 1212,
    ModelDocument = 1301,
    AutoPilot = 1303,
    PresentationCall = 1500,
    PresentationChart = 1501,
    PresentationTable = 1502,
    PresentationSettings = 1503,
    LegendLine = 1505,
    ConnectLines = 1506,
    LevelLines = 1507,
    FunctionLibrary = 1508,
    PresentationLibrary = 1509,
    CompileErrors = 1510,
    Optimisation = 1511,
    OptimisationParameters = 1512,
    ProfitTestLimits = 1513,
    ParameterUsage = 1514,
    BestParameters = 1515,
    Signals = 1520,
    OptionTable = 1601,
};

/// As a window keeps it.
[[nodiscard]] constexpr int contextNumber(HelpContext context) {
    return static_cast<int>(context);
}

}  // namespace morvalen
