// The fixed tags by which the nodes of a presentation's specifications are found and changed.
#pragma once

namespace morvalen::spectag {

constexpr int mainItem = 1;
constexpr int deltaX = 5;
constexpr int itemConnected = 72;
constexpr int operatorId = 498;
constexpr int intervalLength = 501;
/// The "FPNum" of a form row whose value changes no node.
constexpr int unused = 599;
constexpr int startDate = 703;
constexpr int stopDate = 704;
constexpr int dateType = 705;
constexpr int forward = 706;
constexpr int forwardOn = 707;
constexpr int inputOperator = 710;
constexpr int intraday = 711;
constexpr int intervalRow = 712;
constexpr int dateRow = 713;
constexpr int firstProfitSetting = 750;
constexpr int functionHandle = 800;
constexpr int profitReport = 1308;
/// The elements of a presentation are numbered from here.
constexpr int firstIdentifier = 2000;

}  // namespace morvalen::spectag
