/*
 * Compiles the dialog text, loads it from memory and checks the size of both trees, so that a test
 * never runs on object numbers that do not fit.
 */
#include "dialogs/dialog_fixture.h"


namespace dialogtest {

void DialogTest::SetUp() {
  LpxTest::SetUp();
  record_.screenWidth = 640;
  record_.screenHeight = 480;
  const lpxtest::Bytes lpx = lpxtest::Compile(
      lpxtest::ReadText(std::string(LPX_TEST_DATA) + "/dialogs_lpx/all_objects.lpxt"));
  ASSERT_FALSE(lpx.empty());
  ASSERT_EQ(LoadMem(lpx), 1);
  ASSERT_EQ(record_.dialogCount, 2);
  ASSERT_EQ(tree()->objectCount, kObjectCount);
  ASSERT_EQ(findTree()->objectCount, 6);
  messages_.clear();
}

void DialogTest::TearDown() {
  // A negative number means there is no instance to release; tables and windows go before the
  // instance itself.
  if (instance_ >= 0) {
    Li_Lpx_Free_Tables(instance_);
    Li_delete_All_window(instance_);
    L_Delete_Instance(instance_);
  }
}

std::string DialogTest::text(int16_t n) const {
  const char* t = L_Get_Text_Ptr(tree(), n);
  return t ? t : "<null>";
}

}  // namespace dialogtest
