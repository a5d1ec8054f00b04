/* The C interface to the library's numbered texts, and to message boxes that can go to a log instead. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A language is the offset of its block of text numbers. Texts that it lacks are given in English. */
enum QXLanguage {
    QXEnglish = 0,
    QXSwedish = 2000,
    QXDanish = 4000,
    QXFrench = 6000,
    QXNorwegian = 8000,
    QXFinnish = 10000
};
int JGetLanguage(void);
int JSetLanguage(int language);

enum { QXTextSize = 1024, QXAttributeTextSize = 254 };
/* Null for an unknown number. */
const char* JGetStr(int id);
/* Fills a buffer of QXTextSize characters and answers the text's length. For an unknown number the buffer is
   emptied, although the length is not 0. */
int JGetStrPas(int id, char* buffer);

enum QXAttributeGroup { QXGroupSector, QXGroupCountry, QXGroupMarket, QXGroupItemType };
/* Value 0 stands for all values. The names have no gaps: the first empty one ends the group. */
char* JGetAttrStr(int value, int group, char* buffer, int size);
/* The buffer holds QXAttributeTextSize characters. */
int JGetAttrStrPas(int value, int group, char* buffer);

typedef struct QXMessages QXMessages;
/* With the flag and a path, messages are appended to that file and answered with OK, so that an unattended
   run never waits. */
QXMessages* MsgInit(int logFlag, const char* logPath);
void MsgExit(QXMessages* messages);
/* Both answer the button that was chosen; 0 for a null handle. A box is shown over the active window,
   whatever the owner. */
int MsgShow(QXMessages* messages, const char* text, const char* caption, unsigned boxType);
int MsgShowHandle(QXMessages* messages, uint64_t owner, const char* text, const char* caption,
                  unsigned boxType);

#ifdef __cplusplus
}
#endif
