// The instance's timer: timer 1 of the main frame, whose messages the main loop (and the modal
// dialog loop) turn into calls of the timer function.
#include "lpx/events.h"
#include "lpx/instance.h"
#include "pm/win.h"

extern "C" {

int16_t Li_Start_Timer(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr || record->timerFunc == nullptr) return 0;
  // A negative interval cannot be timed either; it runs like 0.
  if (record->timerInterval <= 0) record->timerInterval = LPX_TIMER_DEFAULT_INTERVAL;
  // Restarting puts the next message a whole interval after now.
  pm::WinStopTimer(record->hab, record->mainFrame, LPX_TIMER_INSTANCE);
  pm::WinStartTimer(record->hab, record->mainFrame, LPX_TIMER_INSTANCE,
                    static_cast<pm::ULONG>(record->timerInterval));
  return 1;
}

void Li_Stop_Timer(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr) return;
  pm::WinStopTimer(record->hab, record->mainFrame, LPX_TIMER_INSTANCE);
}

void Li_Set_Timer_Func(int16_t instance, LpxTimerFunc function, int32_t interval) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr) return;
  record->timerFunc = function;
  if (function != nullptr && interval != 0) {
    record->timerInterval = interval;
    Li_Start_Timer(instance);
  } else {
    record->timerInterval = 0;
    Li_Stop_Timer(instance);
  }
}

void Li_Delete_Timer_Func(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record == nullptr) return;
  record->timerFunc = nullptr;
  record->timerInterval = 0;
  Li_Stop_Timer(instance);
}

LpxTimerFunc Li_Get_Timer_Func(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  return record ? record->timerFunc : nullptr;
}

int32_t Li_Get_Timer_Value(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  return record ? record->timerInterval : 0;
}

int16_t L_Start_Timer(void) { return Li_Start_Timer(Li_get_current_instance()); }
void L_Stop_Timer(void) { Li_Stop_Timer(Li_get_current_instance()); }
void L_Set_Timer_Func(LpxTimerFunc function, int32_t interval) {
  Li_Set_Timer_Func(Li_get_current_instance(), function, interval);
}
void L_Delete_Timer_Func(void) { Li_Delete_Timer_Func(Li_get_current_instance()); }
LpxTimerFunc L_Get_Timer_Func(void) { return Li_Get_Timer_Func(Li_get_current_instance()); }
int32_t L_Get_Timer_Value(void) { return Li_Get_Timer_Value(Li_get_current_instance()); }

}  // extern "C"
