// A viewer test with a private print world (profile, PDF queue directory) and the printer
// dialog ready, answered with injected clicks.
#pragma once

#include "api/viewer_fixture.h"
#include "lpx/controls.h"
#include "lpx/printing.h"
#include "tests/toolkit/printing/print_env.h"
#include "tests/toolkit/printing/printer_dialog_input.h"

namespace printtest {

class PrintWindowTest : public viewertest::ViewerTest, protected pdftest::PrintEnvironment {
protected:
    void SetUp() override {
        Enter();
        viewertest::ViewerTest::SetUp();
        ASSERT_EQ(L_Init_STClass(), 1);
        ASSERT_EQ(Lo_init_drucker_dialog(instance_), 1);
    }
    void TearDown() override {
        Lpx_Free_Printer_Dialog();
        Lpx_Forget_Printer();
        viewertest::ViewerTest::TearDown();
        Leave();
    }
    // Answers the printer dialog with a click on the object.
    static void Answer(int16_t object) { pdftest::QueueInput(pdftest::ClickPrinterDialog(object)); }
};

}  // namespace printtest
