// The dialog templates 100 (modal showings) and 200 (showings inside windows): empty frames that
// every program showing toolkit dialogs must carry. The library registers them as resources of
// the program when it is loaded, so linking LPXDLL is enough; a program that carries its own
// templates (pm_add_resources registers them later and replaces these) keeps them.
#include <vector>

#include "pm/dialogs.h"
#include "pm/resources.h"

namespace {

using namespace pm;

void RegisterTemplate(ULONG id, ULONG style) {
  ULONG size = 0;
  if (DosQueryResourceSize(0, RT_DIALOG, id, &size) == NO_ERROR) return;
  DLGTEMPLATE tmpl;
  tmpl.dialog.flStyle = style;
  // The registry keeps a pointer to the bytes: they live as long as the library.
  static std::vector<std::vector<BYTE>> kept;
  kept.push_back(BuildDialogTemplate(tmpl));
  RegisterModuleResource(0, RT_DIALOG, id, kept.back().data(), kept.back().size());
}

struct Templates {
  Templates() {
    RegisterTemplate(100, WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER);
    RegisterTemplate(200, WS_CLIPSIBLINGS | WS_SAVEBITS);
  }
} registered;

}  // namespace
