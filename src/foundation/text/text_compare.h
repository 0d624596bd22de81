// Comparisons of ANSI text that keep double-byte pairs together.
#pragma once

// Negative, 0 or positive as a is before, equal to or after b, ignoring the case of ASCII
// letters; a double-byte character compares by its two bytes. Null sorts before any text.
int CompareTextNoCase(const char* a, const char* b);

// Compares version texts such as "V1.20.3": first the text before the first digit (as
// CompareTextNoCase), then the numbers in order, a missing one counting as 0. Negative, 0 or
// positive; equalOut (may be null) receives 1 when the two are equal, else 0.
int CompareVersionText(const char* a, const char* b, int* equalOut);
