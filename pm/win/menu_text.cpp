#include "win/menu_text.h"

namespace pm::detail {

unsigned char FoldMnemonic(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  // Upper-case letters of code page 850 and their lower-case partners.
  static constexpr unsigned char kPairs[][2] = {
      {0x8E, 0x84},  // Ä ä
      {0x99, 0x94},  // Ö ö
      {0x9A, 0x81},  // Ü ü
      {0x90, 0x82},  // É é
      {0x80, 0x87},  // Ç ç
      {0xA5, 0xA4},  // Ñ ñ
      {0x8F, 0x86},  // Å å
      {0x92, 0x91},  // Æ æ
      {0x9D, 0x9B},  // Ø ø
  };
  for (const auto& p : kPairs)
    if (c == p[0]) return p[1];
  return c;
}

MenuText ParseMenuText(std::string_view raw) {
  MenuText out;
  std::string* column = &out.left;
  bool inRight = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\t') {
      if (!inRight) {
        inRight = true;
        column = &out.right;
      } else {
        column->push_back(' ');
      }
      continue;
    }
    if (c == '~') {
      if (i + 1 < raw.size() && raw[i + 1] == '~') {
        column->push_back('~');
        ++i;
        continue;
      }
      if (i + 1 >= raw.size() || raw[i + 1] == '\t') continue;  // nothing left to mark
      if (!inRight && out.mnemonicPos < 0) {
        out.mnemonicPos = static_cast<int>(out.left.size());
        out.mnemonic = FoldMnemonic(static_cast<unsigned char>(raw[i + 1]));
      }
      continue;
    }
    column->push_back(c);
  }
  return out;
}

}  // namespace pm::detail
