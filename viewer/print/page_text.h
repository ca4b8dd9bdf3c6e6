// The texts of a printed page's header and footer, and the grid laid over the page: 80 columns
// by 66 lines.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

inline constexpr int32_t kPageColumns = 80;
inline constexpr int32_t kPageLines = 66;
// Header and footer texts are cut to this many characters.
inline constexpr size_t kHeaderTextLength = 40;

// The x of grid column `column` on a page `width` units wide (integer arithmetic).
inline int32_t gridColumnX(int32_t width, int32_t column) { return column * width / kPageColumns; }
// The y of grid line `line` on a page `height` units high.
inline int32_t gridLineY(int32_t height, int32_t line) { return line * height / kPageLines; }

// A text of 40 or more characters as its first 17 characters, "..." and its last 20 (40 in
// all); shorter texts as they are.
std::string shortenHeaderText(const std::string& text);
// The date of the footer: month, day and year modulo 100, two digits each, separated by '/'.
std::string footerDate(const std::tm& date);
// The page number of the footer: "- n -".
std::string footerPageNumber(int32_t page);
