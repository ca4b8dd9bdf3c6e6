/*
 * Checks that resource blocks registered under a module, type and id are found by the Dos calls
 * until they are removed. A block embedded by the build must be there without a test registering
 * it. The last test requires PM_DISPLAY to be set to headless before the program starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "pm/resources.h"

using namespace pm;

TEST(ModuleResources, RegisteredBlockIsFoundBySizeAndBytes) {
  // The lookup returns this very address, not a copy, so the block must live as long as its
  // registration.
  static const unsigned char bytes[] = {'L', 'P', 'X', 0, 0, 8};
  RegisterModuleResource(0, RT_LPX, 7, bytes, sizeof bytes);
  void* p = nullptr;
  ASSERT_EQ(DosGetResource(0, RT_LPX, 7, &p), NO_ERROR);
  EXPECT_EQ(p, bytes);
  ULONG size = 0;
  ASSERT_EQ(DosQueryResourceSize(0, RT_LPX, 7, &size), NO_ERROR);
  EXPECT_EQ(size, sizeof bytes);
  EXPECT_EQ(DosFreeResource(p), NO_ERROR);
  EXPECT_TRUE(UnregisterModuleResource(0, RT_LPX, 7));
  EXPECT_EQ(DosGetResource(0, RT_LPX, 7, &p), ERROR_RESOURCE_NOT_FOUND);
  // A failed lookup also clears the pointer left from the earlier success.
  EXPECT_EQ(p, nullptr);
}

TEST(ModuleResources, LookupDistinguishesModuleTypeAndId) {
  static const char a[] = "a", b[] = "b";
  RegisterModuleResource(0, RT_DIALOG, 100, a, 1);
  RegisterModuleResource(5, RT_DIALOG, 100, b, 1);
  void* p = nullptr;
  ASSERT_EQ(DosGetResource(5, RT_DIALOG, 100, &p), NO_ERROR);
  EXPECT_EQ(p, b);
  EXPECT_EQ(DosGetResource(0, RT_DIALOG, 200, &p), ERROR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(DosGetResource(0, RT_POINTER, 100, &p), ERROR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(DosFreeResource(const_cast<char*>("x")), ERROR_INVALID_PARAMETER);
}

TEST(ModuleResources, FileEmbeddedAtBuildTimeIsRegisteredBeforeMain) {
  void* p = nullptr;
  ASSERT_EQ(DosGetResource(0, RT_LPX, 9, &p), NO_ERROR);
  ULONG size = 0;
  ASSERT_EQ(DosQueryResourceSize(0, RT_LPX, 9, &size), NO_ERROR);
  const char expected[] = "LPX\0embedded bytes 0123456789abcdef\n";
  // One is taken off for the literal's own closing zero; the zero after LPX is part of the data,
  // hence memcmp.
  ASSERT_EQ(size, sizeof expected - 1);
  EXPECT_EQ(0, memcmp(p, expected, size));
}

TEST(TestEnvironment, TestsRunHeadless) {
  ASSERT_NE(getenv("PM_DISPLAY"), nullptr);
  EXPECT_STREQ(getenv("PM_DISPLAY"), "headless");
}
