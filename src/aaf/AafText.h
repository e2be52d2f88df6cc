#pragma once
// The text layer of AAF files: lines decoded to UTF-8, chunks with their line
// numbers, fields split at commas.
//
// A file may be UTF-8 (a byte order mark is skipped), UTF-16 with its byte order
// mark (either byte order), or the 8-bit Windows-1252 of older programs; each line
// that is not valid UTF-8 is read as Windows-1252. Lines end with LF, CR LF or an
// old Mac's CR alone.
// A chunk begins with '#' in the first column of a line, its identifier runs to
// the first ':' ("#A93:..." is chunk "A93"); lines that do not begin with '#'
// continue the chunk before them. Continuation lines join a chunk's text without
// a separator, but notes ("COM") keep one line break per line. Lines before the
// first chunk are ignored, and so is white space around each line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TAafChunk {
    int32_t Line = 0; // 1-based line of the chunk's '#'
    std::string Id;
    std::string Text;
};

// A line's bytes as UTF-8: unchanged when they are valid UTF-8, else each byte
// taken as a Windows-1252 character (the five bytes it leaves unassigned as the
// C1 controls of the same value).
std::string DecodeAafLine(std::string_view bytes);

std::vector<TAafChunk> SplitAafChunks(std::string_view file);

// The comma-separated fields of a chunk's text, each without white space around it.
std::vector<std::string> SplitAafFields(const std::string& text);

// Text without the C/POSIX white space (space, \f \n \r \t \v) around it.
std::string TrimAaf(std::string_view text);
