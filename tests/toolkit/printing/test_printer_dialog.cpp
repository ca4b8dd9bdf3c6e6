// The printer dialog: the tree built in memory, the device list from the printer's entry, and
// the dialog driven by injected input (choosing a model, job properties, print, cancel).
#include <cstring>

#include "lpx/dialog_tree.h"
#include "lpx/listbox.h"
#include "lpx/resources.h"
#include "printing/print_fixture.h"
#include "printing/printer_state.h"

namespace printtest {
namespace {

std::string TextOf(int16_t object) {
  const char* t = L_Get_Text_Ptr(Lpx_Printer_Dialog(), object);
  return t ? t : "<null>";
}

// A printer with three models: two with a device part, one plain driver.
constexpr char kThreeModels[] = "PDF;PDF.PDF file,PDF.Zweites Modell,SCHLICHT;PDF;;";

int16_t g_jobs = 0;
int16_t CountJob(int16_t, LpxRect*, int32_t, int32_t) {
  ++g_jobs;
  return 0;
}

class PrinterDialogTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    g_jobs = 0;
  }
  // The lines of the device list, as the dialog fills it.
  std::vector<std::string> DeviceList() {
    lpxprint::FillDeviceList(lpxprint::Printer());
    std::vector<std::string> lines;
    LpxDialogTree* tree = Lpx_Printer_Dialog();
    for (int16_t i = 0; i < L_Get_Element_Number(tree, LPX_PRN_DEVICES); ++i) {
      char line[64] = {};
      L_Get_Element_Text(tree, LPX_PRN_DEVICES, i, line, sizeof line - 1);
      lines.emplace_back(line);
    }
    L_Exit_Listbox(tree, LPX_PRN_DEVICES);
    return lines;
  }
};

TEST_F(PrinterDialogTest, TreeHasTheObjectsOnTheCharacterCell) {
  LpxDialogTree* tree = Lpx_Printer_Dialog();
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->objectCount, LPX_PRN_OBJECTS);
  EXPECT_EQ(tree->instance, instance_);
  struct Expect {
    int16_t object, type, x, y, w, h;
    const char* text;
  };
  // Cell 8 x 16; the box of 44 x 15 cells is centred on the 640 x 480 screen.
  const Expect table[] = {
      {LPX_PRN_BOX, LPX_OBJ_BOX, (640 - 352) / 2, (480 - 240) / 2, 352, 240, ""},
      {LPX_PRN_DEVICES, LPX_OBJ_LISTBOX, 16, 24, 176, 112, nullptr},
      {LPX_PRN_PRINT, LPX_OBJ_BUTTON, 240, 32, 96, 24, "Drucken"},
      {LPX_PRN_CANCEL, LPX_OBJ_BUTTON, 240, 88, 96, 24, "Abbruch"},
      {LPX_PRN_SETTINGS, LPX_OBJ_BUTTON, 240, 144, 96, 24, "Einstellungen"},
      {LPX_PRN_LABEL, LPX_OBJ_TEXT, 16, 160, 176, 16, "Aktueller Drucker"},
      {LPX_PRN_CURRENT, LPX_OBJ_EDIT, 16, 184, 176, 24, "Test"},
  };
  for (const Expect& e : table) {
    const LpxObject* o = tree->objects[e.object];
    EXPECT_EQ(o->type, e.type) << e.object;
    EXPECT_EQ(o->x, e.x) << e.object;
    EXPECT_EQ(o->y, e.y) << e.object;
    EXPECT_EQ(o->width, e.w) << e.object;
    EXPECT_EQ(o->height, e.h) << e.object;
    if (e.text) {
      EXPECT_EQ(TextOf(e.object), e.text) << e.object;
    }
    if (e.object > 0) {
      EXPECT_EQ(L_Get_Parent(tree, e.object), 0) << e.object;
    }
  }
  EXPECT_EQ(Li_lpx_child_count(tree, 0), 6);
  EXPECT_EQ(L_Get_Element_Number(tree, LPX_PRN_DEVICES), 0);
  // Enter prints, Esc cancels, a choice in the list reports at once.
  EXPECT_EQ(Li_find_lpx_default_object(tree), LPX_PRN_PRINT);
  EXPECT_EQ(Li_find_lpx_cancel_object(tree), LPX_PRN_CANCEL);
  EXPECT_EQ(Li_Is_LPX_Property_Set(tree, LPX_PRN_DEVICES), 1);
}

TEST_F(PrinterDialogTest, TreeFollowsTheCellAndIsBuiltAnew) {
  record_.charWidth = 10;
  record_.charHeight = 20;
  ASSERT_EQ(Lo_init_drucker_dialog(instance_), 1);
  const LpxObject* box = Lpx_Printer_Dialog()->objects[LPX_PRN_BOX];
  EXPECT_EQ(box->width, 440);
  EXPECT_EQ(box->height, 300);
  EXPECT_EQ(box->x, (640 - 440) / 2);
  EXPECT_EQ(Lpx_Printer_Dialog()->objects[LPX_PRN_CANCEL]->y, 110);  // 5.5 cells
}

TEST_F(PrinterDialogTest, DeviceListHoldsEachModelAndDefaultForAPlainDriver) {
  UsePrinter("Drei", kThreeModels);
  lpxprint::PrinterState& p = lpxprint::Printer();
  ASSERT_TRUE(lpxprint::FindDefaultPrinter(instance_, p));
  EXPECT_EQ(DeviceList(), (std::vector<std::string>{"PDF file", "Zweites Modell", "DEFAULT"}));
  // The first driver entry decides the printer found first.
  EXPECT_STREQ(Lpx_Printer_Device(), "PDF file");
  EXPECT_STREQ(p.driverName, "PDF");
  EXPECT_STREQ(p.logicalAddress, "PDF");
  ASSERT_NE(p.driverData, nullptr);
  EXPECT_EQ(p.driverData->cb, 41);
  EXPECT_STREQ(p.driverData->szDeviceName, "PDF file");
}

TEST_F(PrinterDialogTest, BuiltInQueueIsTheDefaultWithoutAProfile) {
  lpxprint::PrinterState& p = lpxprint::Printer();
  ASSERT_TRUE(lpxprint::FindDefaultPrinter(instance_, p));
  EXPECT_EQ(DeviceList(), (std::vector<std::string>{"PDF file"}));
  EXPECT_STREQ(p.printerName, "PDF");
}

TEST_F(PrinterDialogTest, ChoosingAModelInTheListMakesItCurrent) {
  UsePrinter("Drei", kThreeModels);
  // The list has the focus with the current model selected: Down chooses the next one.
  Script("key down\n" + ClickAt(LPX_PRN_PRINT));
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, CountJob), 1);
  EXPECT_EQ(g_jobs, 1);
  EXPECT_STREQ(Lpx_Printer_Device(), "Zweites Modell");
  const lpxprint::PrinterState& p = lpxprint::Printer();
  EXPECT_STREQ(p.driverData->szDeviceName, "Zweites Modell");
  EXPECT_STREQ(p.driverName, "PDF");
  // The field showed the choice, and the list is freed with the dialog.
  EXPECT_EQ(TextOf(LPX_PRN_CURRENT), "Zweites Modell");
  EXPECT_EQ(L_Get_Element_Number(Lpx_Printer_Dialog(), LPX_PRN_DEVICES), 0);
  EXPECT_EQ(PrintedFiles().size(), 1u);
  EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(PrinterDialogTest, TwoJobsInARowKeepThePrinterChosenInTheFirst) {
  UsePrinter("Drei", kThreeModels);
  Script("key down\n" + ClickAt(LPX_PRN_CANCEL));
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, CountJob), 1);
  EXPECT_EQ(g_jobs, 0);
  // A broken default printer in the profile no longer matters: the choice is kept.
  UsePrinter("Kaputt", "");
  Script(ClickAt(LPX_PRN_PRINT));
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, CountJob), 1);
  EXPECT_EQ(g_jobs, 1);
  EXPECT_STREQ(Lpx_Printer_Device(), "Zweites Modell");
  EXPECT_EQ(TextOf(LPX_PRN_CURRENT), "Zweites Modell");
  EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(PrinterDialogTest, DefaultIsNoTextOfTheEntrySoNoDeviceIsCurrentAfterwards) {
  UsePrinter("Drei", kThreeModels);
  Script("key down\nkey down\n" + ClickAt(LPX_PRN_SETTINGS) + ClickAt(LPX_PRN_CANCEL));
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, CountJob), 1);
  EXPECT_STREQ(Lpx_Printer_Device(), "");
  EXPECT_EQ(TextOf(LPX_PRN_CURRENT), "");
  EXPECT_EQ(messages_.texts(), (std::vector<std::string>{Alert("Kein gueltiger Drucker !")}));
}

TEST_F(PrinterDialogTest, SettingsShowTheJobPropertiesInARecordOfTheDriversSize) {
  // The job-properties dialog comes up over the printer dialog; Enter accepts it.
  Script(ClickAt(LPX_PRN_SETTINGS) + "key enter\n" + ClickAt(LPX_PRN_CANCEL));
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, CountJob), 1);
  EXPECT_TRUE(messages_.texts().empty());
  const lpxprint::PrinterState& p = lpxprint::Printer();
  ASSERT_NE(p.driverData, nullptr);
  EXPECT_EQ(p.driverData->cb, pm::DevPostDeviceModes(0, nullptr, "PDF", "PDF file", "PDF", 0));
  EXPECT_STREQ(p.driverData->szDeviceName, "PDF file");
  EXPECT_EQ(std::memcmp(p.driverData->abGeneralData, "PMJP", 4), 0);
}

}  // namespace
}  // namespace printtest
