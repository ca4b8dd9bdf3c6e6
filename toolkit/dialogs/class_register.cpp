// Registering the toolkit's control window classes, and the tree whose showing is being
// built, which every control window takes into its window word when it is created.
#include "dialogs/class_common.h"
#include "lpx/instance.h"
#include "lpx/messages.h"

using namespace pm;

namespace {

LpxDialogTree* g_buildingTree = nullptr;

}  // namespace

extern "C" {

void Li_set_building_tree(LpxDialogTree* tree) { g_buildingTree = tree; }

LpxDialogTree* Li_get_building_tree(void) { return g_buildingTree; }

int16_t L_Init_STClass(void) {
  const LpxInstance* record = Li_get_current_record();
  const HAB hab = record && record->hab ? record->hab : WinQueryAnchorBlock(HWND_DESKTOP);
  struct ClassEntry {
    const char* name;
    PFNWP proc;
  };
  const ClassEntry classes[] = {
      {LPX_CLASS_SMALLTEXT, &Li_smalltext_proc},
      {LPX_CLASS_ICONS, &Li_icons_proc},
      {LPX_CLASS_USERDRAWFRAME, &Li_userdraw_frame_proc},
      {LPX_CLASS_USERDRAW, &Li_userdraw_proc},
      {LPX_CLASS_LINE, &Li_line_proc},
  };
  bool ok = true;
  for (const ClassEntry& c : classes) {
    if (!WinRegisterClass(hab, c.name, c.proc, 0, 4)) ok = false;
  }
  if (ok) return 1;
  // Start-up goes on without the classes; dialogs then lack these controls.
  Li_Sys_Message(Li_get_current_instance(), "Konnte Dialogklasse nicht erzeugen");
  return 0;
}

void L_Exit_STClass(void) {}

}  // extern "C"
