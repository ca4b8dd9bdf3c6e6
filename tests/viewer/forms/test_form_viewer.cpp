// Forms in a real viewer on the headless screen: controls made by the first layout, filled by
// injected clicks and keys, submitted to the client's onSubmit, reset, in table cells, moved
// with the page when it scrolls, and a client that shows another page from onSubmit.
#include <gtest/gtest.h>

#include <string>

#include "api/instance.h"
#include "api/viewer_fixture.h"
#include "lpx/window_controls.h"
#include "lpx/windows.h"
#include "frames/frame_set.h"
#include "paint/frame_cell.h"
#include "pm/win.h"
#include "pm/testing.h"

namespace viewertest {
namespace {

// Holds copies, so that a test can compare them after the callback and its argument texts are
// gone.
struct Submitted {
    std::string method, action, query;
};

// Gives each test a viewer whose submissions are recorded, with helpers that find a form control
// by name and then ask the window for its toolkit control. Settings such as nextPage and
// deleteViewer must be made before the click, because onSubmit acts on them while the click is
// still being handled.
class FormViewer : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        current = this;
        viewer = newViewer(20, 20, 520, 400);
        ASSERT_NE(viewer, nullptr);
        // The 3 has no meaning of its own; onSubmit checks that the same number comes back.
        L_setHTMLonSubmit(viewer, 3, onSubmit);
    }
    void TearDown() override {
        current = nullptr;
        ViewerTest::TearDown();
    }

    void show(const std::string& html) {
        ASSERT_EQ(L_showHTMLBuff(viewer, html.c_str(), int32_t(html.size())), 0);
        pump();
    }

    LCControl* control(const std::string& name, int nth = 0) {
        // Looks in the viewer's own page only. A form inside a frame belongs to the view of that
        // frame and is not found here.
        for (const auto& form : viewer->frameCell->view.forms.forms) {
            for (const auto& c : form->controls) {
                if (c->name == name && nth-- == 0) return c.get();
            }
        }
        return nullptr;
    }

    struct Place {
        // A width of -1 means that no toolkit control was found, so callers check for a width
        // above 0 before they use the place.
        int16_t x = 0, y = 0, w = -1, h = -1;
    };
    // Where the toolkit control of a form control is in the drawing window now.
    Place placeOf(const std::string& name, int nth = 0) {
        Place p;
        LCControl* c = control(name, nth);
        if (c && c->created()) L_WND_Get_Control_Pos(c->window, c->id, &p.x, &p.y, &p.w, &p.h);
        return p;
    }
    std::string textOf(const std::string& name) {
        LCControl* c = control(name);
        char text[256] = {};
        if (c && c->created()) L_WND_Get_Control_Text(c->window, c->id, text, sizeof text);
        return text;
    }
    int16_t checkedOf(const std::string& name, int nth = 0) {
        LCControl* c = control(name, nth);
        // -2 stands for a control that is missing or not yet made, which keeps it apart from the
        // unchecked state 0.
        return c && c->created() ? L_WND_IsChecked(c->window, c->id) : -2;
    }
    // A click in the middle of a control (or at an offset from its top left corner).
    void clickOn(const std::string& name, int nth = 0, int dx = -1, int dy = -1) {
        Place p = placeOf(name, nth);
        ASSERT_GT(p.w, 0) << name;
        // A negative offset stands for the middle, so an offset given by a test has to be 0 or
        // more.
        click(viewer, p.x + (dx < 0 ? p.w / 2 : dx), p.y + (dy < 0 ? p.h / 2 : dy));
    }
    void typeInto(const std::string& name, const std::string& text) {
        // The click comes first because it gives the field the focus, and the keys go to the
        // window that has it.
        clickOn(name);
        pm::testing::TypeText(text);
        pump();
    }

    static void onSubmit(LCInstance* v, int32_t userData, const char* method, const char* action, const char* query,
                         int32_t* librarySubmits) {
        // Recorded before anything else, since the branches below may delete the page or the
        // viewer that called.
        current->submitted.push_back({method, action, query});
        EXPECT_EQ(userData, 3);
        // The library proposes to submit by itself; the value written at the end of this function
        // replaces that proposal.
        EXPECT_EQ(*librarySubmits, 1);
        if (current->deleteViewer) {
            L_delHTMLViewer(current->root_, &current->viewer);
            // Leaves at once: after the deletion neither the viewer nor the result is touched.
            return;
        }
        if (!current->nextPage.empty()) {
            std::string page;
            // Empties nextPage, so the page is shown for one submission and the next one is just
            // recorded. The local string keeps the text alive during the call below.
            page.swap(current->nextPage);
            L_showHTMLBuff(v, page.c_str(), int32_t(page.size()));
        }
        *librarySubmits = current->letLibrarySubmit;
    }

    // The callback is given the viewer and a number but no test object, so it finds the running
    // test through this pointer, which SetUp and TearDown set and clear.
    static FormViewer* current;
    LCInstance* viewer = nullptr;
    std::vector<Submitted> submitted;
    std::string nextPage;       // shown from inside onSubmit when set
    int32_t letLibrarySubmit = 0;
    bool deleteViewer = false;  // onSubmit deletes the viewer
};

FormViewer* FormViewer::current = nullptr;

// Seven toolkit controls: the field, the check box, two radio buttons, the list and two buttons.
const char kPage[] =
    "<FORM ACTION=suche.htm>"
    "Wort <INPUT NAME=q SIZE=12> <INPUT TYPE=CHECKBOX NAME=genau>"
    "<INPUT TYPE=RADIO NAME=wo VALUE=titel CHECKED><INPUT TYPE=RADIO NAME=wo VALUE=text><BR>"
    "<SELECT NAME=sprache><OPTION VALUE=de>Deutsch<OPTION VALUE=en>Englisch</SELECT>"
    "<INPUT TYPE=SUBMIT NAME=los VALUE=Suchen> <INPUT TYPE=RESET NAME=weg>"
    "</FORM>";

TEST_F(FormViewer, AFormFilledByClicksAndKeysIsSubmitted) {
    show(kPage);
    Place field = placeOf("q");
    ASSERT_GT(field.w, 0);
    EXPECT_GT(field.x, 10);  // behind the word in front of it
    typeInto("q", "x y");
    EXPECT_EQ(textOf("q"), "x y");
    clickOn("genau");
    EXPECT_EQ(checkedOf("genau"), 1);
    // Checks the second button of the group, which must uncheck the first one that the page had
    // CHECKED.
    clickOn("wo", 1);
    EXPECT_EQ(checkedOf("wo", 0), 0);
    EXPECT_EQ(checkedOf("wo", 1), 1);
    clickOn("los");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].method, "GET");
    EXPECT_EQ(submitted[0].action, "suche.htm");
    // The list was not touched and sends its first option, and neither button adds a pair.
    EXPECT_EQ(submitted[0].query, "q=x+y&genau=ON&wo=text&sprache=de");
}

TEST_F(FormViewer, ACheckedBoxShowsItsMarkOnTheScreen) {
    show(kPage);
    Place box = placeOf("genau");
    // The count below leaves out two pixels on each side, so a box of 4 or less would have nothing
    // inside to count.
    ASSERT_GT(box.w, 4);
    // Counts the black pixels inside the box, without its frame, so that a change can come from
    // the mark alone.
    auto darkPixels = [&] {
        int dark = 0;
        for (int y = box.y + 2; y < box.y + box.h - 2; ++y) {
            for (int x = box.x + 2; x < box.x + box.w - 2; ++x) dark += pixel(viewer, x, y) == kBlack;
        }
        return dark;
    };
    int before = darkPixels();
    clickOn("genau");
    EXPECT_GT(darkPixels(), before);
    clickOn("genau");
    // Exactly the first number again: the mark is wiped without a trace and the box is not
    // otherwise redrawn differently.
    EXPECT_EQ(darkPixels(), before);
    EXPECT_EQ(checkedOf("genau"), 0);
}

TEST_F(FormViewer, MaxLengthBeepsAndKeepsFiveCharacters) {
    show("<FORM><INPUT NAME=plz MAXLENGTH=5><INPUT TYPE=SUBMIT NAME=los></FORM>");
    // Alarms are compared with this first count, so any from before the typing do not matter.
    size_t alarms = pm::testing::Alarms().size();
    typeInto("plz", "12345");
    EXPECT_EQ(pm::testing::Alarms().size(), alarms);
    // No new click is needed, as the field still has the focus. The sixth character goes beyond
    // the limit, brings one alarm and does not stay.
    pm::testing::TypeText("6");
    pump();
    EXPECT_EQ(pm::testing::Alarms().size(), alarms + 1);
    EXPECT_EQ(textOf("plz"), "12345");
    clickOn("los");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].query, "plz=12345");
}

TEST_F(FormViewer, ResetBringsBackWhatThePageSaid) {
    show("<FORM><INPUT NAME=q VALUE=alt><INPUT TYPE=CHECKBOX NAME=c CHECKED><INPUT TYPE=RESET NAME=weg></FORM>");
    typeInto("q", "neu");
    clickOn("c");
    EXPECT_EQ(checkedOf("c"), 0);
    clickOn("weg");
    EXPECT_EQ(textOf("q"), "alt");
    EXPECT_EQ(checkedOf("c"), 1);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(FormViewer, TwoFormsOnOnePageAreSubmittedApart) {
    show("<FORM ACTION=a.htm><INPUT NAME=x VALUE=1><INPUT TYPE=SUBMIT NAME=s1></FORM>"
         "<FORM ACTION=b.htm METHOD=POST><INPUT NAME=y VALUE=2><INPUT TYPE=SUBMIT NAME=s2></FORM>");
    // The second form goes first, so the order of the records shows that each button sends its own
    // form and not simply the first one.
    clickOn("s2");
    clickOn("s1");
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_EQ(submitted[0].method, "POST");
    EXPECT_EQ(submitted[0].action, "b.htm");
    EXPECT_EQ(submitted[0].query, "y=2");
    EXPECT_EQ(submitted[1].action, "a.htm");
    EXPECT_EQ(submitted[1].query, "x=1");
}

TEST_F(FormViewer, AFormInsideATableCellSitsInItsCell) {
    show("<TABLE BORDER=1><TR><TD>links links links</TD><TD><FORM ACTION=t.htm><INPUT NAME=z SIZE=6>"
         "<INPUT TYPE=SUBMIT NAME=los></FORM></TD></TR></TABLE>");
    Place field = placeOf("z");
    ASSERT_GT(field.w, 0);
    // A field placed without regard to its cell would sit near the left edge, over the text of the
    // first cell.
    EXPECT_GT(field.x, 60);  // right of the first cell's text
    typeInto("z", "abc");
    clickOn("los");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].query, "z=abc");
}

TEST_F(FormViewer, ControlsMoveWithThePageWhenItScrolls) {
    std::string page;
    // Sixty lines push the form below the window, and the twenty after it leave the page enough
    // length to scroll the field well into view.
    for (int i = 0; i < 60; ++i) page += "Zeile " + std::to_string(i) + "<BR>";
    page += "<FORM ACTION=unten.htm><INPUT NAME=q><INPUT TYPE=SUBMIT NAME=los></FORM>";
    for (int i = 0; i < 20; ++i) page += "Rest<BR>";
    show(page);
    Place before = placeOf("q");
    ASSERT_GT(before.y, workSize(viewer).second);  // below the window at first
    int16_t window = drawingWindow(viewer);
    // Aims at bringing the field to 100 pixels below the top edge.
    Li_scroll_vertical(window, before.y - 100);
    pump();
    // The distance really scrolled is read back, as it need not be the one asked for; the expected
    // place is then computed from it, with x unchanged.
    int32_t scrolled = scrollY(viewer);
    ASSERT_GT(scrolled, 0);
    Place after = placeOf("q");
    EXPECT_EQ(after.y, before.y - scrolled);
    EXPECT_EQ(after.x, before.x);
    // The field is drawn where it now is: its frame differs from the page's background.
    bool framed = false;
    // Goes along the top row of the field; one pixel of another colour than the background is
    // enough.
    for (int x = after.x; x < after.x + after.w; ++x) framed = framed || pixel(viewer, x, after.y) != kPaleGrey;
    EXPECT_TRUE(framed);
    // Typing and clicking after the scroll show that the controls also take input at their new
    // place, not just that they are drawn there.
    typeInto("q", "da");
    clickOn("los");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].query, "q=da");
}

TEST_F(FormViewer, OnSubmitMayShowAnotherPage) {
    show(kPage);
    nextPage = "<FORM ACTION=zwei.htm><INPUT NAME=neu VALUE=2><INPUT TYPE=SUBMIT NAME=weiter></FORM>";
    letLibrarySubmit = 1;  // the library then tries itself, and cannot
    clickOn("los");
    ASSERT_EQ(submitted.size(), 1u);
    // The old page's button was deleted while its own click was being handled, and the new page is
    // already there.
    EXPECT_EQ(control("los"), nullptr);
    ASSERT_NE(control("neu"), nullptr);
    // By now nextPage is empty, so this submission is only recorded and the page stays.
    clickOn("weiter");
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_EQ(submitted[1].action, "zwei.htm");
    EXPECT_EQ(submitted[1].query, "neu=2");
}

TEST_F(FormViewer, OnSubmitMayDeleteTheViewer) {
    show(kPage);
    deleteViewer = true;
    clickOn("los");
    ASSERT_EQ(submitted.size(), 1u);
    // The viewer was deleted through the address of this variable, which must come back null.
    EXPECT_EQ(viewer, nullptr);
    // Lets messages still waiting after the deletion run, so that one which reached for the
    // deleted viewer could show itself here.
    pump();
}

TEST_F(FormViewer, SizesFromAttributesAreHeldTo500) {
    // In each pair the first control asks for exactly 500 and the second for far more. 70000 does
    // not fit in 16 bits and would become 4464 if it were cut before being limited.
    show("<FORM><INPUT NAME=a SIZE=500><INPUT NAME=b SIZE=2000000000><BR>"
         "<TEXTAREA NAME=c ROWS=500 COLS=500></TEXTAREA><TEXTAREA NAME=d ROWS=99999999 COLS=99999999></TEXTAREA>"
         "<SELECT NAME=e SIZE=500><OPTION>x</SELECT><SELECT NAME=f SIZE=70000><OPTION>x</SELECT></FORM>");
    // The first pair spells out its type, which the plain braces after it then take on.
    for (auto [held, huge] : {std::pair{"a", "b"}, {"c", "d"}, {"e", "f"}}) {
        LCControl* h = control(held);
        LCControl* g = control(huge);
        ASSERT_TRUE(h && g);
        EXPECT_GT(h->width, 0) << held;
        // Equal sizes show that the limit is applied to the attribute itself, before it is
        // multiplied into pixels.
        EXPECT_EQ(g->width, h->width) << huge;
        EXPECT_EQ(g->height, h->height) << huge;
    }
    // The toolkit was given sizes within its 16-bit arguments.
    Place text = placeOf("d");
    // Read back through 16-bit values, where a size above 32767 could come out negative.
    EXPECT_GT(text.w, 0);
    EXPECT_GT(text.h, 0);
}

TEST_F(FormViewer, AFormInAFrameIsSubmittedFromItsFrame) {
    writeFile("oben.htm", "<P>Kopf");
    writeFile("unten.htm", "<FORM ACTION=rahmen.htm><INPUT NAME=f VALUE=1><INPUT TYPE=SUBMIT NAME=los></FORM>");
    std::string set = writeFile("rahmen.htm", "<FRAMESET ROWS=\"40%,60%\"><FRAME NAME=oben SRC=oben.htm>"
                                               "<FRAME NAME=unten SRC=unten.htm></FRAMESET>");
    ASSERT_EQ(L_showHTMLFile(viewer, set.c_str()), 0);
    pump();
    ASSERT_NE(viewer->frameCell->frameSet, nullptr);
    // The form lives in the view of the frame, which the helpers of the fixture do not search, so
    // the button is looked up here by hand.
    LCFrameCell* frame = viewer->frameCell->frameSet->findFrame("unten");
    ASSERT_NE(frame, nullptr);
    LCControl* button = nullptr;
    for (const auto& form : frame->view.forms.forms) {
        for (const auto& c : form->controls) {
            if (c->name == "los") button = c.get();
        }
    }
    ASSERT_TRUE(button && button->created());
    // The control must belong to the frame's own window, as its id is looked up within that
    // window.
    EXPECT_EQ(button->window, frame->window());
    // A click in the middle of the button, wherever its frame is on the screen.
    pm::HWND hwnd = Li_GetChildHandle(button->window, button->id);
    pm::RECTL r{};
    pm::WinQueryWindowRect(hwnd, &r);
    // The middle is first taken in the button's own coordinates and then mapped to the desktop,
    // since the click is given in screen coordinates.
    pm::POINTL middle{(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
    pm::WinMapWindowPoints(hwnd, pm::HWND_DESKTOP, &middle, 1);
    pm::testing::Click(1, middle.x, middle.y);
    pump();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].action, "rahmen.htm");
    EXPECT_EQ(submitted[0].query, "f=1");
}

TEST_F(FormViewer, ControlsLeaveTheWindowWithTheirPage) {
    show(kPage);
    // The pointer is used again after the second page, so the test also relies on the viewer
    // keeping its drawing window.
    LpxWindow* w = L_get_wind_ptr(drawingWindow(viewer));
    ASSERT_NE(w, nullptr);
    // All the controls of the page, the two buttons included; the labels between them are drawn as
    // text and do not count.
    EXPECT_EQ(w->controlCount, 7);
    show("<P>ohne Formular");
    EXPECT_EQ(w->controlCount, 0);
}

}  // namespace
}  // namespace viewertest
