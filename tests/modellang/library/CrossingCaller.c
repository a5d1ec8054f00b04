/* A C program's whole way through the library: log in, store, compile and run a model. */
#include <stddef.h>

#include "modellang/api/Formix.h"

/* MAVN is called once with its library name and once without; both have to find the standard
   function. */
static const char source[] =
    "par(main : instrument; fast, slow : integer; out buy, sell : booleanvector);\n"
    "var f, s : realvector;\n"
    "begin\n"
    "  f := Std.MAVN(main.close, fast); s := MAVN(main.close, slow);\n"
    "  buy := (f > s) and (Shift(f, 1) <= Shift(s, 1));\n"
    "  sell := (f < s) and (Shift(f, 1) >= Shift(s, 1));\n"
    "end;\n";

/* Over ten bars. Returns the number of the step that failed, or 0. */
int runCrossingFromC(const char* root, const uint32_t* times, uint8_t* buy, uint8_t* sell, FXError* error) {
    /* With averages over 2 and 3 closes, bar 4 has 8 against 8 and bar 5 has 10.5 against 9.33, so
       buy is set at bar 5. Bar 7 has 12.5 against 12.33 and bar 8 has 9.5 against 11, so sell is
       set at bar 8. */
    float closes[] = {10, 9, 8, 7, 9, 12, 14, 11, 8, 6};
    FXInstrument share = {._szCode = "VOLV", ._lpfClose = closes};
    /* The entries follow the order of the par list. The model declares no result, so there is no
       entry for one in front. */
    FXParValue values[] = {
        {._iType = FX_VARTYPE_INSTRUMENT, ._lpInstrument = &share},
        {._iType = FX_VARTYPE_INTEGER, ._lInteger = 2},
        {._iType = FX_VARTYPE_INTEGER, ._lInteger = 3},
        {._iType = FX_VARTYPE_BOOLEANVECTOR, ._lpcBooleanVector = buy},
        {._iType = FX_VARTYPE_BOOLEANVECTOR, ._lpcBooleanVector = sell},
    };
    FXGraphic* graphics = NULL;
    int32_t graphicCount = 0;

    FXLogin("C caller", root, "GRAMMAR", FX_LANGUAGE_ENGLISH, NULL, error);
    if (error->_iKindOfError != FX_NO_ERROR || FXNewLib("Trend", error) != 0)
        return 1;
    const int32_t handle = FXNewFun("Trend", "Crossing", error);
    FXSaveFun(handle, source, error);
    if (error->_iKindOfError != FX_NO_ERROR)
        return 2;
    if (FXCompileFun(handle, NULL, error, 1) != 0)
        return 3;
    FXParameterInfo parameters[5];
    /* The length is tested first, so the list is only written when it fits the five entries. */
    if (FXGetParameterListLength(handle, error) != 5 || !FXGetParameterList(handle, parameters, error) ||
        parameters[0]._iKind != FX_PAR_INPUT || parameters[4]._iKind != FX_PAR_VAR)
        return 5;
    /* Ten bars, with the last one, index 9, as the current bar. */
    FXExecuteFun(handle, values, 5, times, 10, 9, 0, &graphics, &graphicCount, error);
    if (error->_iKindOfError != FX_NO_ERROR)
        return 4;
    /* Gives back what the run handed out, such as the graphics. The signals are in the caller's
       own arrays and stay valid. */
    FXCleanUpAfterExecuteFun();
    FXReleaseFun(handle, error);
    FXLogout();
    return 0;
}
