// The instance table, registration and the current instance.
#include <cstring>
#include <vector>

#include "instance_fixture.h"

namespace lpxtest {
namespace {

TEST_F(InstanceTest, NumbersAreHandedOutFromTheFirstFreeEntry) {
  LpxInstance a{}, b{}, c{};
  EXPECT_EQ(L_Init_Instance(&a), 0);
  EXPECT_EQ(L_Init_Instance(&b), 1);
  // Entry 1 stays in use while entry 0 is freed, so the next number must be 0 and not 2.
  L_Delete_Instance(0);
  EXPECT_EQ(L_Init_Instance(&c), 0);
  EXPECT_EQ(Li_get_global_variables(0), &c);
  EXPECT_EQ(Li_get_global_variables(1), &b);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(InstanceTest, TheTwentyFirstInstanceIsRefusedWithAnAlert) {
  // One record more than the table holds, so that the last call meets a full table.
  std::vector<LpxInstance> records(LPX_MAX_INSTANCES + 1);
  for (int i = 0; i < LPX_MAX_INSTANCES; ++i) EXPECT_EQ(L_Init_Instance(&records[i]), i);
  EXPECT_EQ(L_Init_Instance(&records[LPX_MAX_INSTANCES]), -1);
  ASSERT_EQ(messages_.messages().size(), 1u);
  EXPECT_EQ(messages_.messages()[0].kind, LPX_MESSAGE_ALERT);
  EXPECT_EQ(messages_.messages()[0].text, "[3][Alle Instanzen belegt!][Ok]");
}

TEST_F(InstanceTest, DeletingABadNumberChangesNothing) {
  LpxInstance a{};
  ASSERT_EQ(L_Init_Instance(&a), 0);
  // -1 and 20 lie just outside the valid numbers 0 to 19; -32768 is the lowest value an int16_t
  // can hold.
  for (int16_t bad : {int16_t{-1}, int16_t{20}, int16_t{-32768}, int16_t{300}}) {
    L_Delete_Instance(bad);
  }
  EXPECT_EQ(Li_get_global_variables(0), &a);
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(InstanceTest, ABadNumberGivesInstanzFehlerAndTheFirstRecord) {
  LpxInstance a{}, b{};
  L_Init_Instance(&a);
  L_Init_Instance(&b);
  for (int16_t bad : {int16_t{-1}, int16_t{20}, int16_t{19 + 100}}) {
    messages_.clear();
    // a took entry 0, and that record is the fallback for a number out of range. A free entry
    // within the range gives null without a message, as checked below.
    EXPECT_EQ(Li_get_global_variables(bad), &a);
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{"Instanz-Fehler"});
    EXPECT_EQ(messages_.messages()[0].kind, LPX_MESSAGE_SYSTEM);
  }
  messages_.clear();
  EXPECT_EQ(Li_get_global_variables(19), nullptr) << "a free entry in range has no record";
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(InstanceTest, RegistrationClearsTheRecordAndTakesTheFourSpecialSlots) {
  LpxInstance record;
  // The record starts full of 0x5A bytes, so the zeros found afterwards must have been written by
  // the registration.
  std::memset(&record, 0x5A, sizeof record);
  int16_t n = Li_init_lpx(&record);
  ASSERT_EQ(n, 0);
  EXPECT_EQ(Li_get_current_instance(), 0);
  EXPECT_EQ(Li_get_current_record(), &record);
  EXPECT_EQ(record.quit, 0);
  EXPECT_EQ(record.keyFunc, nullptr);
  EXPECT_EQ(record.menus, nullptr);
  EXPECT_EQ(record.mainFrame, 0u);

  // Taken in this order from an empty table: desktop, screen, print, user-draw.
  EXPECT_EQ(record.desktopWindow, 1);
  EXPECT_EQ(record.screenWindow, 2);
  EXPECT_EQ(record.printWindow, 3);
  EXPECT_EQ(record.userDrawWindow, 4);
  struct Expect {
    int16_t window;
    int16_t kind;
  };
  for (Expect e : {Expect{1, LPX_SLOT_DESKTOP}, Expect{2, LPX_SLOT_SCREEN},
                   Expect{3, LPX_SLOT_PRINT}, Expect{4, LPX_SLOT_USERDRAW}}) {
    LpxWindow* w = L_get_wind_ptr(e.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->slotKind, e.kind);
    EXPECT_EQ(w->instance, 0);
    EXPECT_EQ(w->openNumber, 0);
  }
  EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(InstanceTest, ASecondRegistrationBecomesCurrent) {
  LpxInstance first, second;
  ASSERT_EQ(Li_init_lpx(&first), 0);
  ASSERT_EQ(Li_init_lpx(&second), 1);
  EXPECT_EQ(Li_get_current_instance(), 1);
  EXPECT_EQ(Li_get_current_record(), &second);
  // The first registration holds window slots 1 to 4, so the second one starts at 5.
  EXPECT_EQ(second.desktopWindow, 5);

  // A window of the first instance makes the first current again.
  EXPECT_EQ(Li_set_global_from_wind(first.screenWindow), &first);
  EXPECT_EQ(Li_get_current_instance(), 0);
  EXPECT_EQ(Li_get_current_record(), &first);
  Li_set_current_instance(1);
  EXPECT_EQ(Li_get_current_record(), &second);
}

TEST_F(InstanceTest, RegistrationFailsWhenTheTableIsFull) {
  std::vector<LpxInstance> records(LPX_MAX_INSTANCES);
  // L_Init_Instance takes only a table entry and no window slots, so the failure below comes from
  // the instance table and not from the window table.
  for (auto& r : records) L_Init_Instance(&r);
  LpxInstance extra;
  EXPECT_EQ(Li_init_lpx(&extra), -1);
  EXPECT_EQ(messages_.texts(), std::vector<std::string>{"[3][Alle Instanzen belegt!][Ok]"});
}

TEST_F(InstanceTest, WithoutTheFirstFlagOnlyTheThreeDrawingSlotsAreTaken) {
  // The record starts zeroed, so a desktopWindow of 0 below means that no slot was entered there,
  // and the screen moves up to slot 1.
  LpxInstance record{};
  ASSERT_EQ(L_Init_Instance(&record), 0);
  EXPECT_EQ(Li_init_wind(0, 0), 1);
  EXPECT_EQ(record.desktopWindow, 0);
  EXPECT_EQ(record.screenWindow, 1);
  EXPECT_EQ(record.printWindow, 2);
  EXPECT_EQ(record.userDrawWindow, 3);
}

TEST_F(InstanceTest, AFullWindowTableStillRegistersTheInstance) {
  LpxInstance first;
  ASSERT_EQ(Li_init_lpx(&first), 0);
  // Takes slots until one is refused. The messages are cleared afterwards so that only those of
  // the second registration are looked at.
  while (Li_new_window(0) >= 0) {
  }
  messages_.clear();
  LpxInstance second;
  // The instance number is still handed out when no slot is left; the lack shows in desktopWindow
  // being 0 and in the message.
  EXPECT_EQ(Li_init_lpx(&second), 1);
  EXPECT_EQ(second.desktopWindow, 0);
  EXPECT_EQ(Li_get_global_variables(1), &second);
  EXPECT_FALSE(messages_.messages().empty());
  EXPECT_EQ(messages_.messages()[0].text, "Keine weiteren Fenster verfuegbar!");
  // Li_init_wind reports the full table with 0, where it gives 1 on success, while Li_init_lpx
  // above still returns the instance number.
  EXPECT_EQ(Li_init_wind(1, 1), 0);
}

void initA() {}

TEST_F(InstanceTest, InitFunctionIsStoredAndReturned) {
  // The return value is the function just stored, not the previous one: passing null gives null
  // although initA was set. The null also leaves nothing behind for later tests.
  EXPECT_EQ(L_Set_Init_Func(&initA), &initA);
  EXPECT_EQ(Li_get_init_func(), &initA);
  EXPECT_EQ(L_Set_Init_Func(nullptr), nullptr);
  EXPECT_EQ(Li_get_init_func(), nullptr);
}

}  // namespace
}  // namespace lpxtest
