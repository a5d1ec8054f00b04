// The commands of the main window.
#pragma once

namespace morvalen {

/// The number of a menu's command is also its help context.
// clang-format off
enum class CommandId {
    // File
    NewAlarmLevel = 108, NewObjectList = 110, NewAutoPilot = 111, NewNote = 112, ChooseItem = 411,
    // CommandTable keys its rows by these values, so two commands with the same number would share
    // one row, with its texts, handler and condition.
    OpenDocument = 101, SaveDocument = 102, EditDocument = 103, DeleteDocument = 104, ExportPicture = 150,
    ExportTable = 151, ExportModel = 154, ImportModel = 155, Print = 105, PageSetup = 106,
    // The number does not tell the menu: Settings has 608 among the 100s here, so a test on a
    // range of numbers would pick the wrong commands.
    ShareTrading = 113, Settings = 608, UpdaterSettings = 199, Exit = 107,

    // Edit
    Cut = 201, Copy = 202, Paste = 203, Delete = 204,

    // Analyse
    Run = 301, RunOnObjectList = 313, SimpleModel = 303, DayData = 314, WeekData = 315, MonthData = 316,
    IntradayData = 317,

    // Object list
    NextItem = 409, PreviousItem = 410, ChooseListItem = 412, ChangeFavorite = 417, UseFavorite = 418,
    EditObjectList = 413,

    // Table
    StockListTable = 901, IntradayTable = 408, SizeFigures = 902, ResultFigures = 903, MarginFigures = 904,
    ReturnFigures = 905, PriceFigures = 906, FinancialFigures = 907, BalanceFigures = 910,
    StandardFigures = 912, OwnFigures = 908, LastUpdateTable = 606, Handbook = 911,

    // Update
    UpdateDaily = 512, UpdateSnapshots = 513, UpdateSome = 514, UpdateInterval = 515, UpdateIntraday = 1003,
    UpdateNames = 516, UpdateHistory = 517,

    // View
    AnalystPanel = 609, ChartTools = 603, SpeedBar = 601, StatusLine = 604, OwnText = 620, InfoBrowser = 612,
    // SpeedBar is also a class of this namespace; CommandId::SpeedBar is clear wherever both are
    // visible.
    NotesBrowser = 621, CompanyDescription = 614, ItemKeyFigures = 613, AlarmTable = 605, Mail = 607,

    // Modules
    DatabaseManager = 504, IndexProgram = 508, PortfolioProgram = 507, DataUpdater = 501, TradePage = 510,
    // The best models, 307 to 310, and the collections, 319 to 322, both run day, week, month,
    // intraday, like DayData to IntradayData.
    Optimise = 305, OptimalParameters = 920, BestModelDay = 307, BestModelWeek = 308, BestModelMonth = 309,
    BestModelIntraday = 310, BestModelTable = 318, CollectionDay = 319, CollectionWeek = 320,
    CollectionMonth = 321, CollectionIntraday = 322, BestModelInfo = 311, TomorrowsSignals = 312,
    FunctionControl = 616, PresentationControl = 618,

    // Help
    Help = 702, Tips = 705, About = 704,

    // In no menu
    ChooseObjectList = 2001, ChooseWorkspace, ObjectInfo, CloseAllWindows, PreviousWindow, NextWindow,
    // Numbered on from 2001, so TileWindows is 2007 and MakerWebPage 2012; a name put in between
    // shifts those after it. None of this group has an entry in commandTexts, so their buttons
    // bring their own tips.
    TileWindows, CandleStyle, BarStyle, LineStyle, ItemWebPage, MakerWebPage,
};
// clang-format on

}  // namespace morvalen
