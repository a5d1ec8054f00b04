/* The C interface to binary files and to text files of CR LF lines. Every call accepts a null handle. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QXFile QXFile;

enum { BINFILE_CREATE = 0, BINFILE_UPDATE = 1, BINFILE_READ = 2 };
enum { TEXTFILE_CREATE = 0, TEXTFILE_READ = 1, TEXTFILE_APPEND = 2 };

/* Null when the file cannot be opened. */
QXFile* BinFileOpen(const char* path, int mode);
QXFile* BinFileOpenNoBuffer(const char* path, int mode);
/* These two answer the number of bytes moved. */
int32_t BinFileRead(QXFile* file, void* buffer, int32_t count);
int32_t BinFileWrite(QXFile* file, const void* buffer, int32_t count);
int BinFileSeek(QXFile* file, int32_t offset);
int32_t BinFileSize(QXFile* file);
/* The file descriptor, or -1. */
int BinFileGetHandle(QXFile* file);
/* Always releases the handle. Answers 0 when something written did not reach the file. */
int BinFileClose(QXFile* file);

QXFile* TextFileOpen(const char* path, int mode);
/* Keeps at most size - 1 characters and drops the rest of the line. Answers 0 at the end of the file. */
int TextFileReadLine(QXFile* file, char* buffer, int32_t size);
int TextFileWriteLine(QXFile* file, const char* text);
int TextFileReset(QXFile* file);
int32_t TextFileSize(QXFile* file);
/* Returns when the data is on the disk. */
int TextFileFlush(QXFile* file);
int TextFileClose(QXFile* file);

#ifdef __cplusplus
}
#endif
