// The invented companies of the sample market.
#pragma once

#include <string_view>

#include "platform/CodePage.h"

namespace morvalen::sample {

// One row drives both the simulation, which reads the four numbers, and the writer, which also
// uses the texts and the sector.
struct Company {
    // Written without code page conversion and put in front of option codes, so it has to stay
    // plain ASCII and unique.
    std::string_view code;
    std::string_view name;
    int sector;
    // Companies with the same text here are listed together by writeSets, which creates a set for
    // each new text it meets.
    std::string_view set;
    double price;       ///< what the share tends to be worth at the end
    double beta;        ///< how strongly it follows the market
    double volatility;  ///< its own, per year
    // Also decides the market place: from 100 up the writer counts the company as large.
    double turnover;    ///< millions traded on an ordinary day
};

// The order matters. MarketText.cpp picks companies by position, such as 0 for the split and 8 for
// the bank with options, and the simulation draws its random numbers in this order. A row inserted
// in the middle therefore moves notes and options to other companies and changes the prices of
// those after it.
inline constexpr Company companies[] = {
    {"TROLL", "Trollsmedjan", 1, "Industri", 180, 1.1, 0.20, 420},
    {"EVIG", "Evighetsmaskiner", 1, "Industri", 310, 1.2, 0.24, 260},
    {"KUGGE", "Kugge & Skruvlös"_1252, 1, "Industri", 95, 1.1, 0.26, 70},
    {"JATTE", "Jättekast Bygg"_1252, 6, "Industri", 140, 1.0, 0.22, 110},
    {"SKOGSRA", "Skogsrået Massa"_1252, 7, "Industri", 120, 0.9, 0.21, 150},
    {"KATTGULD", "Kattguld Gruvor", 8, "Industri", 42, 1.4, 0.42, 95},
    {"ALKEMI", "Alkemisten Kemi", 9, "Industri", 230, 0.9, 0.23, 60},
    {"PUMPA", "Pumpavagnen Fordon", 22, "Industri", 205, 1.3, 0.25, 510},
    {"DRAKE", "Drakskatten Bank", 2, "Finans", 150, 1.1, 0.17, 640},
    {"MADRASS", "Madrassbanken", 2, "Finans", 112, 1.0, 0.16, 380},
    {"PEPPAR", "Peppar Peppar Försäkring"_1252, 3, "Finans", 265, 0.7, 0.15, 90},
    {"GULDAGG", "Guldägget Invest"_1252, 4, "Finans", 240, 1.0, 0.11, 330},
    {"LUFT", "Luftslott Fastigheter", 5, "Finans", 76, 1.2, 0.28, 120},
    {"PKHUS", "Pepparkakshus Bostäder"_1252, 5, "Finans", 58, 0.9, 0.24, 35},
    {"KRISTALL", "Kristallkulan Data", 16, "Teknik", 340, 1.3, 0.36, 180},
    {"MOLN", "Molnslottet Program", 16, "Teknik", 88, 1.4, 0.45, 55},
    {"VISK", "Viskleken Telekom", 15, "Teknik", 36, 0.6, 0.17, 290},
    {"IRRBLOSS", "Irrbloss Elektronik", 17, "Teknik", 64, 1.3, 0.38, 40},
    {"MANSKEN", "Månsken Energi"_1252, 13, "Teknik", 105, 0.9, 0.30, 130},
    {"NACKEN", "Näcken Vattenkraft"_1252, 14, "Teknik", 170, 0.5, 0.14, 75},
    {"ELIXIR", "Livselixir Läkemedel"_1252, 10, "Vardag", 520, 0.6, 0.24, 460},
    {"TANDFE", "Tandfen Medicinteknik", 11, "Vardag", 195, 0.8, 0.29, 85},
    {"TORNROSA", "Törnrosa Vårdhem"_1252, 12, "Vardag", 48, 0.6, 0.25, 18},
    {"SKRONA", "Skrönan Media"_1252, 18, "Vardag", 27, 1.1, 0.33, 22},
    {"KEJSARE", "Kejsarens Nya Kläder"_1252, 19, "Vardag", 160, 1.0, 0.27, 350},
    {"SJUMILA", "Sjumilastövlar"_1252, 20, "Vardag", 215, 0.8, 0.21, 100},
    {"SPIK", "Spiksoppa Livsmedel", 21, "Vardag", 275, 0.4, 0.15, 65},
    {"SPOKSKEPP", "Spökskeppet Rederi"_1252, 23, "Vardag", 19, 1.2, 0.40, 14},
    {"MATTA", "Flygande Mattan Frakt", 24, "Vardag", 72, 1.2, 0.31, 45},
    {"ONSKE", "Önskeön Resor"_1252, 26, "Vardag", 54, 1.3, 0.34, 28},
};

}  // namespace morvalen::sample
