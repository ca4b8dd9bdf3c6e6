// Templates of user-draw areas: routines kept for the process, which areas are set up from.
// They are the process's, not an instance's, so they come from the system's memory.
#include <cstdlib>
#include <cstring>

#include "lpx/userdraw.h"

namespace {

LpxUserDrawTemplate* g_templates = nullptr;

}  // namespace

extern "C" {

int16_t L_Set_Userdraw_Template(int32_t id, LpxUserDrawPaint paint, LpxUserDrawClick click,
                                int32_t) {
  auto* t = static_cast<LpxUserDrawTemplate*>(std::calloc(1, sizeof(LpxUserDrawTemplate)));
  if (!t) return 0;
  t->id = id;
  t->paint = paint;
  t->click = click;
  LpxUserDrawTemplate** end = &g_templates;
  while (*end) end = &(*end)->next;
  *end = t;
  return 1;
}

LpxUserDrawTemplate* L_Load_Userdraw_Template(LpxDialogTree* tree, int16_t object,
                                              const char* name) {
  if (!Li_get_dw_ptr(tree, object)) return nullptr;
  const char* wanted = name ? name : "";
  for (LpxUserDrawTemplate* t = g_templates; t; t = t->next) {
    if (std::strncmp(t->name, wanted, sizeof t->name) == 0) {
      Li_Init_Userdraw(tree, object, t);
      return t;
    }
  }
  return Li_load_externes_modul(wanted);
}

LpxUserDrawTemplate* L_Get_Userdraw_Template(int32_t) { return nullptr; }

LpxUserDrawTemplate* Li_load_externes_modul(const char*) { return nullptr; }

void Li_free_userdraw_templates(void) {
  while (g_templates) {
    LpxUserDrawTemplate* next = g_templates->next;
    std::free(g_templates);
    g_templates = next;
  }
}

}  // extern "C"
