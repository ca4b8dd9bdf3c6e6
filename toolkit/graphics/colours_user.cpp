// The instance's sixteen user colours (numbers 16 ... 31) and the RGB-to-number lookup.
#include <cstdint>

#include "graphics/draw_apply.h"
#include "lpx/colours.h"
#include "lpx/instance.h"

namespace {

// The RGB values the lookup gives the fixed numbers 0 ... 15, in the order they are tested.
// They serve this lookup only: the drawing colours of some of these numbers differ.
constexpr uint8_t kFixedColors[16][3] = {
    {255, 255, 255}, {0, 0, 0},     {255, 0, 0},     {0, 255, 0},
    {0, 0, 255},     {0, 255, 255}, {255, 255, 0},   {255, 0, 255},
    {192, 192, 192}, {128, 128, 128}, {128, 0, 0},   {0, 128, 0},
    {0, 0, 128},     {0, 128, 128}, {128, 128, 0},   {128, 0, 128},
};

bool isUserColor(int16_t number) {
  return number >= LPX_FIRST_USER_COLOR && number <= LPX_LAST_USER_COLOR;
}

// An entry of three zero bytes counts as unused, so a stored black is indistinguishable from a
// free place. The fourth byte is not looked at.
bool isFree(const uint8_t* entry) { return entry[0] == 0 && entry[1] == 0 && entry[2] == 0; }

// Keeps only the low byte of each channel: 256 is stored as 0 and -1 as 255. The entry's fourth
// byte is left as it was.
void store(uint8_t* entry, int16_t red, int16_t green, int16_t blue) {
  entry[0] = static_cast<uint8_t>(red);
  entry[1] = static_cast<uint8_t>(green);
  entry[2] = static_cast<uint8_t>(blue);
}

// Compares the full 16-bit values with the bytes, so a channel outside 0 ... 255 matches no entry,
// even one that store() filled from the same value.
bool matches(const uint8_t* entry, int16_t red, int16_t green, int16_t blue) {
  return entry[0] == red && entry[1] == green && entry[2] == blue;
}

// The first user colour holding exactly the value, or -1.
int16_t findUserColor(int16_t instance, int16_t red, int16_t green, int16_t blue) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (!record) return -1;
  for (int16_t i = 0; i < LPX_USER_COLORS; ++i) {
    if (matches(record->userColors[i], red, green, blue)) {
      return static_cast<int16_t>(LPX_FIRST_USER_COLOR + i);
    }
  }
  return -1;
}

}  // namespace

extern "C" {

int16_t Li_Set_Usercolor(int16_t instance, int16_t number, int16_t red, int16_t green,
                         int16_t blue) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record && isUserColor(number)) {
    store(record->userColors[number - LPX_FIRST_USER_COLOR], red, green, blue);
  }
  // The result is the place in the table, not the colour number, and it is computed even when
  // nothing was stored: 20 gives 4, 5 gives -11.
  return static_cast<int16_t>(number - LPX_FIRST_USER_COLOR);
}

int16_t L_Set_Usercolor(int16_t number, int16_t red, int16_t green, int16_t blue) {
  return Li_Set_Usercolor(Li_get_current_instance(), number, red, green, blue);
}

int16_t Li_Get_Usercolor_RGB(int16_t instance, int16_t number, int16_t* red, int16_t* green,
                             int16_t* blue) {
  LpxInstance* record = Li_get_global_variables(instance);
  // These values stand when the instance has no record or the number is not a user colour, so the
  // outputs that were passed get -1 as well.
  int16_t r = -1, g = -1, b = -1, result = -1;
  if (record && isUserColor(number)) {
    const uint8_t* entry = record->userColors[number - LPX_FIRST_USER_COLOR];
    r = entry[0];
    g = entry[1];
    b = entry[2];
    result = number;
  }
  if (red) *red = r;
  if (green) *green = g;
  if (blue) *blue = b;
  return result;
}

int16_t Li_Get_Usercolor(int16_t instance, int16_t red, int16_t green, int16_t blue) {
  for (int16_t i = 0; i < 16; ++i) {
    // Black is found here as number 1, so the search below never returns an unused, all-zero entry
    // for it.
    if (matches(kFixedColors[i], red, green, blue)) return i;
  }
  return findUserColor(instance, red, green, blue);
}

// Like Li_Get_Usercolor, but the first sixteen numbers are compared by the colour Lpx_Color_RGB
// reports for the instance instead of by the fixed table.
int16_t Li_Get_Drawn_Usercolor(int16_t instance, int16_t red, int16_t green, int16_t blue) {
  // Packed as 0xRRGGBB: 255, 128, 0 becomes 0xFF8000. The masks apply to this comparison only;
  // findUserColor gets the channels unmasked.
  const pm::LONG rgb = (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
  for (int16_t i = 0; i < LPX_FIRST_USER_COLOR; ++i) {
    if (Lpx_Color_RGB(instance, i) == rgb) return i;
  }
  return findUserColor(instance, red, green, blue);
}

// Takes the lowest free entry and returns its number, or -1 when all are in use. Storing black
// leaves the entry free, so the next call takes it again.
int16_t Li_Set_Next_Usercolor(int16_t instance, int16_t red, int16_t green, int16_t blue) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (!record) return -1;
  for (int16_t i = 0; i < LPX_USER_COLORS; ++i) {
    if (isFree(record->userColors[i])) {
      store(record->userColors[i], red, green, blue);
      return static_cast<int16_t>(LPX_FIRST_USER_COLOR + i);
    }
  }
  return -1;
}

void Li_Delete_Usercolors(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (!record) return;
  // Zeroing the channels is what makes the entries free again for Li_Set_Next_Usercolor.
  for (auto& entry : record->userColors) entry[0] = entry[1] = entry[2] = entry[3] = 0;
}

}  // extern "C"
