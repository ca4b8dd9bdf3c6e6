// Queues, the default printer and job properties, with no CUPS server reachable.
#include "pm/profile.h"
#include "pm/spooler.h"
#include "print/job_properties.h"
#include "print/spooler_queues.h"
#include "print_env.h"

using namespace pm;

namespace {

// Checks how printers are found and described, how the default one is chosen, and how job
// properties and the PDF directory are worked out. Choices go through the spooler calls into the
// user profile, and the tests read them back through the profile calls or from the file itself.
// Job properties have two outside forms, a text for the profile and a binary record for driver
// data, and both are checked value by value. The tests for the PDF directory also change
// environment variables, which are shared by the whole process.
class Spooler : public pmtest::PrintEnv {};

TEST_F(Spooler, WithoutCupsThereIsTheBuiltInPdfQueue) {
  std::vector<PrinterQueue> queues = SplEnumQueue();
  ASSERT_EQ(queues.size(), 1u);
  EXPECT_EQ(queues[0].name, "PDF");
  EXPECT_TRUE(queues[0].builtIn);
  EXPECT_EQ(queues[0].driver, "PDF");
  EXPECT_EQ(queues[0].device, "PDF file");
  PrinterQueue q;
  EXPECT_TRUE(SplQueryQueue("PDF", &q));
  EXPECT_EQ(q.name, "PDF");
  // Queue names are compared with case.
  EXPECT_FALSE(SplQueryQueue("pdf", &q));
  EXPECT_FALSE(SplQueryQueue(nullptr, &q));
  EXPECT_EQ(SplQuerySystemDefaultPrinter(), "PDF");
  EXPECT_EQ(SplQueryDefaultPrinter(), "PDF");
}

TEST_F(Spooler, DefaultPrinterChoice) {
  // A name that belongs to no queue is refused and not stored for later.
  EXPECT_FALSE(SplSetDefaultPrinter("Nowhere"));
  EXPECT_FALSE(SplSetDefaultPrinter(nullptr));
  ASSERT_TRUE(SplSetDefaultPrinter("PDF"));
  char buf[64];
  PrfQueryProfileString(HINI_USERPROFILE, "PM_SPOOLER", "PRINTER", "", buf, sizeof buf);
  EXPECT_STREQ(buf, "PDF;");
  // A printer that went away falls back to the system's default.
  PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER", "PRINTER", "Gone;");
  // The stored choice is checked against the queues on each query, so a vanished printer never
  // comes back as the default.
  EXPECT_EQ(SplQueryDefaultPrinter(), "PDF");
}

TEST_F(Spooler, JobPropertiesAreKeptInTheUserProfile) {
  EXPECT_EQ(SplQueryJobProperties("PDF"), JobProperties{});
  JobProperties p{PaperSize::Letter, PageOrientation::Landscape, 3};
  ASSERT_TRUE(SplSetJobProperties("PDF", p));
  EXPECT_EQ(SplQueryJobProperties("PDF"), p);
  EXPECT_NE(readFile(userIni()).find("[PM_SPOOLER_JOBPROPERTIES]\nPDF=LETTER;LANDSCAPE;3\n"),
            std::string::npos);
  ASSERT_TRUE(SplSetJobProperties("PDF", JobProperties{PaperSize::A4, PageOrientation::Portrait, 0}));
  // A count of 0 copies is raised to 1.
  EXPECT_EQ(SplQueryJobProperties("PDF").copies, 1);
  EXPECT_FALSE(SplSetJobProperties("", p));
}

TEST_F(Spooler, JobPropertiesText) {
  struct Case {
    const char* text;
    // False means that the text held nothing usable; the properties then keep their defaults.
    bool read;
    JobProperties expected;
  };
  const JobProperties d{};
  // Fields are trimmed and read without regard to case, and an empty one keeps its default. In "
  // Letter ; ; 5000" the paper is taken, the orientation stays portrait and the copies are limited
  // to 999. A count of 0 becomes 1 and still counts as read, but a negative or overflowing one
  // does not.
  const Case cases[] = {
      {"A4;PORTRAIT;1", true, d},
      {"letter;landscape;2", true, {PaperSize::Letter, PageOrientation::Landscape, 2}},
      {" Letter ; ; 5000", true, {PaperSize::Letter, PageOrientation::Portrait, 999}},
      {";LANDSCAPE", true, {PaperSize::A4, PageOrientation::Landscape, 1}},
      {"A5;SIDEWAYS;-3", false, d},
      {"", false, d},
      {";;0", true, {PaperSize::A4, PageOrientation::Portrait, 1}},
      {";;99999999999999", false, d},
  };
  for (const Case& c : cases) {
    JobProperties p;
    EXPECT_EQ(detail::ParseJobProperties(c.text, &p), c.read) << c.text;
    EXPECT_EQ(p, c.expected) << c.text;
  }
  EXPECT_EQ(detail::FormatJobProperties({PaperSize::Letter, PageOrientation::Portrait, 12}),
            "LETTER;PORTRAIT;12");
}

TEST_F(Spooler, PageSizes) {
  struct Case {
    JobProperties p;
    LONG cx, cy;
  };
  // Tenths of a millimetre: Letter is 8.5 by 11 inches, so 215.9 by 279.4 mm. Landscape swaps the
  // two sides.
  const Case cases[] = {
      {{PaperSize::A4, PageOrientation::Portrait, 1}, 2100, 2970},
      {{PaperSize::A4, PageOrientation::Landscape, 1}, 2970, 2100},
      {{PaperSize::Letter, PageOrientation::Portrait, 1}, 2159, 2794},
      {{PaperSize::Letter, PageOrientation::Landscape, 1}, 2794, 2159},
  };
  for (const Case& c : cases) {
    SIZEL s = PageSizeLometric(c.p);
    EXPECT_EQ(s.cx, c.cx);
    EXPECT_EQ(s.cy, c.cy);
  }
}

TEST_F(Spooler, DriverDataCarriesJobPropertiesBigEndian) {
  // The bytes are used as a DRIVDATA below, so they need an alignment that suits the structure.
  alignas(8) unsigned char record[64] = {};
  auto* pdd = reinterpret_cast<DRIVDATA*>(record);
  pdd->cb = 41;  // the size the toolkit creates: too small for the properties
  // 258 is 0x0102: its two bytes differ, so a wrong byte order would show.
  JobProperties p{PaperSize::Letter, PageOrientation::Landscape, 258};
  EXPECT_FALSE(detail::WriteDriverJobProperties(pdd, p));
  // The failed read must leave `p` alone, as it is written and compared further down.
  EXPECT_FALSE(detail::ReadDriverJobProperties(pdd, &p));
  pdd->cb = detail::kDriverDataSize;
  EXPECT_EQ(detail::kDriverDataSize, 48);
  ASSERT_TRUE(detail::WriteDriverJobProperties(pdd, p));
  // Four letters as a mark, two single bytes and the copies, high byte first. They start at offset
  // 40 and take 8 bytes, which gives the size of 48.
  const unsigned char expected[] = {'P', 'M', 'J', 'P', 1, 1, 0x01, 0x02};
  EXPECT_EQ(memcmp(record + 40, expected, sizeof expected), 0);
  JobProperties back;
  ASSERT_TRUE(detail::ReadDriverJobProperties(pdd, &back));
  EXPECT_EQ(back, p);
  // With the mark damaged, the record is not taken for the spooler's own, although its size still
  // fits.
  record[40] = 'X';  // another driver's data
  EXPECT_FALSE(detail::ReadDriverJobProperties(pdd, &back));
}

TEST_F(Spooler, WithoutAProfileEntryPdfFilesGoToTheUsersDocuments) {
  namespace fs = std::filesystem;
  const fs::path home = root() / "home", docs = home / "Dokumente", other = root() / "Ablage";
  fs::create_directories(docs);
  fs::create_directories(other);
  ::unsetenv("XDG_DOCUMENTS_DIR");
  // Writes the file anew for each case. The stream is a temporary that closes at the end of the
  // statement, so the text is on disk before the query.
  const auto userDirs = [&](const std::string& line) {
    std::ofstream(root() / "config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                      << line << "\n";
  };
  // The sources rank in this order: the environment variable, the line in the file, the home
  // directory, and "." when that is missing too. A source naming an unusable directory is passed
  // over for the next one.
  struct Case {
    const char* home;       // null: unset
    const char* env;        // XDG_DOCUMENTS_DIR, null: unset
    std::string userDirs;   // the line of the user-dirs file
    std::string expected;
  } cases[] = {
      {home.c_str(), nullptr, "", home.string()},
      {home.c_str(), nullptr, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", docs.string()},
      {home.c_str(), nullptr, "XDG_DOCUMENTS_DIR=\"" + other.string() + "\"", other.string()},
      // A directory that does not exist, or a relative one, is not taken.
      {home.c_str(), nullptr, "XDG_DOCUMENTS_DIR=\"$HOME/Fehlt\"", home.string()},
      {home.c_str(), "relativ", "", home.string()},
      {home.c_str(), other.c_str(), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", other.string()},
      {(root() / "nirgends").c_str(), nullptr, "", "."},
      {nullptr, nullptr, "", "."},
  };
  // Copied into a string, because the pointer from getenv may no longer hold after setenv.
  const std::string realHome = getenv("HOME") ? getenv("HOME") : "";
  for (const Case& c : cases) {
    if (c.home) ::setenv("HOME", c.home, 1); else ::unsetenv("HOME");
    if (c.env) ::setenv("XDG_DOCUMENTS_DIR", c.env, 1); else ::unsetenv("XDG_DOCUMENTS_DIR");
    userDirs(c.userDirs);
    EXPECT_EQ(SplQueryPdfDirectory(), c.expected) << (c.home ? c.home : "-") << " " << c.userDirs;
  }
  ::setenv("HOME", realHome.c_str(), 1);
  ::unsetenv("XDG_DOCUMENTS_DIR");
}

TEST_F(Spooler, PdfDirectoryComesFromTheProfile) {
  PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER_PDF", "DIRECTORY", "/tmp/out");
  EXPECT_EQ(SplQueryPdfDirectory(), "/tmp/out");
  setenv("HOME", "/home/someone", 1);
  struct Case {
    const char* stored;
    const char* dir;
  };
  // A tilde is replaced only when it stands alone or before a slash at the start; elsewhere it is
  // an ordinary character. Relative paths are returned as stored.
  const Case cases[] = {{"~/PDF", "/home/someone/PDF"}, {"~", "/home/someone"}, {"~other/x", "~other/x"},
                        {"a/~/b", "a/~/b"}, {"relative", "relative"}};
  for (const Case& c : cases) {
    PrfWriteProfileString(HINI_USERPROFILE, "PM_SPOOLER_PDF", "DIRECTORY", c.stored);
    EXPECT_EQ(SplQueryPdfDirectory(), c.dir) << c.stored;
  }
}

}  // namespace

namespace {

TEST_F(Spooler, CupsDestinationsBecomeQueuesWithSafeNames) {
  std::vector<PrinterQueue> taken = SplEnumQueue();  // the built-in "PDF"
  struct Case {
    std::string dest, model, name, device, description;
  };
  // Semicolons and commas separate fields in a printer description, so they become underscores in
  // names and models; a slash may stay. "PDF" is taken by the built-in queue and gets a suffix.
  // Without a model the description has just the driver, with no dot after it.
  const Case cases[] = {
      {"office", "HP LaserJet 4250", "office", "HP LaserJet 4250", "office;CUPS.HP LaserJet 4250;office;;"},
      {"PDF", "Generic CUPS-PDF Printer (w/ options)", "PDF (CUPS)",
       "Generic CUPS-PDF Printer (w/ options)", "PDF (CUPS);CUPS.Generic CUPS-PDF Printer (w/ options);PDF (CUPS);;"},
      {"a;b,c", "Model; v1.0, rev 2", "a_b_c", "Model_ v1.0_ rev 2", "a_b_c;CUPS.Model_ v1.0_ rev 2;a_b_c;;"},
      {"office/duplex", "", "office/duplex", "", "office/duplex;CUPS;office/duplex;;"},
  };
  for (const Case& c : cases) {
    detail::CupsDestination d;
    d.name = c.dest;
    d.model = c.model;
    // `taken` is not extended in the loop, so each case is checked against the built-in queue
    // alone.
    PrinterQueue q = detail::MakeCupsQueue(d, taken);
    EXPECT_EQ(q.name, c.name);
    EXPECT_EQ(q.device, c.device);
    EXPECT_EQ(q.cupsDest, c.dest);  // CUPS is always asked under its own name
    EXPECT_EQ(q.driver, "CUPS");
    EXPECT_FALSE(q.builtIn);
    EXPECT_EQ(detail::PrinterDescription(q), c.description);
  }
  EXPECT_EQ(detail::PrinterDescription(taken[0]), "PDF;PDF.PDF file;PDF;;");
}

}  // namespace
