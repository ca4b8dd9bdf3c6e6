// Field values in the text form: numbers, flag expressions and hex byte runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"

namespace lpxtext {

// The text of a field's value in a record ("12", "-1", "0x1F", "exit|default", "00ff...").
std::string FormatValue(const Field& f, const Rec& r);

// Parses `text` for field `f` and stores it in `r`. On failure returns false and sets `error`.
bool ParseValue(const Field& f, std::string_view text, Rec& r, std::string& error);

// Two hex digits per byte, lower case.
std::string HexBytes(const std::uint8_t* p, std::size_t n);
// Appends the bytes of a run of hex digits (spaces allowed between pairs); false on a stray
// character or an odd digit count.
bool AppendHex(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace lpxtext
