// Broken and hostile resource files: every failure shows its alert, returns 0, resets the
// mouse form and leaves only whole records in the instance record.
#include <dirent.h>

#include "lpx/files.h"
#include "lpx_fixture.h"
#include "pm/resources.h"

namespace lpxtest {
namespace {

// Every table entry below a count is a complete record.
void ExpectOnlyWholeRecords(const LpxInstance& in) {
  for (int i = 0; i < in.menuCount; ++i) ASSERT_NE(in.menus[i], nullptr);
  for (int i = 0; i < in.dialogCount; ++i) {
    ASSERT_NE(in.dialogs[i], nullptr);
    for (int k = 0; k < in.dialogs[i]->objectCount; ++k) ASSERT_NE(in.dialogs[i]->objects[k], nullptr);
  }
  for (int i = 0; i < in.windowDescCount; ++i) ASSERT_NE(in.windowDescs[i], nullptr);
  for (int i = 0; i < in.dataRecordCount; ++i) ASSERT_NE(in.dataRecords[i], nullptr);
  for (int i = 0; i < in.stringCount; ++i) ASSERT_NE(in.strings->index[i]->text, nullptr);
}

int OpenFiles() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

TEST_F(LpxTest, RefusedHeadersShowTheirAlerts) {
  const struct {
    const char* header;
    const char* alert;
  } cases[] = {
      {"lpx magic=4c505900", "[3][ | Keine LPX-Datei ! ][OK]"},
      {"lpx magic=4c505858", "[3][ | Keine LPX-Datei ! ][OK]"},
      {"lpx magic=00000000", "[3][ | Keine LPX-Datei ! ][OK]"},
      {"lpx version=9", "[3][ | LPX-Datei neuer als Library! | Laden abgebrochen! ][OK]"},
      {"lpx version=32767", "[3][ | LPX-Datei neuer als Library! | Laden abgebrochen! ][OK]"},
      {"lpx version=4",
       "[3][ | LPX-Datei aelter als Library! | Laden abgebrochen! | Designer konvertiert!][OK]"},
      {"lpx version=-1",
       "[3][ | LPX-Datei aelter als Library! | Laden abgebrochen! | Designer konvertiert!][OK]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    messages_.clear();
    record_.mouseForm = 7;
    EXPECT_EQ(LoadMem(Compile(std::string(c.header) + "\nstring 1 \"x\"\n")), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.alert});
    EXPECT_EQ(record_.mouseForm, 0);
    EXPECT_EQ(record_.stringCount, 0);
  }
}

TEST_F(LpxTest, AMissingFileOrResourceShowsItsOpenAlert) {
  EXPECT_EQ(Li_Lpx_Load(instance_, "/nonexistent/dir/NONE.LPX"), 0);
  EXPECT_EQ(L_Lpx_Load_Res(instance_, 4711), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "[3][ | Lesefehler beim Oeffnen |        der LPX-Datei ! ][OK]",
                            "[3][ | Fehler beim Lesen | der LPX-Resource!][OK]"}));
  EXPECT_EQ(record_.mouseForm, 0);
}

// Cut the file after every byte: each prefix fails with the read error and leaves only whole
// records behind.
TEST_F(LpxTest, EveryTruncationIsAReadError) {
  Bytes full = Compile(Fixture("all_records.lpxt"));
  ASSERT_GT(full.size(), 600u);
  for (std::size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    messages_.clear();
    Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_EQ(LoadMem(cut), 0);
    ASSERT_EQ(Messages(), std::vector<std::string>{kReadError});
    ASSERT_EQ(record_.mouseForm, 0);
    ExpectOnlyWholeRecords(record_);
  }
  messages_.clear();
  EXPECT_EQ(LoadMem(full), 1);
  EXPECT_TRUE(Messages().empty());
}

// From a file the read-error path closes the stream itself; the loader must not close it a
// second time, and the refused headers leave it to the loader.
TEST_F(LpxTest, TruncatedFilesAreClosedOnce) {
  Bytes full = Compile(Fixture("all_records.lpxt"));
  std::string path = TempPath("cut.LPX");
  int before = OpenFiles();
  for (std::size_t n : {std::size_t{0}, std::size_t{10}, std::size_t{66}, std::size_t{100},
                        full.size() / 2, full.size() - 1}) {
    SCOPED_TRACE(n);
    messages_.clear();
    WriteBytes(path, full.data(), n);
    EXPECT_EQ(Li_Lpx_Load(instance_, path.c_str()), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{kReadError});
  }
  Bytes old = Compile("lpx version=4\n");
  WriteBytes(path, old.data(), old.size());
  EXPECT_EQ(Li_Lpx_Load(instance_, path.c_str()), 0);
  EXPECT_EQ(OpenFiles(), before);
  WriteBytes(path, full.data(), full.size());
  EXPECT_EQ(Li_Lpx_Load(instance_, path.c_str()), 1);
  EXPECT_EQ(OpenFiles(), before);
  EXPECT_EQ(record_.mouseForm, 0);
}

TEST_F(LpxTest, TruncatedResourcesFailWithTheReadError) {
  Bytes full = Compile(Fixture("all_records.lpxt"));
  for (std::size_t n : {std::size_t{0}, std::size_t{65}, full.size() - 3}) {
    SCOPED_TRACE(n);
    messages_.clear();
    pm::RegisterModuleResource(0, pm::RT_LPX, 77, full.data(), n);
    EXPECT_EQ(L_Lpx_Load_Res(instance_, 77), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{kReadError});
  }
  pm::UnregisterModuleResource(0, pm::RT_LPX, 77);
}

// Files whose fields contradict each other or the file's size. Each is refused with the read
// error before anything is read past the file or written past a table.
TEST_F(LpxTest, HostileFilesAreRefusedWithTheReadError) {
  const char* cases[] = {
      // more data records than the header announced
      "lpx datarecs=1\ndialog {\n  edit\n    data1\n    data2\n}\n",
      "lpx datarecs=0\ndialog {\n  check\n    data2\n}\n",
      // counts larger than the file, negative, or too large for the instance record
      "lpx menus=30000\n",
      "lpx dialogs=2147483647\n",
      "lpx windows=-1\n",
      "lpx menus=40000\n",
      "lpx datarecs=-3\n",
      "lpx datarecs=100000\n",
      "menu titles=32767 entries=32767\n",
      "menu titles=-1\n",
      "dialog empty count=-1\n",
      "dialog empty count=20000\n",
      // negative and huge lengths
      "dialog {\n  text \"abc\" len=-5\n}\n",
      "dialog {\n  text \"abc\" len=32767\n}\n",
      "menu {\n  title \"Datei\" len=-3\n}\n",
      "menu {\n  title \"Datei\" len=30000\n}\n",
      "string 1 \"abc\" len=-1\n",
      "string 1 \"abc\" len=9999\n",
      "lpx stringbytes=3\nstring 1 \"Hallo\"\n",
      "lpx stringbytes=-8\nstring 1 \"Hallo\"\n",
      "dialog {\n  image wbytes=8191 rows=32767\n}\n",
      "dialog {\n  image rows=-2 wbytes=2\n}\n",
      "dialog {\n  icon iw=32760 ih=32767\n}\n",
      "dialog {\n  icon iw=-16 ih=2\n}\n",
      "dialog {\n  cicon\n    bitmap size=2000000000\n}\n",
      "dialog {\n  cicon\n    bitmap palcount=-1\n}\n",
      // object links outside the tree, and links that do not form one tree
      "dialog {\n  text next=40\n}\n",
      "dialog {\n  text head=1\n}\n",
      "dialog head=5 {\n  text\n}\n",
      "dialog tail=-7 {\n  text\n}\n",
      "dialog next=0 {\n  text\n}\n",
      "dialog {\n  text next=1\n}\n",
      "dialog {\n  text\n  text next=1\n}\n",
      "dialog head=2 {\n  text\n  text\n}\n",
      "dialog tail=1 {\n  text\n  text\n}\n",
      "dialog {\n  group {\n    text head=1 tail=1\n  }\n}\n",
  };
  for (const char* description : cases) {
    SCOPED_TRACE(description);
    messages_.clear();
    Bytes bytes = Compile(description);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(LoadMem(bytes), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{kReadError});
    ExpectOnlyWholeRecords(record_);
  }
}

TEST_F(LpxTest, UnknownSourcesAndNullBlocksAreReadErrors) {
  LpxMemReader reader{nullptr, 0, 0};
  EXPECT_EQ(Li_parse_lpx(instance_, 3, &reader), 0);
  EXPECT_EQ(Li_Lpx_Load_Mem(instance_, nullptr, 100), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kReadError, kReadError}));
}

}  // namespace
}  // namespace lpxtest
