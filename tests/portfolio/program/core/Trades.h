// Trades for the tests, by the fields that matter to them.
#pragma once

#include <string>

#include "portfolio/program/core/Records.h"

namespace morvalen::morport::trades {

inline TTransRec trade(std::string date, std::string code, std::uint8_t type, float number, float price,
                       float amount, float courtage = 0) {
    TTransRec trans;
    trans.Date = std::move(date);
    trans.Code = std::move(code);
    trans.TransType = type;
    trans.Number = number;
    trans.Price = price;
    trans.Amount = amount;
    trans.Courtage = courtage;
    return trans;
}

}  // namespace morvalen::morport::trades
