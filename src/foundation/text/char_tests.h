// Single-byte and double-byte character tests on ANSI text in the system's code page. Each takes
// a pointer into the text and treats a null pointer as "no".
#pragma once

// The byte at p is a lead byte of the double-byte code page and it and the byte after it are
// both non-zero, so the two form one character.
bool IsLeadByte(const char* p);

// The byte at p lies in 1..127 and is white space (blank, tab, line end, vertical tab, form feed).
bool IsSpaceChar(const char* p);

// The byte at p is a decimal digit.
bool IsDigitChar(const char* p);

// p advanced past white space; null for null.
const char* SkipBlanks(const char* p);

// The first character is the terminator.
bool IsEmptyString(const char* text);
bool IsEmptyStringW(const char16_t* text);

// The character after the one at p, keeping a double-byte pair together; p itself at the
// terminator.
const char* NextTextChar(const char* p);

// Every '\' of text becomes ',', as the spooler and the system's object names want it; the
// trail byte of a double-byte character is kept. Nothing for null.
void ReplaceBackslashes(char* text);

// The start of the last character of text, keeping double-byte pairs together; null for an
// empty text.
const char* LastTextChar(const char* text);
