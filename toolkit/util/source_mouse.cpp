#include "util/source_mouse.h"

#include "lpx/instance.h"

// The mouse services are a separate part of the toolkit; the file services must work (and
// their loads be tested) without them, so the reference is weak.
extern "C" void Li_Set_Mouse(int16_t instance, int16_t form) __attribute__((weak));

void Lpx_Show_Mouse_Form(int16_t instance, int16_t form) {
  if (Li_Set_Mouse) {
    Li_Set_Mouse(instance, form);
    return;
  }
  if (LpxInstance* record = Li_get_global_variables(instance)) record->mouseForm = form;
}
