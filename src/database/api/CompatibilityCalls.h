/* Calls that older programs still make, and that have nothing left to do. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Of the former table engine's calls, which all answer 0, these three frame a program's run. */
int PXSetDefaults(int, int, int, int, int, int);
int PXWinInit(const char* client, int mode);
int PXExit(void);

int GetDllLanguage(void);
int check_mem(const void* pointer, const char* source, int line);
void DEBUGOUT(const char* format, ...);

/* Both answer -1, the second after a message. */
int KessaDBConvert(int session);
int KessaDBRebuildSecurDB(int session);

#ifdef __cplusplus
}
#endif
