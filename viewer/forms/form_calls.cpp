/*
 * Connects the form controls to the windowing toolkit by filling the table they call through. Some
 * entries are toolkit functions themselves, others are small wrappers that give a call the
 * signature the table expects.
 */
#include "forms/form_calls.h"

#include "lpx/messages.h"
#include "lpx/window_controls.h"

namespace {

int16_t insertControl(int16_t instance, int16_t window, int16_t kind, int32_t style, int16_t x, int16_t y,
                      int16_t width, int16_t height, const char* text) {
    return Li_InsertControl(instance, window, kind, uint32_t(style), x, y, width, height, text);
}

int16_t moveControl(int16_t instance, int16_t window, int16_t id, int16_t x, int16_t y) {
    return Li_MoveControl(instance, window, id, x, y);
}

int32_t textLength(int16_t window, int16_t id) { return L_WND_Get_Control_Textlen(window, id); }

int16_t getText(int16_t window, int16_t id, char* buffer, int16_t size) {
    return L_WND_Get_Control_Text(window, id, buffer, size);
}

void beep() { L_Beep(); }

}  // namespace

LSFormCalls& formCalls() {
    // The table is made at the first call and shared, so a replaced entry affects all later calls.
    // Entries are matched by position: swapping two of the same type, such as check and uncheck,
    // would still compile.
    static LSFormCalls calls = {insertControl,       moveControl,          Li_DeleteControl,       L_WND_Copy_Text,
                                textLength,          getText,              L_WND_Check_Button,     L_WND_Uncheck_Button,
                                L_WND_Add_At_List,   L_WND_Set_Element_State, L_WND_Get_Element_State, beep};
    return calls;
}
