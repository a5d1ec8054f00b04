/* The records and codes that cross the boundary of the model-language library. Valid C and C++. */
#pragma once

#include <stdint.h>

enum {
    FX_ID_LENGTH = 150,              /* longest library, function or variable name */
    FX_NAME_BUFFER_LENGTH = 151,     /* a buffer that receives such a name */
    FX_PATH_BUFFER_LENGTH = 1024,    /* a buffer that receives a path */
    FX_ERROR_TEXT_LENGTH = 300,      /* a message with its terminator */
    FX_INSTRUMENT_CODE_LENGTH = 12,  /* an instrument code with its terminator */
    FX_MIN_VAR_STRING_LENGTH = 1000, /* the buffer behind a VAR string parameter */
    FX_SET_BUFFER_LENGTH = 9000,     /* the buffer in which GETDATA receives a set */
    FX_MAX_GRAPHICS = 1000,          /* drawings that one run may add */
    FX_NO_FUNCTION = -1              /* the handle of a function that does not exist */
};

/* The types of the language. */
enum FXVarType {
    FX_VARTYPE_UNDEF = -1,
    FX_VARTYPE_INTEGER = 0,
    FX_VARTYPE_REAL = 1,
    FX_VARTYPE_BOOLEAN = 2,
    FX_VARTYPE_INTEGERVECTOR = 3,
    FX_VARTYPE_REALVECTOR = 4,
    FX_VARTYPE_BOOLEANVECTOR = 5,
    FX_VARTYPE_TIME = 6,
    FX_VARTYPE_STRING = 7,
    FX_VARTYPE_INSTRUMENT = 8,
    FX_VARTYPE_SET = 9,
    FX_VARTYPE_TIMEVECTOR = 10
};

/* Added to a message id to find its text. Languages without texts of their own get the English ones. */
enum FXLanguage {
    FX_LANGUAGE_ENGLISH = 0,
    FX_LANGUAGE_SWEDISH = 2000,
    FX_LANGUAGE_DANISH = 4000,
    FX_LANGUAGE_FRENCH = 6000
};

enum FXErrorKind {
    FX_NO_ERROR = 0,
    FX_RUNTIME_ERROR = 1,
    FX_COMPILE_ERROR = 2,
    FX_OTHER_ERROR = 3,
    FX_TERMINATED = 4 /* the function ran TERMINATE; the text is its own */
};

/* The outcome of a call. With the kind FX_NO_ERROR the other fields mean nothing. */
typedef struct FXError {
    char _szFunctionName[FX_ID_LENGTH];
    char _szLibraryName[FX_ID_LENGTH];
    int32_t _iKindOfError; /* an FXErrorKind */
    int32_t _iMessageId;   /* see Messages.h */
    char _szText[FX_ERROR_TEXT_LENGTH];
    int32_t _iDetail;         /* the type code or limit that the message speaks of, else 0 */
    int32_t _iParameterIndex; /* the offending entry of the value list with message 517, else 0 */
    int32_t _iStartLine;      /* lines and columns count from 1; 9999 is the end of the text */
    int32_t _iStartColumn;
    int32_t _iEndLine;
    int32_t _iEndColumn;
} FXError;

enum FXParKind { FX_PAR_RESULT = 0, FX_PAR_VAR = 1, FX_PAR_INPUT = 2 };

/* One entry of a parameter list: the result first, when there is one, then the parameters. */
typedef struct FXParameterInfo {
    int32_t _iType; /* an FXVarType */
    int32_t _iKind; /* an FXParKind */
    char _szName[152];
} FXParameterInfo;

/* An instrument's code and price columns, each as long as the time vector. A null column is all undefined,
   and is allowed only where the function cannot write to it. */
typedef struct FXInstrument {
    char _szCode[FX_INSTRUMENT_CODE_LENGTH];
    float* _lpfOpen;
    float* _lpfClose;
    float* _lpfHigh;
    float* _lpfLow;
    float* _lpfVol;
    float* _lpfEvol;
} FXInstrument;

/* One entry of the value list of a run, in the order of the parameter list. The run writes to the result
   and to VAR parameters in place and never to the others. */
typedef struct FXParValue {
    int32_t _iType; /* an FXVarType; it selects the member below */
    union {
        void* _lpData; /* first, so that zero-initialising clears every member */
        int32_t _lInteger;
        float _fReal;
        uint8_t _cBoolean; /* 0 or 1 */
        uint32_t _ulTime;
        int32_t* _lplIntegerVector;
        float* _lpfRealVector;
        uint8_t* _lpcBooleanVector;
        char* _lpszString; /* FX_MIN_VAR_STRING_LENGTH bytes when the run may write to it */
        FXInstrument* _lpInstrument;
        char** _lppszSet; /* codes, ended by a null; a null list is the empty set */
    };
} FXParValue;

enum FXGraphicKind { FX_GRAPHIC_TEXT = 0, FX_GRAPHIC_LINE = 1 };

/* A drawing added by ADDGRAPHIC. The x values are indices of the time vector. */
typedef struct FXGraphic {
    int16_t _iKind;      /* an FXGraphicKind */
    int16_t _iParameter; /* the entry of the value list that it belongs to, or -1 */
    char* _lpszText;
    int32_t _lX1;
    int32_t _lX2;
    float _fY1;
    float _fY2;
} FXGraphic;

/* The length of a bar, as the first entry of the time vector tells it. */
enum FXTimeUnit { FX_UNIT_INTRADAY = 1, FX_UNIT_DAY = 2, FX_UNIT_WEEK = 3, FX_UNIT_MONTH = 4 };

/* The host's answers to GETDATA. Models read these numbers from their status variable. */
enum FXDataStatus {
    FX_DATA_OK = 0,
    FX_DATA_WRONG_TARGET_TYPE = 1, /* the detail is a type code */
    FX_DATA_UNKNOWN_KIND = 2,
    FX_DATA_UNKNOWN_ITEM = 3,
    FX_DATA_UNKNOWN_FIELD = 4,
    FX_DATA_NOT_AVAILABLE = 5,
    FX_DATA_NO_PROVIDER = 6, /* set by the library when the host gave no callback */
    FX_DATA_NOT_FOR_INTRADAY = 7,
    FX_DATA_NO_KEY_FIGURE = 8,
    FX_DATA_TWO_KEY_FIGURES = 9,
    FX_DATA_BAD_REPORT_KIND = 10,
    FX_DATA_BAD_REPORT_PERIOD = 11,
    FX_DATA_BAD_VALUE_SELECTOR = 12,
    FX_DATA_UNKNOWN_KEY_FIGURE_NAME = 13,
    FX_DATA_UNKNOWN_KEY_FIGURE_NUMBER = 14,
    FX_DATA_TARGET_TOO_SMALL = 15,
    FX_DATA_NO_OPTIONS = 16
};

/* Asked about ten times a second while a function runs, on the thread of the run. Non-zero stops the run,
   which then fails with a run-time error. */
typedef int32_t (*FXBreakCallback)(void);

/* Answers one GETDATA statement, on the thread of the run. By `targetType`, `target` is an int32_t, a float,
   `length` floats, a time word, an FXInstrument, or for a set FX_SET_BUFFER_LENGTH zeroed bytes that receive
   ";CODE;CODE;". The host always sets `*status` to an FXDataStatus. */
typedef void (*FXDataCallback)(void* target, int32_t targetType, const char* text1, const char* text2,
                               const char* text3, const char* text4, const char* text5, int32_t number1,
                               int32_t number2, int32_t number3, int32_t number4, int32_t number5,
                               int32_t number6, const uint32_t* times, int32_t length, int32_t timeUnit,
                               int32_t minutes, int32_t* status, int32_t* detail);
