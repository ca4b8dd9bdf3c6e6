// The profile calls on the user and system profile files and on profiles opened by name.
#include <sys/stat.h>
#include <sys/wait.h>

#include "pm/profile.h"
#include "print_env.h"

using namespace pm;

namespace {

// Checks the profile calls from two sides: the values they return and the exact text of the files
// they write. A user file and a system file lie below HINI_PROFILE, which reads the user's entry
// first and writes to the user's file. Entries set for the process are laid over the user's
// values, and the spooler adds entries of its own to the system side; neither kind is stored.
// Tests also change the files and environment variables directly between calls, and the next call
// has to notice. The process entries are not tied to a file, so the test that sets them takes them
// out again.
class Profile : public pmtest::PrintEnv {
 protected:
  // Reads one text through a fixed buffer, so values longer than 511 characters come back cut. A
  // missing key gives `def`.
  std::string query(HINI hini, const char* app, const char* key, const char* def = "") {
    char buf[512];
    PrfQueryProfileString(hini, app, key, def, buf, sizeof buf);
    return buf;
  }
  // A list result: names separated by zeros, ended by an empty name.
  std::vector<std::string> names(HINI hini, const char* app) {
    ULONG size = 0;
    std::vector<std::string> out;
    // The size is asked for first; it fails when the application has no keys, and the list is then
    // empty.
    if (!PrfQueryProfileSize(hini, app, nullptr, &size)) return out;
    std::vector<char> buf(size);
    // A null key asks for the key names, and a null application for the application names.
    ULONG n = PrfQueryProfileString(hini, app, nullptr, nullptr, buf.data(), size);
    EXPECT_EQ(n, size);
    // For "K1\0K2\0\0" the index goes 0, 3, 6 and stops at the zero there, which is the empty name
    // that ends the list.
    for (ULONG i = 0; i < n && buf[i]; i += static_cast<ULONG>(strlen(&buf[i])) + 1)
      out.emplace_back(&buf[i]);
    return out;
  }
};

TEST_F(Profile, WrittenTextIsReadBackAndStoredInTheUserFile) {
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "MyApp", "Colour", "blue"));
  EXPECT_EQ(query(HINI_USERPROFILE, "MyApp", "Colour"), "blue");
  EXPECT_EQ(readFile(userIni()), "[MyApp]\nColour=blue\n");
  // Writing to one profile must not bring the other file into being.
  EXPECT_FALSE(std::filesystem::exists(systemIni()));
  // Text is stored with its zero, as data too.
  char data[16];
  ULONG len = sizeof data;
  ASSERT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, "MyApp", "Colour", data, &len));
  // The length is 5 for four letters, since the stored zero counts.
  EXPECT_EQ(std::string(data, len), std::string("blue\0", 5));
  ULONG size = 0;
  ASSERT_TRUE(PrfQueryProfileSize(HINI_USERPROFILE, "MyApp", "Colour", &size));
  EXPECT_EQ(size, 5u);
}

TEST_F(Profile, EmptyNamesAreRefusedAndWriteNothing) {
  const char data[] = {1, 2, 3};
  EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "App", "", "x"));
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, "App", "", data, sizeof data));
  EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "", "Key", "x"));
  // The names are refused before anything is opened for writing, so not even an empty file
  // appears.
  EXPECT_FALSE(std::filesystem::exists(userIni()));
}

TEST_F(Profile, BothProfilesPreferTheUserAndWriteThere) {
  ASSERT_TRUE(PrfWriteProfileString(HINI_SYSTEMPROFILE, "App", "Shared", "system"));
  ASSERT_TRUE(PrfWriteProfileString(HINI_SYSTEMPROFILE, "App", "SystemOnly", "sys"));
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "App", "Shared", "user"));
  EXPECT_EQ(query(HINI_PROFILE, "App", "Shared"), "user");
  EXPECT_EQ(query(HINI_PROFILE, "App", "SystemOnly"), "sys");
  // A single profile does not look into the other one; the fallback belongs to HINI_PROFILE.
  EXPECT_EQ(query(HINI_USERPROFILE, "App", "SystemOnly", "none"), "none");
  EXPECT_EQ(query(HINI_SYSTEMPROFILE, "App", "Shared"), "system");
  ASSERT_TRUE(PrfWriteProfileString(HINI_PROFILE, "App", "New", "x"));
  EXPECT_EQ(query(HINI_USERPROFILE, "App", "New"), "x");
  EXPECT_EQ(query(HINI_SYSTEMPROFILE, "App", "New", "absent"), "absent");
  // The user's names come first in the order of their writing, then those found only in the system
  // file. "Shared" is in both and is listed once.
  EXPECT_EQ(names(HINI_PROFILE, "App"), (std::vector<std::string>{"Shared", "New", "SystemOnly"}));
}

TEST_F(Profile, ProcessEntriesReadFirstAndAreNeverWritten) {
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "App", "Key", "from the file"));
  ASSERT_TRUE(PrfSetProcessProfileString("App", "Key", "for this run"));
  ASSERT_TRUE(PrfSetProcessProfileString("App", "Only", "here"));
  EXPECT_EQ(query(HINI_PROFILE, "App", "Key"), "for this run");
  EXPECT_EQ(query(HINI_USERPROFILE, "App", "Key"), "for this run");
  EXPECT_EQ(query(HINI_USERPROFILE, "App", "Only"), "here");
  // Process entries cover the user side and do not show through the system handle.
  EXPECT_EQ(query(HINI_SYSTEMPROFILE, "App", "Only", "none"), "none");
  // Writing changes the file; the process's entry still reads first.
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "App", "Key", "written"));
  EXPECT_EQ(query(HINI_PROFILE, "App", "Key"), "for this run");
  EXPECT_EQ(readFile(userIni()), "[App]\nKey=written\n");
  // Lists of names come from the file: "Only" can be read but is not listed.
  EXPECT_EQ(names(HINI_USERPROFILE, "App"), (std::vector<std::string>{"Key"}));
  // A null value takes the process entry away, and the file's value shows again. This also keeps
  // the entries from reaching later tests in the same process.
  ASSERT_TRUE(PrfSetProcessProfileString("App", "Key", nullptr));
  ASSERT_TRUE(PrfSetProcessProfileString("App", "Only", nullptr));
  EXPECT_EQ(query(HINI_PROFILE, "App", "Key"), "written");
  EXPECT_EQ(query(HINI_PROFILE, "App", "Only", "gone"), "gone");
  EXPECT_FALSE(PrfSetProcessProfileString("", "Key", "x"));
  EXPECT_FALSE(PrfSetProcessProfileString("App", nullptr, "x"));
}

TEST_F(Profile, QueryStringResultsAndLimits) {
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "A", "K", "abcdef"));
  char buf[8];
  struct Case {
    const char* key;
    const char* def;
    // `room` is the buffer size passed in; `result` counts the bytes stored, including the zero.
    ULONG room;
    ULONG result;
    std::string text;
  };
  // "abcdef" needs 7 bytes with its zero. With room for 4, three letters and the zero fit and the
  // result is 4, so a cut text cannot be told from one that fits exactly.
  const Case cases[] = {
      {"K", "d", 8, 7, "abcdef"},      // whole text and its zero
      {"K", "d", 4, 4, "abc"},         // cut, still zero-terminated
      {"K", "d", 1, 1, ""},
      {"Missing", "def", 8, 4, "def"}, // the default, with its zero
      {"Missing", nullptr, 8, 0, ""},  // no default: nothing stored
  };
  for (const Case& c : cases) {
    // Filling the buffer first makes a missing zero visible, as the comparison would then run into
    // the X's.
    memset(buf, 'X', sizeof buf);
    EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "A", c.key, c.def, buf, c.room), c.result)
        << c.key << " " << c.room;
    EXPECT_EQ(std::string(buf), c.text) << c.key << " " << c.room;
  }
  // With no room at all nothing may be stored, not even a zero.
  EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "A", "K", "d", buf, 0), 0u);
  EXPECT_EQ(buf[0], '\0');  // untouched from the last case
}

TEST_F(Profile, BinaryDataRoundTripsThroughTheFile) {
  // Zeros, a line break, a backslash, an equals sign and a byte above 127: values that a
  // line-based text file cannot hold as they are.
  const unsigned char bytes[] = {0, 1, 2, '\n', '\\', '=', 0xff, 0};
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "Bin", "Blob", bytes, sizeof bytes));
  // A fresh read of the file by hand-made change: rewrite it with the same content and a
  // comment, so that the profile has to read it again.
  writeFile(userIni(), "; edited\n" + readFile(userIni()));
  unsigned char back[16];
  ULONG len = sizeof back;
  ASSERT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, "Bin", "Blob", back, &len));
  ASSERT_EQ(len, sizeof bytes);
  EXPECT_EQ(memcmp(back, bytes, sizeof bytes), 0);
  // Too little room: cut, FALSE, the bytes copied reported.
  len = 3;
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, "Bin", "Blob", back, &len));
  EXPECT_EQ(len, 3u);
  // Read as text, it ends at the first zero.
  EXPECT_EQ(query(HINI_USERPROFILE, "Bin", "Blob", "d"), "");
}

TEST_F(Profile, ChangesByOtherWritersAreSeen) {
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "A", "K", "one"));
  EXPECT_EQ(query(HINI_USERPROFILE, "A", "K"), "one");
  // The blanks around the equals sign and at the end of the line are dropped on reading, while
  // those inside the value stay.
  writeFile(userIni(), "[A]\nK = two, by hand \n[B]\nX=1\n");
  EXPECT_EQ(query(HINI_USERPROFILE, "A", "K"), "two, by hand");
  // A write starts from what is on disk now, so the hand-made entry survives.
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "A", "L", "three"));
  // The whole file is written anew in a uniform layout: no blanks around the equals sign, and an
  // empty line between sections. The untouched section B is carried over.
  EXPECT_EQ(readFile(userIni()), "[A]\nK=two, by hand\nL=three\n\n[B]\nX=1\n");
}

// Every write reads the file, changes it and writes it back. If two processes did that at once
// without waiting for each other, one would overwrite the other's key.
TEST_F(Profile, WritersInSeveralProcessesLoseNothing) {
  constexpr int kProcesses = 4;
  constexpr int kKeys = 25;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int k = 0; k < kKeys; ++k) {
        std::string key = "P";
        // Names such as "P2K17" differ between processes, so each write adds a key and the final
        // count shows any loss.
        key.append(std::to_string(p)).append("K").append(std::to_string(k));
        // The write stands before `&& ok`, so it is still carried out after an earlier one has
        // failed.
        ok = PrfWriteProfileString(HINI_USERPROFILE, "Shared", key.c_str(), "x") && ok;
      }
      // _exit leaves without running exit handlers or destructors inherited from the test program;
      // the result reaches the parent through the exit status.
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // 4 processes with 25 keys each give 100 names.
  EXPECT_EQ(names(HINI_USERPROFILE, "Shared").size(), static_cast<std::size_t>(kProcesses * kKeys));
}

TEST_F(Profile, DeletingKeysAndApplications) {
  PrfWriteProfileString(HINI_USERPROFILE, "A", "K1", "1");
  PrfWriteProfileString(HINI_USERPROFILE, "A", "K2", "2");
  PrfWriteProfileString(HINI_USERPROFILE, "B", "K", "3");
  EXPECT_EQ(names(HINI_USERPROFILE, "A"), (std::vector<std::string>{"K1", "K2"}));
  EXPECT_EQ(names(HINI_USERPROFILE, nullptr), (std::vector<std::string>{"A", "B"}));
  ULONG size = 0;
  ASSERT_TRUE(PrfQueryProfileSize(HINI_USERPROFILE, "A", nullptr, &size));
  EXPECT_EQ(size, 7u);  // "K1\0K2\0\0"
  // A null value deletes the key, and a null key, as further down, deletes the whole application.
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "A", "K1", nullptr));
  EXPECT_EQ(query(HINI_USERPROFILE, "A", "K1", "gone"), "gone");
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "A", nullptr, nullptr, 0));
  EXPECT_EQ(names(HINI_USERPROFILE, "A"), std::vector<std::string>{});
  EXPECT_FALSE(PrfQueryProfileSize(HINI_USERPROFILE, "A", nullptr, &size));
  // The heading of the emptied application is gone as well.
  EXPECT_EQ(readFile(userIni()), "[B]\nK=3\n");
  // A null application is refused and is not taken as a request to delete everything.
  EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, nullptr, "K", "x"));
  EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "", "K", "x"));
}

TEST_F(Profile, QueryInt) {
  struct Case {
    const char* stored;
    LONG expected;
  };
  // Blanks and a sign may come before the digits, and reading stops at the first character that is
  // not one. Without digits the default of 99 is returned; numbers too large for a LONG end at its
  // limits. The smallest LONG is written as a difference because 2147483648 does not fit the type.
  const Case cases[] = {
      {"42", 42},       {"  -7", -7},   {"+3 copies", 3}, {"abc", 99},
      {"", 99},         {"-", 99},      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    PrfWriteProfileString(HINI_USERPROFILE, "N", "V", c.stored);
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "N", "V", 99), c.expected) << c.stored;
  }
  EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "N", "Missing", 5), 5);
}

TEST_F(Profile, OpenedProfilesAreFilesOfTheirOwn) {
  // The directory "own" does not exist yet; the first write has to create it.
  std::string path = (root() / "own" / "my.ini").string();
  HINI h = PrfOpenProfile(0, path.c_str());
  ASSERT_NE(h, NULLHANDLE);
  ASSERT_TRUE(PrfWriteProfileString(h, "Mine", "Key", "value"));
  EXPECT_EQ(readFile(path), "[Mine]\nKey=value\n");
  EXPECT_EQ(query(HINI_PROFILE, "Mine", "Key", "not here"), "not here");
  // A handle can be closed once. After that, writes through it fail and reads give the default.
  // The predefined user handle cannot be closed at all.
  EXPECT_TRUE(PrfCloseProfile(h));
  EXPECT_FALSE(PrfCloseProfile(h));
  EXPECT_FALSE(PrfWriteProfileString(h, "Mine", "Key", "value"));
  EXPECT_EQ(query(h, "Mine", "Key", "closed"), "closed");
  EXPECT_FALSE(PrfCloseProfile(HINI_USERPROFILE));
  EXPECT_EQ(PrfOpenProfile(0, ""), NULLHANDLE);
}

TEST_F(Profile, AWriteThatCannotBeMadeFailsAndChangesNothing) {
  // The configuration "directory" is a file: the profile directory cannot be made.
  writeFile(root() / "not-a-dir", "x");
  // The variable is read again after the set-up, so changing it here moves the user profile for
  // the following calls.
  setenv("XDG_CONFIG_HOME", (root() / "not-a-dir").c_str(), 1);
  EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "A", "K", "v"));
  EXPECT_EQ(query(HINI_USERPROFILE, "A", "K", "none"), "none");
  // The profile "file" is a directory: it reads as empty and cannot be written.
  setenv("XDG_CONFIG_HOME", (root() / "config").c_str(), 1);
  // create_directories makes the last part of the path a directory too, so it stands where the
  // file should be.
  std::filesystem::create_directories(userIni());
  EXPECT_EQ(query(HINI_USERPROFILE, "A", "K", "none"), "none");
  EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "A", "K", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(userIni()));
  // No temporary file is left behind.
  for (const auto& e : std::filesystem::directory_iterator(userIni().parent_path()))
    EXPECT_TRUE(e.path() == userIni() || e.path().filename() == "user.ini.lock") << e.path();
}

TEST_F(Profile, RelativeConfigHomeIsIgnored) {
  setenv("XDG_CONFIG_HOME", "relative/dir", 1);
  setenv("HOME", root().c_str(), 1);
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "A", "K", "v"));
  // With the relative path ignored, the place falls back to .config under HOME.
  EXPECT_TRUE(std::filesystem::exists(root() / ".config/pm/user.ini"));
}

TEST_F(Profile, SpoolerEntriesArePartOfTheSystemProfile) {
  // Nothing configured: the built-in PDF queue is the default printer.
  EXPECT_EQ(query(HINI_PROFILE, "PM_SPOOLER", "PRINTER"), "PDF;");
  EXPECT_EQ(query(HINI_SYSTEMPROFILE, "PM_SPOOLER", "PRINTER"), "PDF;");
  // The spooler's entries are added on the system side, so the user profile alone does not show
  // them.
  EXPECT_EQ(query(HINI_USERPROFILE, "PM_SPOOLER", "PRINTER", "none"), "none");
  EXPECT_EQ(query(HINI_PROFILE, "PM_SPOOLER_PRINTER", "PDF", ";;;;"), "PDF;PDF.PDF file;PDF;;");
  EXPECT_EQ(names(HINI_PROFILE, "PM_SPOOLER_PRINTER"), std::vector<std::string>{"PDF"});
  std::vector<std::string> apps = names(HINI_SYSTEMPROFILE, nullptr);
  EXPECT_NE(std::find(apps.begin(), apps.end(), "PM_SPOOLER_PRINTER"), apps.end());
  // A user's choice and a hand-made description take precedence; nothing is written for the
  // spooler's own entries.
  PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER", "PRINTER", "Office;");
  PrfWriteProfileString(HINI_SYSTEMPROFILE, "PM_SPOOLER_PRINTER", "Office", "PDF;PDF.Mine;PDF;;");
  EXPECT_EQ(query(HINI_PROFILE, "PM_SPOOLER", "PRINTER"), "Office;");
  EXPECT_EQ(query(HINI_PROFILE, "PM_SPOOLER_PRINTER", "Office"), "PDF;PDF.Mine;PDF;;");
  // Stored descriptions come before the ones the spooler makes up.
  EXPECT_EQ(names(HINI_PROFILE, "PM_SPOOLER_PRINTER"), (std::vector<std::string>{"Office", "PDF"}));
  // "PDF" is listed above but is not in the file.
  EXPECT_EQ(readFile(systemIni()), "[PM_SPOOLER_PRINTER]\nOffice=PDF;PDF.Mine;PDF;;\n");
}

}  // namespace
