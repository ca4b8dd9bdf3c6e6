// The window table: slot limits, lookups and release.
#include <vector>

#include "core/memory_layout.h"
#include "instance_fixture.h"
#include "lpx/memory.h"

namespace lpxtest {
namespace {

// Exercises the window table through instance 0, which SetUp registers before each test. That
// registration already occupies slots 1 to 4 with the instance's special windows, so the first
// slot a test gets is 5. Tests that need a second owner register another instance, which takes
// four more slots before any ordinary window is opened.
class WindowSlotTest : public InstanceTest {
 protected:
  void SetUp() override {
    InstanceTest::SetUp();
    // The tests pass the instance number 0 as a literal, so any other result must stop the test
    // before its body runs.
    ASSERT_EQ(Li_init_lpx(&record_), 0);
  }

  // An ordinary open window of the instance with the given handles.
  int16_t openWindow(int16_t instance, pm::HWND frame, pm::HWND client, int16_t openNumber) {
    int16_t n = Li_new_window(instance);
    LpxWindow* w = L_get_wind_ptr(n);
    w->slotKind = LPX_SLOT_WINDOW;
    w->frame = frame;
    w->client = client;
    // A nonzero number marks the slot as open; with 0 the handle lookups pass over it even though
    // both handles are set.
    w->openNumber = openNumber;
    return n;
  }

  LpxInstance record_;
};

TEST_F(WindowSlotTest, NewSlotsAreClearedRecordsOfTheInstance) {
  int16_t n = Li_new_window(0);
  EXPECT_EQ(n, 5);
  LpxWindow* w = L_get_wind_ptr(n);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->instance, 0);
  EXPECT_EQ(w->openNumber, 0);
  EXPECT_EQ(w->redraw, nullptr);
  EXPECT_EQ(w->name[0], '\0');
  EXPECT_EQ(reinterpret_cast<uintptr_t>(w) % alignof(LpxWindow), 0u);
}

TEST_F(WindowSlotTest, SlotsRunOutAfterWindow149) {
  std::vector<int16_t> taken;
  for (;;) {
    int16_t n = Li_new_window(0);
    // The failing call that ends the loop also produces the single message checked below.
    if (n < 0) break;
    taken.push_back(n);
  }
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.front(), 5);
  EXPECT_EQ(taken.back(), 149);
  // Slots 5 to 149 inclusive: 149 - 5 + 1 = 145.
  EXPECT_EQ(taken.size(), 145u);
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Keine weiteren Fenster verfuegbar!"});

  // A freed slot is handed out again.
  Li_delete_window(77);
  EXPECT_EQ(L_get_wind_ptr(77), nullptr);
  // The table is full except for 77, so no other slot can be the answer.
  EXPECT_EQ(Li_new_window(0), 77);
}

TEST_F(WindowSlotTest, NumbersOutsideTheTableAreReported) {
  // 0 and 150 lie directly outside the valid range 1 to 149; -32768 is the lowest int16_t value.
  for (int16_t bad : {int16_t{0}, int16_t{150}, int16_t{-1}, int16_t{-32768}}) {
    messages_.clear();
    EXPECT_EQ(L_get_wind_ptr(bad), nullptr);
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Falscher Fensterindex"});
  }
  messages_.clear();
  EXPECT_EQ(L_get_wind_ptr(100), nullptr) << "a free slot has no record";
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(WindowSlotTest, NextWindowVisitsDesktopAndOrdinaryWindowsOfTheInstance) {
  LpxInstance other;
  ASSERT_EQ(Li_init_lpx(&other), 1);  // slots 5 ... 8
  int16_t a = openWindow(0, 100, 101, 1);  // 9
  int16_t foreign = openWindow(1, 200, 201, 1);  // 10
  int16_t b = openWindow(0, 102, 103, 2);  // 11

  std::vector<int16_t> forward;
  // -1 both starts the walk and signals its end. Slot 10 lies between a and b but belongs to
  // instance 1, so it must be skipped.
  for (int16_t w = Li_get_next_window(0, -1); w != -1; w = Li_get_next_window(0, w)) {
    forward.push_back(w);
  }
  EXPECT_EQ(forward, (std::vector<int16_t>{record_.desktopWindow, a, b}));

  std::vector<int16_t> backward;
  for (int16_t w = Li_get_prev_window(0, -1); w != -1; w = Li_get_prev_window(0, w)) {
    backward.push_back(w);
  }
  EXPECT_EQ(backward, (std::vector<int16_t>{b, a})) << "the desktop window is not ordinary";
  EXPECT_EQ(Li_get_next_window(1, foreign), -1);
  EXPECT_EQ(Li_get_prev_window(1, foreign), -1);
  EXPECT_EQ(Li_get_next_window(0, 149), -1);
  EXPECT_EQ(Li_get_prev_window(0, 1), -1);
}

TEST_F(WindowSlotTest, HandleLookupFindsOnlyOpenSlots) {
  LpxInstance other;
  ASSERT_EQ(Li_init_lpx(&other), 1);
  int16_t a = openWindow(0, 100, 101, 1);
  openWindow(0, 300, 301, 0);  // not open
  int16_t foreign = openWindow(1, 200, 201, 1);
  // The special slots have no handles of their own and are never open.
  L_get_wind_ptr(record_.screenWindow)->frame = 400;

  EXPECT_EQ(Li_Get_Wind_Index(0, 100), a);
  EXPECT_EQ(Li_Get_Wind_Index(0, 101), a);
  EXPECT_EQ(Li_Get_Wind_Index(0, 300), -1);
  EXPECT_EQ(Li_Get_Wind_Index(0, 400), -1);
  EXPECT_EQ(Li_Get_Wind_Index(0, 200), -1);
  EXPECT_EQ(Li_Get_Wind_Index(1, 200), foreign);
  // This lookup takes no instance, so it finds windows of both.
  EXPECT_EQ(L_Get_Wind_Index(201), foreign);
  EXPECT_EQ(L_Get_Wind_Index(100), a);
  EXPECT_EQ(L_Get_Wind_Index(301), -1);
}

TEST_F(WindowSlotTest, DeletingAllWindowsFreesTheirTables) {
  LpxInstance other;
  ASSERT_EQ(Li_init_lpx(&other), 1);
  int16_t mine = openWindow(0, 100, 101, 1);
  int16_t theirs = openWindow(1, 200, 201, 1);
  LpxWindow* w = L_get_wind_ptr(mine);
  // The test never frees these two tables itself; deleting the window has to do it, or the pool
  // check at the end fails.
  w->controls = static_cast<LpxInsertedControl*>(Li_Calloc(0, 4 * sizeof(LpxInsertedControl)));
  w->settings = static_cast<LpxSettings*>(Li_Calloc(0, 200));
  w->controlCount = 4;

  Li_delete_All_window(0);
  for (int16_t n : {record_.desktopWindow, record_.screenWindow, record_.printWindow,
                    record_.userDrawWindow, mine}) {
    EXPECT_EQ(L_get_wind_ptr(n), nullptr) << n;
  }
  EXPECT_NE(L_get_wind_ptr(theirs), nullptr);
  Li_delete_All_window(1);
  // A pool goes back to the system only with its last block, so a single leftover record or table
  // would keep this non-null. Both instances must therefore be deleted first.
  EXPECT_EQ(lpx::memory::firstPool(), nullptr) << "records and tables were all released";
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(WindowSlotTest, EnablingAllWindowsReportsSuccess) {
  // No ordinary window is open here, and both calls still return 1.
  EXPECT_EQ(Li_Enable_All_Wind(0), 1);
  EXPECT_EQ(Li_Disable_All_Wind(0), 1);
}

}  // namespace
}  // namespace lpxtest
