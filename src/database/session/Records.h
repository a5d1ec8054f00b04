/* The records of auxiliary codes, options and information items that cross the library's interface. */
#pragma once

#include "database/prices/PriceTypes.h"

/* What a data feed calls an instrument. Only the low 16 bits of the numbers are stored. */
typedef struct AuxcodeRec {
    char itemCode[16];
    int32_t feed;
    int32_t active;
    char auxCode[28]; /* read back with at most 24 characters */
    int32_t flag;
} AuxcodeRec;

enum {
    /* An option's auxiliary code in this feed is the code of its underlying instrument. */
    QXOptionFeed = 8,
    /* The size of a buffer that holds the code of any instrument with prices. */
    QXCodeSize = 12
};

typedef struct QXOptionDefinition {
    int32_t type; /* 1 for a call */
    QXTime expiry;
    QXTime start; /* always undefined */
    float strike;
} QXOptionDefinition;

typedef struct QXOptionPrices {
    float bid;
    float ask;
    float close;
} QXOptionPrices;

enum QXInfoTag {
    QXTagNote = 30,
    QXTagCompanyDescription = 32,
    QXTagUnknown = 4095 /* an item that is stored already keeps its tag */
};

/* A news item or a note, without its text. Object code, date and title are its key. */
typedef struct InfoDataRec {
    char objectCode[14];
    char date[11]; /* "yyyy-mm-dd" */
    char title[81];
    int32_t tag; /* the information service */
    char author[31];
    char clock[13];
} InfoDataRec;
