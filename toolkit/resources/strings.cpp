// The loaded string table of the current instance, by index and by id.
#include <cstring>

#include "lpx/texts.h"

namespace {

const char kEmpty[] = "";

LpxStringEntry* ByIndex(int16_t index) {
  LpxInstance* in = Li_get_current_record();
  if (!in || !in->strings || index < 0 || index >= in->stringCount) return nullptr;
  return in->strings->index[index];
}

LpxStringEntry* ById(int16_t id) {
  LpxInstance* in = Li_get_current_record();
  if (!in || !in->strings) return nullptr;
  for (int16_t i = 0; i < in->stringCount; ++i)
    if (in->strings->index[i] && in->strings->index[i]->id == id) return in->strings->index[i];
  return nullptr;
}

// The whole text with its NUL when it fits, else exactly size bytes of it.
int16_t Copy(const LpxStringEntry* e, char* buffer, int16_t size) {
  if (!e || !e->text || !buffer || size <= 0) return 0;
  std::size_t need = std::strlen(e->text) + 1;
  std::size_t n = need < static_cast<std::size_t>(size) ? need : static_cast<std::size_t>(size);
  std::memcpy(buffer, e->text, n);
  return static_cast<int16_t>(n);
}

}  // namespace

extern "C" {

int16_t L_Load_String(int16_t index, char* buffer, int16_t size) {
  return Copy(ByIndex(index), buffer, size);
}

const char* L_Get_String_Ptr(int16_t index) {
  LpxStringEntry* e = ByIndex(index);
  return e && e->text ? e->text : kEmpty;
}

int16_t L_Ex_Load_String(int16_t id, char* buffer, int16_t size) {
  return Copy(ById(id), buffer, size);
}

const char* L_Ex_Get_String_Ptr(int16_t id) {
  LpxStringEntry* e = ById(id);
  return e && e->text ? e->text : kEmpty;
}

}  // extern "C"
