// The form window: controls inserted at run time into a window of the program show the title,
// the grid, the mode and the colour of the drawing; "Übernehmen" (below the window's first
// view, so the form scrolls to it) applies them.
#include "app_ids.h"
#include "app_internal.h"

namespace lpxdemo {
namespace {

constexpr int16_t kBlack = 1;
constexpr int16_t kPaleGrey = 8;
constexpr int32_t kFormHeight = 480;  // the form's page, taller than the window
constexpr int32_t kLabelX = 12;
constexpr int32_t kFieldX = 110;
constexpr int32_t kFieldW = 200;
// The rows of the form: title, grid, mode, colour, and the apply button near the bottom.
constexpr int32_t kTitleY = 16, kGridY = 52, kModeY = 84, kColourY = 164, kApplyY = 420;

void RedrawForm(int16_t window, LpxRect* area, int32_t dx, int32_t dy) {
  L_Fill_Settings(window, kPaleGrey, 0, 0, 0);
  L_Rect(window, area);
  L_Text_Settings(window, "Helvetica", kBlack, 10, 0, 0, 0, 1);
  const int32_t rows[3] = {kTitleY, kModeY, kColourY};
  for (int16_t i = 0; i < 3; ++i) {
    L_Text(window, static_cast<int16_t>(kLabelX + dx), static_cast<int16_t>(rows[i] + 3 + dy),
           L_Ex_Get_String_Ptr(static_cast<int16_t>(kStrFormLabels + i)));
  }
}

void Apply(int16_t window) {
  char title[kTitleSize] = {};
  L_WND_Get_Control_Text(window, kFormTitle, title, kTitleSize);
  SetTitle(title);
  SetGrid(L_WND_IsChecked(window, kFormGrid) == 1);
  const int16_t colour = L_WND_Get_Sel_Element(window, kFormColour);
  if (colour >= 0 && colour < 3) SetColour(kShapeColours[colour]);
  const int16_t mode = L_WND_Get_Sel_Element(window, kFormMode);
  if (mode >= 0 && mode <= static_cast<int16_t>(Mode::Picture)) SetMode(static_cast<Mode>(mode));
}

void FormControl(int16_t window, int16_t id) {
  switch (id) {
    case kFormGrid:
      // Inserted check boxes are not automatic: the program checks them.
      if (L_WND_IsChecked(window, kFormGrid) == 1) {
        L_WND_Uncheck_Button(window, kFormGrid);
      } else {
        L_WND_Check_Button(window, kFormGrid);
      }
      break;
    case kFormApply:
      Apply(window);
      break;
    default:
      break;
  }
}

int16_t CloseForm(int16_t window) {
  if (window == State().formWindow) MutableState().formWindow = -1;
  return 1;
}

void SizedForm(int16_t window, int16_t*, int16_t*) { L_Set_Slider_Size(window, -1, kFormHeight, 0); }

// Inserts the controls in the order of their ids and fills them from the state.
void FillForm(int16_t window) {
  const AppState& s = State();
  L_InsertControl(window, LPX_CTL_EDIT, 0, kFieldX, kTitleY, kFieldW, 22, s.title.c_str());
  L_InsertControl(window, LPX_CTL_CHECK, 0, kFieldX, kGridY, kFieldW, 20, L_Ex_Get_String_Ptr(kStrGrid));
  if (s.grid) L_WND_Check_Button(window, kFormGrid);
  L_InsertControl(window, LPX_CTL_LISTBOX, 0, kFieldX, kModeY, kFieldW, 64, nullptr);
  for (int16_t i = 0; i < 3; ++i) {
    L_WND_Add_At_List(window, kFormMode, L_Ex_Get_String_Ptr(static_cast<int16_t>(kStrModeNames + i)),
                      static_cast<int16_t>(s.mode) == i ? 1 : 0);
  }
  L_InsertControl(window, LPX_CTL_COMBOBOX, 0, kFieldX, kColourY, kFieldW, 90, nullptr);
  for (int16_t i = 0; i < 3; ++i) {
    L_WND_Add_At_List(window, kFormColour, L_Ex_Get_String_Ptr(static_cast<int16_t>(kStrColourNames + i)),
                      s.colour == kShapeColours[i] ? 1 : 0);
  }
  L_InsertControl(window, LPX_CTL_BUTTON, 0, kFieldX, kApplyY, 120, 26, L_Ex_Get_String_Ptr(kStrApply));
}

}  // namespace

void OpenForm() {
  AppState& s = MutableState();
  if (s.formWindow != -1) {
    L_Bring_Front(s.formWindow);
    return;
  }
  const int16_t window = L_Open_LPX_Wind(Loaded().form, 0, nullptr, nullptr);
  if (window < 0) return;
  s.formWindow = window;
  L_Set_Wind_Name(window, L_Ex_Get_String_Ptr(kStrForm));
  L_Set_Hdl_Redraw(window, RedrawForm);
  L_Set_Hdl_Closer(window, CloseForm);
  L_Set_Hdl_Sizer(window, SizedForm);
  L_Set_Hdl_Controls(window, FormControl);
  FillForm(window);
  L_Set_Slider_Size(window, -1, kFormHeight, 0);
  L_Full_Redraw(window);
}

}  // namespace lpxdemo
