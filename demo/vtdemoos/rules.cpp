/*
 * Pure lookups and index arithmetic for the tool bar, the status line hints and the font dialog.
 * Results depend on the arguments and the constant tables alone.
 */
#include "rules.h"

namespace vtdemoos {

const char* const kMakerName = "LPX desktop stack";
const char* const kMakerWork = "Beispielprogramm zu LPXDLL und VDOS2";
const char* const kMakerLine = "LPX desktop stack - Beispielprogramm zu LPXDLL und VDOS2";

namespace {

// Ordered like the radio buttons: entry 0 belongs to kFirstSizeButton, and there must be one entry
// for each button up to kLastSizeButton.
constexpr int16_t kSizes[] = {9, 10, 12, 14, 16};

}  // namespace

ButtonStates ComputeButtonStates(int count, int selected, bool haveHome, bool haveSearch,
                                 bool pageShown) {
  ButtonStates s;
  // With fewer than two entries both stay false. Of three entries, selecting 0 leaves only
  // previous enabled, selecting 2 only next.
  if (count >= 2) {
    s.next = selected != 0;
    s.previous = selected != count - 1;
  }
  s.reload = s.print = pageShown;
  s.home = haveHome;
  s.search = haveSearch;
  return s;
}

int PreviousEntry(int count, int selected) {
  return selected >= 0 && selected < count - 1 ? selected + 1 : -1;
}

int NextEntry(int count, int selected) {
  return selected > 0 && selected < count ? selected - 1 : -1;
}

const char* HintText(int control) {
  switch (control) {
    case kPrevious: return "Vorherige Seite";
    // The literal is split because the c would otherwise be read as another hex digit of the
    // escape.
    case kNext: return "N\x84" "chste Seite";  // code page 850 a-umlaut
    case kHome: return "Homepage laden";
    case kSearch: return "Suchseite laden";
    case kReload: return "Seite erneut laden";
    case kLoadFile: return "HTML-Seite laden";
    case kFont: return "Font einstellen";
    case kPrint: return "HTML-Seite auf Standarddrucker ausgeben";
    case kLogo: return kMakerLine;
    default: return nullptr;
  }
}

int16_t FontSizeOfButton(int16_t object) {
  if (object < kFirstSizeButton || object > kLastSizeButton) return 0;
  // Object 4 gives index 2, hence 12 points.
  return kSizes[object - kFirstSizeButton];
}

int16_t ButtonOfFontSize(int16_t size) {
  for (int16_t i = 0; i < static_cast<int16_t>(sizeof kSizes / sizeof kSizes[0]); ++i)
    if (kSizes[i] == size) return static_cast<int16_t>(kFirstSizeButton + i);
  return 0;
}

}  // namespace vtdemoos
