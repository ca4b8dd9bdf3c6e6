// Loading pm's modules: the SDL2 backend and the CUPS client come from shared objects beside
// libpm, with a clear reason when one is missing or is not a pm module.
#include <gtest/gtest.h>

#include <string>

#include "base/modules.h"
#include "print/cups_module.h"

namespace {

using pm::detail::LoadModuleEntry;

TEST(Modules, BothModulesAreFoundBesideLibpm) {
  const struct {
    const char* file;
    const char* entry;
  } modules[] = {{"libpm-sdl.so", "pm_sdl_module_create_backend"}, {"libpm-cups.so", "pm_cups_module_client"}};
  for (const auto& m : modules) {
    std::string error;
    EXPECT_NE(LoadModuleEntry(m.file, m.entry, &error), nullptr) << m.file << ": " << error;
  }
  std::string error;
  using Entry = const pm::detail::CupsClient* (*)();
  auto entry = reinterpret_cast<Entry>(LoadModuleEntry("libpm-cups.so", "pm_cups_module_client", &error));
  ASSERT_NE(entry, nullptr) << error;
  const pm::detail::CupsClient* client = entry();
  ASSERT_NE(client, nullptr);
  EXPECT_NE(client->listDestinations, nullptr);
  EXPECT_NE(client->defaultPaper, nullptr);
  EXPECT_NE(client->submitJob, nullptr);
}

TEST(Modules, AMissingModuleIsNamedInTheError) {
  std::string error;
  EXPECT_EQ(LoadModuleEntry("libpm-missing.so", "pm_missing_entry", &error), nullptr);
  EXPECT_NE(error.find("libpm-missing.so cannot be loaded"), std::string::npos) << error;
}

TEST(Modules, AModuleWithoutTheEntryPointIsRefused) {
  std::string error;
  EXPECT_EQ(LoadModuleEntry("libpm-cups.so", "pm_no_such_entry", &error), nullptr);
  EXPECT_NE(error.find("libpm-cups.so has no entry point pm_no_such_entry"), std::string::npos) << error;
}

}  // namespace
