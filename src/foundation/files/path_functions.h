// Tests and helpers on files and paths by name.
#pragma once

#include <cstddef>

inline constexpr char PathSeparator = '\\';

// The longest joined path, in characters without the terminator; the destination of JoinPath
// holds one more.
inline constexpr std::size_t kJoinedPathLimit = 260;
inline constexpr std::size_t kJoinedPathLimitW = 521;

// The last character of text is the separator, not the trail byte of a double-byte character.
bool EndsWithSeparator(const char* text);

// 1 when a directory search for the path finds an entry, else 0 (also for null).
int FileExists(const char* path);
int FileExistsW(const char16_t* path);

// 0 when the file was deleted, 6 when not.
int DeleteUtilFile(const char* path);
int DeleteUtilFileW(const char16_t* path);

// 1 when the path's attributes can be read and do not include read-only, else 0.
int IsWritableFile(const char* path);

// Writes directory, a separator unless the directory already ends with one, and name into
// destination (kJoinedPathLimit + 1 characters). 4, with nothing written, when the joined path
// would be longer than kJoinedPathLimit; 2 for a null argument; else 0. A trail byte of a
// double-byte character is not taken for the separator.
int JoinPath(char* destination, const char* directory, const char* name);
// The same for UTF-16 text; the destination holds kJoinedPathLimitW + 1 characters.
int JoinPathW(char16_t* destination, const char16_t* directory, const char16_t* name);

// Makes sure the text in an array of capacity characters ends with a backslash and answers its
// length afterwards: 0 for an empty or null text; the length unchanged when it already ends with
// one, or when the backslash and the terminator would not fit.
std::size_t AppendBackslash(char* text, std::size_t capacity);
