// Menu entry texts as menu items show them.
#include "windows/menu_bar_text.h"

#include <cctype>

namespace lpx {

MenuItemText ConvertMenuText(const char* text) {
  MenuItemText out{std::string(), false, 0};
  if (text == nullptr) return out;
  const char* p = text;
  while (*p == ' ') ++p;
  const char* dashes = p;
  while (*dashes == '-') ++dashes;
  if (dashes != p && *dashes == '\0') {
    out.separator = true;
    return out;
  }
  for (; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    const bool functionKey = c == 'F' && std::isdigit(static_cast<unsigned char>(p[1]));
    if (c == 0x05 || c == '^' || functionKey) out.text += '\t';
    // Only the first marker names the shortcut; later ones are shown as they are.
    if (c == '^' && p[1] != '\0' && out.shortcut == 0) {
      const unsigned char next = static_cast<unsigned char>(p[1]);
      out.shortcut = static_cast<int16_t>(next < 0x80 ? std::tolower(next) : next);
    }
    out.text += static_cast<char>(c);
  }
  return out;
}

}  // namespace lpx
