// Texts of the text form are UTF-8; in a .LPX file they are bytes of the designer's character
// set (file header field charset: 1 Atari ST, 2 Macintosh, 3 Windows, 4 code page 850). The
// German special characters are mapped both ways; every other byte above 0x7E, below 0x20 and
// in character sets the tables do not know is written as \xHH.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lpxtext {

// The quoted text-form literal (with its quotes) of stored bytes.
std::string QuoteBytes(const std::vector<std::uint8_t>& bytes, int charset);

// The bytes of the inside of a quoted literal (escapes resolved, UTF-8 letters mapped).
// On failure returns nullopt and sets `error`.
std::optional<std::vector<std::uint8_t>> UnquoteText(std::string_view inside, int charset,
                                                     std::string& error);

}  // namespace lpxtext
