/* The whole C interface of the market database library.

   Calls take a session handle from KessaDBLogon first. Unless they say otherwise they answer 1 for success
   and 0 for failure or an invalid handle. Texts are in Windows-1252; a buffer's size counts its terminator.
   A session is used by one thread at a time. */
#pragma once

#include "database/api/CompatibilityCalls.h"
#include "database/api/FileApi.h"
#include "database/api/FilterCalls.h"
#include "database/api/InfoCalls.h"
#include "database/api/InstrumentCalls.h"
#include "database/api/SessionCalls.h"
#include "database/import/ImportCalls.h"
#include "database/mail/MailCalls.h"
#include "database/prices/PriceCalls.h"
#include "database/reports/ReportCalls.h"
#include "database/store/StoreCalls.h"
#include "database/texts/TextCalls.h"
