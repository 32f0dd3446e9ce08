#pragma once
// Text helpers shared by the readers: 8-bit decoding, character counts and case-insensitive compares.
#include <cstddef>
#include <string>
#include <string_view>

namespace kyp {

bool IsValidUtf8(std::string_view s);
// Windows-1252 bytes to UTF-8 (the five undefined bytes map to the same code point).
std::string Cp1252ToUtf8(std::string_view s);
// Settings-file text, and names from the file system as they are shown: kept when it is valid
// UTF-8, else read as Windows-1252.
std::string DecodeText(std::string_view s);

// Characters of a name: code points when the text is valid UTF-8, else bytes.
std::size_t CharCount(std::string_view s);
// The first n characters (never splits a UTF-8 sequence).
std::string TruncateChars(std::string_view s, std::size_t n);

// Letter case ignored for ASCII and the Latin letters of U+00C0..U+017F.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// A text equal for exactly the names that EqualsIgnoreCase finds equal, to keep in a set.
std::string IgnoreCaseKey(std::string_view s);
// Upper case of UTF-8 text for ASCII and Latin-1 (é gives É, ÿ gives Ÿ; ß and µ have no single
// upper letter and stay). Other characters and bytes that are not valid UTF-8 are kept.
std::string Utf8Upper(std::string_view s);

inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
std::string AsciiLower(std::string_view s);
// Inline: the settings lookups call it for every key they pass.
inline bool AsciiIEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}
bool AsciiIContains(std::string_view haystack, std::string_view needle);
// Name order of the lists: ASCII letters compared without case, then byte by byte
// ("p01" < "P02" < "p02" < "p10").
bool NameLess(std::string_view a, std::string_view b);

// Blanks and control characters (codes up to 32) removed from both ends.
std::string_view Trim(std::string_view s);

}  // namespace kyp
