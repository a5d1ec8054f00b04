// A starter of two stages, whose exit code tells that both ran and how many arguments there were.
#include "starter/StartRecord.h"

void MorvalenStart(morvalen::StartRecord* record) {
    record->exitCode = 40;
    record->entry = [](morvalen::StartRecord* same) { same->exitCode += same->argumentCount; };
}
