// File access: names, chunked transfers, data sources and resource-script text.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "lpx/files.h"
#include "lpx/memory.h"
#include "lpx_fixture.h"
#include "pm/resources.h"

namespace lpxtest {
namespace {

struct Split {
  std::string dir, file, ext;
};

// Each buffer has one character more than its part's limit, for the terminating zero.
Split SplitName(const char* name) {
  char dir[LPX_DIR_PART_MAX + 1], file[LPX_FILE_PART_MAX + 1], ext[LPX_EXT_PART_MAX + 1];
  L_Split_Fname(name, dir, file, ext);
  return {dir, file, ext};
}

TEST(FileNames, SplitAcceptsBothSeparators) {
  const struct {
    const char* name;
    Split parts;
  } cases[] = {
      {"/home/anna/FILE.TXT", {"/home/anna", "FILE", "TXT"}},
      {"C:\\DIR\\FILE.TXT", {"C:\\DIR", "FILE", "TXT"}},
      {"dir\\sub/x.c", {"dir\\sub", "x", "c"}},
      {"README", {"", "README", ""}},
      {"A.B.C", {"", "A.B", "C"}},
      {"/FILE.TXT", {"/", "FILE", "TXT"}},
      {"/", {"/", "", ""}},
      {"a.dir/noext", {"a.dir", "noext", ""}},
      {"", {"", "", ""}},
      // parts are cut to the 8.3-era limits
      {"x/averyveryverylongname.html", {"x", "averyveryverylo", "htm"}},
  };
  // The extension starts at the last dot behind the last separator: "A.B.C" gives "A.B" and "C",
  // while the dot in "a.dir/noext" belongs to the directory. The separator itself is dropped,
  // except for the root, where "/" is the whole directory. The last row keeps 15 characters of the
  // name and 3 of the extension.
  for (const auto& c : cases) {
    Split s = SplitName(c.name);
    EXPECT_EQ(s.dir, c.parts.dir) << c.name;
    EXPECT_EQ(s.file, c.parts.file) << c.name;
    EXPECT_EQ(s.ext, c.parts.ext) << c.name;
  }
  // 200 characters exceed the directory limit, so exactly LPX_DIR_PART_MAX of them come back.
  std::string longDir(200, 'd');
  EXPECT_EQ(SplitName((longDir + "/f.x").c_str()).dir, std::string(LPX_DIR_PART_MAX, 'd'));
  char file[LPX_FILE_PART_MAX + 1];
  L_Split_Fname("a/b.c", nullptr, file, nullptr);  // null outputs are skipped
  EXPECT_STREQ(file, "b");
}

TEST(FileNames, BuildWritesSlashes) {
  const struct {
    const char *dir, *file, *ext, *name;
  } cases[] = {
      {"", "X", "", "X."},
      {"/home/anna", "FILE", "TXT", "/home/anna/FILE.TXT"},
      {"/", "FILE", "TXT", "/FILE.TXT"},
      {"dir/", "a", "b", "dir/a.b"},
      {"C:\\DIR", "F", "E", "C:\\DIR/F.E"},
  };
  // The dot is written even for an empty extension, so building is not the exact reverse of
  // splitting: a bare name comes back with a dot at its end. A slash is added only when the
  // directory is neither empty nor already ends in one, and backslashes inside the directory stay.
  for (const auto& c : cases) {
    char name[64];
    EXPECT_STREQ(L_Build_Fname(name, c.dir, c.file, c.ext), c.name);
  }
}

TEST(FileNames, CurrentPathJoinsTheDirectoryAndTheName) {
  char cwd[256];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  std::vector<char> buf(400);
  L_Create_Akt_Path(buf.data(), "NAME.LPX");
  // Where the tests are started is not known here, and a directory of more than 120 characters is
  // left out of the result, so the comparison holds only for shorter ones.
  if (std::strlen(cwd) <= 120) {
    EXPECT_EQ(std::string(buf.data()), std::string(cwd) + "/NAME.LPX");
  }
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_STREQ(L_Create_Akt_Path(buf.data(), "NAME"), "/NAME");
  EXPECT_STREQ(L_Create_Akt_Path(buf.data(), "/srv/res/NAME.LPX"), "/srv/res/NAME.LPX");
  // Two components of 100 characters pass the limit of 120 whatever the temporary directory is
  // called, while each stays short enough for a file name.
  std::string deep = ::testing::TempDir() + "/" + std::string(100, 'a') + "/" + std::string(100, 'b');
  std::filesystem::create_directories(deep);
  ASSERT_EQ(chdir(deep.c_str()), 0);
  // A directory beyond 120 characters is left out: the name stays relative to it.
  EXPECT_STREQ(L_Create_Akt_Path(buf.data(), "NAME"), "NAME");
  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow.
  ASSERT_EQ(chdir(cwd), 0);
}

TEST(FileNames, ExistenceIsOpeningForReading) {
  std::string path = TempPath("exists.txt");
  WriteText(path, "x");
  EXPECT_EQ(L_File_Exist(path.c_str()), 1);
  std::remove(path.c_str());
  EXPECT_EQ(L_File_Exist(path.c_str()), 0);
  EXPECT_EQ(L_File_Exist(nullptr), 0);
}

TEST_F(LpxTest, ChunkedReadsStopAtTheEndOfTheFile) {
  std::string path = TempPath("50000.bin");
  std::vector<uint8_t> data(50000);
  // Multiplying by 7 alone would repeat every 256 bytes. The added i / 251 makes bytes 256 apart
  // differ, so a chunk copied to a wrong place shows up.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + i / 251);
  WriteBytes(path, data.data(), data.size());
  std::FILE* f = L_fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::vector<uint8_t> buf(70000, 0xEE);
  // The request goes 20000 bytes beyond the end of the file. The result is what was really read,
  // and the filler 0xEE at index 50000 proves that nothing was written behind it.
  EXPECT_EQ(Li_fread(instance_, buf.data(), 1, 70000, f), 50000);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), buf.begin()));
  EXPECT_EQ(buf[50000], 0xEE);
  // The wrapper reports the end as the flag value 0x20, not as 1, so callers should test for
  // nonzero.
  EXPECT_EQ(L_feof(f), 0x20);
  EXPECT_EQ(L_ferror(f), 0);
  // Small requests are one library call and count whole items.
  L_fseek(f, 0, SEEK_SET);
  EXPECT_EQ(Li_fread(instance_, buf.data(), 100, 3, f), 3);
  L_fseek(f, 49990, SEEK_SET);
  EXPECT_EQ(Li_fread(instance_, buf.data(), 4, 5, f), 2);  // 10 bytes left: two whole items
  // A zero size, a negative count and a null stream are all answered with 0, the same result as
  // having nothing left to read.
  EXPECT_EQ(Li_fread(instance_, buf.data(), 0, 5, f), 0);
  EXPECT_EQ(Li_fread(instance_, buf.data(), 5, -1, f), 0);
  EXPECT_EQ(Li_fread(instance_, buf.data(), 5, 1, nullptr), 0);
  EXPECT_EQ(L_filelength(f), 50000);
  EXPECT_EQ(L_fclose(f), 0);
  EXPECT_EQ(L_Check_Memory(), 0);
}

TEST_F(LpxTest, ChunkedWritesMoveEveryByte) {
  std::string path = TempPath("out.bin");
  std::vector<uint8_t> data(100000);
  // Mixing in the higher bits of the index makes neighbouring blocks of 256 bytes differ, so
  // swapped or repeated chunks are noticed.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i ^ (i >> 8));
  std::FILE* f = L_fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // The two units matter to callers: 100 items of 1000 bytes return 100000, not 100, so comparing
  // the result with the item count works only for small requests or items of one byte.
  EXPECT_EQ(Li_fwrite(instance_, data.data(), 1000, 100, f), 100000);  // bytes when chunked
  EXPECT_EQ(Li_fwrite(instance_, data.data(), 10, 3, f), 3);           // items when small
  L_fclose(f);
  Bytes back = ReadBytes(path);
  // 100000 bytes from the first write and 3 * 10 from the second.
  ASSERT_EQ(back.size(), 100030u);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
  EXPECT_TRUE(std::equal(data.begin(), data.begin() + 30, back.begin() + 100000));
}

TEST_F(LpxTest, MemoryReaderStopsAtItsEnd) {
  const uint8_t block[] = {1, 2, 3, 4, 5};
  LpxMemReader r{block, 5, 0};
  uint8_t out[8] = {};
  EXPECT_EQ(Li_bufeof(&r), 0);
  EXPECT_EQ(Li_read(instance_, LPX_SOURCE_MEMORY, out, 1, 3, &r), 3);
  // Four bytes are asked for and two are left. The result 2 counts bytes; counted in items it
  // would be 1.
  EXPECT_EQ(Li_read(instance_, LPX_SOURCE_MEMORY, out + 3, 2, 2, &r), 2);
  // The end is reported as soon as the position reaches the size, without the failed read that a
  // stdio stream needs first.
  EXPECT_EQ(Li_bufeof(&r), 1);
  EXPECT_EQ(Li_bufread(instance_, out, 1, 1, &r), 0);
  EXPECT_EQ(0, std::memcmp(out, block, 5));
  EXPECT_EQ(Li_bufeof(nullptr), 0);
  // A source kind outside the known ones, too high or negative, gives its own result code, which
  // differs from the 0 of a source at its end.
  EXPECT_EQ(Li_read(instance_, 3, out, 1, 1, &r), LPX_SOURCE_UNKNOWN);
  EXPECT_EQ(Li_write(instance_, 3, out, 1, 1, nullptr), LPX_SOURCE_UNKNOWN);
  EXPECT_EQ(Li_read(instance_, -1, out, 1, 1, &r), LPX_SOURCE_UNKNOWN);
}

TEST_F(LpxTest, ResourceReaderReadsARegisteredBlockAndStopsAtItsEnd) {
  static const uint8_t block[] = {9, 8, 7, 6, 5, 4};
  pm::RegisterModuleResource(0, pm::RT_LPX, 321, block, sizeof block);
  LpxRcReader* r = L_Rc_Read_Open(0, 321, 0);
  ASSERT_NE(r, nullptr);
  uint8_t out[8] = {};
  // Resource reads count bytes as well: two items of two bytes give 4, and the next call gets the
  // remaining 6 - 4 = 2 of the ten it asks for.
  EXPECT_EQ(Li_read(instance_, LPX_SOURCE_RESOURCE, out, 2, 2, r), 4);
  EXPECT_EQ(L_Rc_Read(out + 4, 1, 10, r), 2);  // only what is left
  EXPECT_EQ(L_Rc_Read(out, 1, 1, r), 0);
  EXPECT_EQ(0, std::memcmp(out, block, 6));
  L_Rc_Read_Close(0, r);
  EXPECT_EQ(L_Rc_Read_Open(0, 322, 0), nullptr);
  pm::UnregisterModuleResource(0, pm::RT_LPX, 321);
  EXPECT_EQ(L_Check_Memory(), 0);
}

TEST_F(LpxTest, ReadErrorClosesTheSourceAndResetsTheMouse) {
  std::string path = TempPath("closed.bin");
  WriteText(path, "abc");
  std::FILE* f = L_fopen(path.c_str(), "rb");
  record_.mouseForm = 2;
  // Li_read_error takes over the source and closes it, so neither the stream nor the resource
  // reader is closed in this test; a second close would use a stream that is already gone.
  EXPECT_EQ(Li_read_error(instance_, LPX_SOURCE_STREAM, f), 0);
  EXPECT_EQ(record_.mouseForm, 0);
  static const uint8_t block[] = {1};
  pm::RegisterModuleResource(0, pm::RT_LPX, 5, block, 1);
  EXPECT_EQ(Li_read_error(instance_, LPX_SOURCE_RESOURCE, L_Rc_Read_Open(0, 5, 0)), 0);
  // Each call shows one alert, whatever the kind of source.
  EXPECT_EQ(Messages(), (std::vector<std::string>{kReadError, kReadError}));
}

TEST(ResourceScript, TextIsByteExact) {
  std::string path = TempPath("script.rc");
  std::FILE* f = L_Rc_Write_Open(path.c_str(), 1042);
  ASSERT_NE(f, nullptr);
  const uint8_t three[] = {0x01, 0x20, 0xFF};
  EXPECT_EQ(L_Rc_Write(three, 1, 3, f), 3);
  std::vector<uint8_t> many(202);
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<uint8_t>(i);
  // 101 items of two bytes are counted as 202 bytes.
  EXPECT_EQ(L_Rc_Write(many.data(), 2, 101, f), 202);
  const uint8_t one[] = {0x0A};
  // When writing, the resource kind expects the FILE from L_Rc_Write_Open, whereas reading with
  // the same kind expects an LpxRcReader.
  EXPECT_EQ(Li_write(0, LPX_SOURCE_RESOURCE, one, 1, 1, f), 1);
  EXPECT_EQ(L_Rc_Write_Close(f), 0);

  // A line of the script ends after every byte whose index within its write is a multiple of 100.
  // The first byte of each write therefore stands alone, and the 202 bytes split into index 0, 1
  // to 100, 101 to 200 and the single 201, which is \xc9. Numbers have no leading zeros, and
  // closing adds an empty line and the brace.
  std::string expected = "1042 RC_DATA\n{\n\t\"\\x1\"\n\t\"\\x20\\xff\"\n\t\"\\x0\"\n\t\"";
  for (int i = 1; i <= 100; ++i) expected += "\\x" + (std::stringstream() << std::hex << i).str();
  expected += "\"\n\t\"";
  for (int i = 101; i <= 200; ++i) expected += "\\x" + (std::stringstream() << std::hex << i).str();
  expected += "\"\n\t\"\\xc9\"\n\t\"\\xa\"\n\n}\n";
  EXPECT_EQ(ReadText(path), expected);
  // Without a stream the bytes are only counted.
  EXPECT_EQ(L_Rc_Write(three, 3, 1, nullptr), 3);
  EXPECT_EQ(Li_write(0, LPX_SOURCE_RESOURCE, three, 1, 3, nullptr), 3);
}

TEST(Streams, WrappersReportFlagsAndLengths) {
  std::string path = TempPath("stream.txt");
  std::FILE* f = L_fopen(path.c_str(), "w+");
  ASSERT_NE(f, nullptr);
  EXPECT_GE(L_fputs("Zeile eins\n", f), 0);
  EXPECT_EQ(L_fputc('Z', f), 'Z');
  EXPECT_EQ(L_fflush(f), 0);
  // Eleven characters of the line with its LF, plus the single Z.
  EXPECT_EQ(L_ftell(f), 12);
  EXPECT_EQ(L_filelength(f), 12);
  EXPECT_EQ(L_ftell(f), 12);  // the position is kept
  // A stream opened for both writing and reading needs a seek or flush between the two, so this
  // step is more than a rewind.
  EXPECT_EQ(L_fseek(f, 0, SEEK_SET), 0);
  char line[32];
  EXPECT_STREQ(L_fgets(line, sizeof line, f), "Zeile eins\n");
  EXPECT_EQ(L_fgetc(f), 'Z');
  EXPECT_EQ(L_fgetc(f), EOF);
  EXPECT_EQ(L_feof(f), 0x20);
  EXPECT_GE(L_fileno(f), 0);
  EXPECT_EQ(L_fclose(f), 0);
  std::FILE* r = L_fopen(path.c_str(), "r");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(L_fputc('x', r), EOF);  // a read-only stream cannot be written
  // Errors have their own flag value, 0x10, apart from the 0x20 for the end of the file.
  EXPECT_EQ(L_ferror(r), 0x10);
  L_fclose(r);
  EXPECT_EQ(L_fopen("/nonexistent/x", "r"), nullptr);
}

TEST(Streams, TextModeReadsCrLfAsLf) {
  std::string path = TempPath("crlf.txt");
  WriteText(path, "a\r\nb\r\n\r\nc\rd\r");
  std::FILE* f = L_fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char line[32];
  // Only a CR directly before an LF disappears. The lone CRs in the last piece stay, even the one
  // at the very end, and do not end a line. Nine characters are read in all, against the 12 bytes
  // on disk.
  const char* lines[] = {"a\n", "b\n", "\n", "c\rd\r"};
  for (const char* expected : lines) EXPECT_STREQ(L_fgets(line, sizeof line, f), expected);
  EXPECT_EQ(L_fgets(line, sizeof line, f), nullptr);
  EXPECT_EQ(L_filelength(f), 12);  // the file's bytes
  L_fclose(f);
  std::FILE* b = L_fopen(path.c_str(), "rb");  // binary mode keeps the CRs
  EXPECT_STREQ(L_fgets(line, sizeof line, b), "a\r\n");
  L_fclose(b);
}

// CR LF pairs that straddle the stream's internal buffer boundaries still become LF.
TEST(Streams, TextModeJoinsPairsAcrossBuffers) {
  std::string raw, expected;
  for (int i = 0; i < 20000; ++i) {
    // No piece begins with an LF, so a lone CR can never form a pair with the piece behind it, and
    // the expected text can be built piece by piece. At i = 14 and 15 the pieces give CR CR LF, of
    // which the first CR must survive.
    std::string piece = i % 3 == 0 ? "\r\n" : i % 7 == 0 ? "\r" : std::string(1, static_cast<char>('a' + i % 26));
    raw += piece;
    expected += piece == "\r\n" ? "\n" : piece;
  }
  std::string path = TempPath("big.txt");
  WriteText(path, raw);
  std::FILE* f = L_fopen(path.c_str(), "rt");
  ASSERT_NE(f, nullptr);
  std::string got;
  for (int c; (c = L_fgetc(f)) != EOF;) got += static_cast<char>(c);
  L_fclose(f);
  EXPECT_EQ(got, expected);
  // A pair right at the usual buffer sizes.
  for (std::size_t k : {4094u, 4095u, 4096u, 8190u, 8191u, 8192u, 65535u}) {
    // The CR has index k. With k = 4095 it is the last byte of a 4096-byte block and its LF the
    // first of the next; with k = 4096 the pair opens a block.
    WriteText(path, std::string(k, 'x') + "\r\ny");
    std::FILE* g = L_fopen(path.c_str(), "r");
    std::string all;
    for (int c; (c = L_fgetc(g)) != EOF;) all += static_cast<char>(c);
    L_fclose(g);
    EXPECT_EQ(all, std::string(k, 'x') + "\ny") << k;
  }
}

}  // namespace
}  // namespace lpxtest
