/* The C interface to the suite's folders. Paths are Windows-1252 and end with a separator. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

enum { DIRECTORY_PATH_CAPACITY = 260 };

/* Copies the folder of a directory kind into a buffer of DIRECTORY_PATH_CAPACITY bytes; one that does not
   fit gives an empty text. A kind out of range gives kind 0. Always answers 0. */
int GetDirectoryPath2(int kind, char* buffer);

/* Creates every missing folder of the path. */
void CreatePathIfNotExist(const char* path);

#ifdef __cplusplus
}
#endif
