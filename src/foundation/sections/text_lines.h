// Raw ANSI bytes split into lines.
#pragma once

#include <string>
#include <vector>

class CTextLines {
  public:
    // Replaces the lines with those of data: LF, CR and CR LF end a line; end-of-file bytes
    // (0x1A) are dropped; a double-byte character is never split, so its second byte never ends
    // a line. An empty line between two line ends is kept; nothing follows a final line end.
    // A utility code: 2 for null data or a length below 1.
    int Split(const char* data, int length);

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};
