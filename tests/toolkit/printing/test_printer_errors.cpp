// The printer's failures and their messages: a default printer that cannot be found or used
// starts no dialog; a printer without a device context prints nothing.
#include "printing/print_fixture.h"
#include "printing/printer_state.h"

namespace printtest {
namespace {

int16_t g_calls = 0;
int16_t Count(int16_t, LpxRect*, int32_t, int32_t) {
  ++g_calls;
  return 0;
}

class PrinterErrorTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    g_calls = 0;
  }
};

TEST_F(PrinterErrorTest, BrokenDefaultPrinterGivesItsMessageAndNoDialog) {
  const std::string noDefault = Alert("Kein Standarddrucker gefunden");
  struct Case {
    const char* what;
    const char* printerKey;  // "PM_SPOOLER" "PRINTER"
    const char* entry;       // the printer's entry, null for none
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"no default printer", "", nullptr, {noDefault}},
      {"only a semicolon", ";", nullptr, {noDefault}},
      {"entry without a second ';'", "X;", "PDF;PDF.PDF file", {noDefault}},
      // An unknown printer reads as ";;;;", which names no port.
      {"no entry at all", "Unbekannt;", nullptr, {Alert("Kein Ausgabeport gefunden !"), noDefault}},
      {"empty port", "X;", ";PDF.PDF file;X;;", {Alert("Kein Ausgabeport gefunden !"), noDefault}},
      {"empty first driver", "X;", "PDF;,PDF.PDF file;PDF;;",
       {Alert("Akt. Treiber nicht gefunden!"), noDefault}},
  };
  for (const Case& c : cases) {
    Lpx_Forget_Printer();
    messages_.clear();
    WriteProfile("PM_SPOOLER", "PRINTER", c.printerKey);
    if (c.entry) WriteProfile("PM_SPOOLER_PRINTER", "X", c.entry);
    // No input is queued: a dialog shown here would abort the test session.
    EXPECT_EQ(Li_Start_Printing(instance_, nullptr, Count), 0) << c.what;
    EXPECT_EQ(messages_.texts(), c.messages) << c.what;
    EXPECT_EQ(g_calls, 0) << c.what;
  }
  EXPECT_TRUE(PrintedFiles().empty());
}

TEST_F(PrinterErrorTest, PortThatIsNoQueueHasNoDeviceContext) {
  UsePrinter("Fort", "NIRGENDS;PDF.PDF file;NIRGENDS;;");
  Script(ClickAt(LPX_PRN_PRINT));
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, Count), 1);
  EXPECT_EQ(messages_.texts(), (std::vector<std::string>{Alert("Kein Device-Kontext !")}));
  EXPECT_EQ(g_calls, 0);
  EXPECT_TRUE(PrintedFiles().empty());
  EXPECT_EQ(record_.printPs, 0u);
}

TEST_F(PrinterErrorTest, FailedDeliveryIsReported) {
  // The PDF directory is gone when the document ends, so the file cannot be written.
  WriteProfile("PM_SPOOLER_PDF", "DIRECTORY", (root() / "fehlt").c_str());
  Script(ClickAt(LPX_PRN_PRINT));
  EXPECT_EQ(Li_Start_Printing(instance_, nullptr, Count), 1);
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(messages_.texts(), (std::vector<std::string>{Alert("Kein Presentation Space !")}));
}

TEST_F(PrinterErrorTest, MessagesHaveTheirTexts) {
  const char* texts[] = {
      "Keine Warteschlange !",       "Speicherallokierungsfehler !", "Kein Device-Kontext !",
      "Kein Druck moeglich !",       "Akt. Queue nicht gefunden !",  "Akt. Treiber nicht gefunden!",
      "Falsche Druckparameter !",    "Kein Standarddrucker gefunden", "Kein Presentation Space !",
      "DruckerThread nicht erzeugbar", "Kein gueltiger Drucker !",   "Kein Ausgabeport gefunden !",
  };
  for (int16_t code = 1; code <= 12; ++code) EXPECT_STREQ(lpxprint::MessageText(code), texts[code - 1]);
  EXPECT_EQ(lpxprint::MessageText(0), nullptr);
  EXPECT_EQ(lpxprint::MessageText(13), nullptr);
  lpxprint::Message(instance_, LPX_PRN_NO_QUEUE);
  ASSERT_EQ(messages_.messages().size(), 1u);
  EXPECT_EQ(messages_.messages()[0].text, Alert("Keine Warteschlange !"));
  EXPECT_EQ(messages_.messages()[0].instance, instance_);
  EXPECT_EQ(messages_.messages()[0].kind, LPX_MESSAGE_ALERT);
}

}  // namespace
}  // namespace printtest
