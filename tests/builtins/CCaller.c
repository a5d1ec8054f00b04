/* Uses the library as a program written in C does. */

#include <float.h>
#include <string.h>

#include "builtins/Kalfun.h"

/* Leaves the enclosing function with the line of the failed check, so it fits only functions that
   return an int and keep 0 for success. */
#define CHECK(condition) \
    if (!(condition))    \
    return __LINE__

/* The day starts at bit 7, the month at bit 12 and the year at bit 16; the seven bits below stay
   zero. Day 31 gives 31 << 7 = 3968, just below the month's 4096. */
static unsigned date(unsigned year, unsigned month, unsigned day) {
    return year << 16 | month << 12 | day << 7;
}

/* The caller's start goes through by pointer and comes back moved, while the end is a local copy. */
static int run(const char* name, int* start, int end, void* first, void* second, void* result) {
    void* args[] = {first, second};
    return MODFExecuteFunctionByName(name, start, &end, args, 2, &result, 1);
}

static int lookUp(void) {
    FunctionHeader header;
    char text[MODF_ERROR_TEXT_SIZE];
    int count = 1;
    /* The 1 begins the enumeration and takes its first function, so the count begins at 1 too. */
    CHECK(MODFNextFunction(&header, 1) >= 0 && strcmp(header.name, "Abs") == 0);
    while (MODFNextFunction(&header, 0) >= 0)
        ++count;
    CHECK(count == 119 && strcmp(header.name, "Yield") == 0 && MODFNextFunction(&header, 0) == -1);

    /* Names match in any case but only as a whole, and a failed lookup leaves the header as it
       was. */
    CHECK(MODFGetFunctionByName("mavn", &header) == 4);
    CHECK(MODFGetFunctionByName("mav", &header) == -1 && MODFGetFunctionByHandle(131, &header) == -1);
    CHECK(strcmp(header.name, "MAVN") == 0);
    CHECK(strcmp(MODFVersionInfo(&count), "Not available") == 0 && count == 131);
    CHECK(strcmp(MODFErrorString(7, text), "7") == 0);
    return 0;
}

static int compute(void) {
    float gapped[] = {1, FLT_MIN, 3, 5};
    float prices[] = {100, 105, 110, 104, 112, 98};
    const float smoothed[] = {100, 105, 110, 110, 112, 98};
    float out[6] = {0};
    float percent = 10;
    int count = 2;
    int start = 0;
    unsigned day = date(2024, 1, 31);
    unsigned moved = 0;

    CHECK(run("MAVN", &start, 3, gapped, &count, out) == 0);
    /* The undefined element is skipped, not averaged: 1 alone gives 1, 3 alone gives 3, then (3 +
       5) / 2 = 4. */
    CHECK(start == 1 && out[1] == 1 && out[2] == 3 && out[3] == 4);
    start = 0;
    /* 104 is less than 10 percent below 110, so 110 stays; 98 is 12.5 percent below 112 and is
       followed. */
    CHECK(run("Smooth", &start, 5, prices, &percent, out) == 0 && memcmp(out, smoothed, sizeof out) == 0);
    count = 1;
    CHECK(run("NextMonth", &start, 0, &day, &count, &moved) == 0 && moved == date(2024, 2, 29));
    return 0;
}

int firstFailureOfCCaller(void) {
    const int line = lookUp();
    return line ? line : compute();
}
