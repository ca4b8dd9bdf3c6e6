// Form controls in a stand-in toolkit: what the handlers build (and drop), the toolkit controls
// made on the first placement, radio groups, MAXLENGTH, reset, and forms deleted with their
// document, also from inside a submission.
#include <gtest/gtest.h>

#include <string>

#include "form_harness.h"
#include "parse_harness.h"
#include "layout/output.h"

namespace {

std::string repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Sums over all forms, so that controls which slipped into a wrong form would be counted too.
size_t controlCount(const FormHarness& h) {
    size_t n = 0;
    for (const auto& f : h.forms.forms) n += f->controls.size();
    return n;
}

TEST(FormBuild, ControlsOutsideAFormOrBeyondTheLimitsAreDropped) {
    FormHarness h;
    h.parse("<INPUT NAME=draussen><SELECT NAME=s><OPTION>x</SELECT><TEXTAREA NAME=t>y</TEXTAREA>");
    EXPECT_EQ(h.forms.count(), 0);
    // The content of an ignored list or text area flows as text.
    std::string text(reinterpret_cast<const char*>(h.document.output.data()), size_t(h.document.output.length()));
    EXPECT_NE(text.find('x'), std::string::npos);
    EXPECT_NE(text.find('y'), std::string::npos);

    FormHarness many;
    // Nine forms of one field are followed by a tenth with 33. Eight forms are kept with one field
    // each, so the fields of the ninth and tenth must not end up in the eighth, which would raise
    // the count above 8.
    many.parse(repeat("<FORM><INPUT NAME=a></FORM>", 9) + "<FORM>" + repeat("<INPUT NAME=b>", 33) + "</FORM>");
    EXPECT_EQ(many.forms.count(), 8);
    EXPECT_EQ(controlCount(many), 8u);

    FormHarness full;
    // 34 controls are offered and 32 kept. The radio button comes last, so it is dropped although
    // it is CHECKED, and a search by its name finds nothing.
    full.parse("<FORM>" + repeat("<INPUT NAME=b>", 33) + "<INPUT TYPE=RADIO NAME=c CHECKED></FORM>");
    EXPECT_EQ(controlCount(full), 32u);
    EXPECT_EQ(full.control("c"), nullptr);
}

TEST(FormBuild, SelectListsKeep63OptionsOf62CharactersAndEndAtTheirEndTag) {
    FormHarness h;
    std::string longText(80, 'L');
    // The first option has 80 characters, 18 more than are kept. The second holds escaped angle
    // brackets, which must become text and not a tag. The other list offers 70 options, seven too
    // many, and text follows each list to show where its content ends.
    h.parse("<FORM><SELECT NAME=s><OPTION VALUE=a>" + longText + "<OPTION VALUE=b>kurz &lt;B&gt;</SELECT>danach"
            "<SELECT NAME=v>" + repeat("<OPTION>o", 70) + "</SELECT>zuletzt</FORM>");
    // The harness returns the base class. The cast gives null for a missing control as well as for
    // one of another class, so the one assertion covers both.
    auto* s = dynamic_cast<LCCtrlSelect*>(h.control("s"));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->options.size(), 2u);
    EXPECT_EQ(s->options[0].text, std::string(62, 'L'));
    EXPECT_EQ(s->options[1].text, "kurz <B>");
    EXPECT_EQ(s->options[1].value, "b");
    auto* v = dynamic_cast<LCCtrlSelect*>(h.control("v"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->options.size(), 63u);
    std::string text(reinterpret_cast<const char*>(h.document.output.data()), size_t(h.document.output.length()));
    EXPECT_NE(text.find("danach"), std::string::npos);
    EXPECT_NE(text.find("zuletzt"), std::string::npos);
    // No L may appear in the stream: neither the kept part of the option nor the 18 characters cut
    // off may flow into the page.
    EXPECT_EQ(text.find('L'), std::string::npos);
}

TEST(FormBuild, TextAreaTextIsCutAt62CharactersAndTheContentEndsAtItsEndTag) {
    FormHarness h;
    // The lone '>' must not end the content. The 'y' behind it lies past the 62 characters kept,
    // and so must be found neither in the value nor in the page text.
    h.parse("<FORM><TEXTAREA NAME=t>" + std::string(70, 'x') + " > y</TEXTAREA>danach</FORM>");
    ASSERT_NE(h.control("t"), nullptr);
    EXPECT_EQ(h.control("t")->initialValue, std::string(62, 'x'));
    std::string text(reinterpret_cast<const char*>(h.document.output.data()), size_t(h.document.output.length()));
    EXPECT_NE(text.find("danach"), std::string::npos);
    EXPECT_EQ(text.find('y'), std::string::npos);
}

TEST(FormPlace, EachKindBecomesItsToolkitControlOnTheFirstPlacement) {
    struct Row {
        const char* html;
        const char* name;
        int16_t kind;
        int32_t style;
        const char* text;
    };
    const Row rows[] = {
        {"<INPUT NAME=n VALUE=\" Wert\">", "n", 5, 0, "Wert"},
        {"<INPUT TYPE=PASSWORD NAME=n VALUE=pw>", "n", 5, 0x80, "pw"},
        {"<TEXTAREA NAME=n ROWS=3 COLS=20>z</TEXTAREA>", "n", 5, 0x10, "z"},
        {"<INPUT TYPE=CHECKBOX NAME=n>", "n", 4, 0, ""},
        {"<INPUT TYPE=RADIO NAME=n>", "n", 3, 0, ""},
        {"<INPUT TYPE=SUBMIT NAME=n>", "n", 1, 0, "Submit"},
        {"<INPUT TYPE=RESET NAME=n>", "n", 1, 0, "Reset"},
        {"<INPUT TYPE=SUBMIT NAME=n VALUE=Los>", "n", 1, 0, "Los"},
        {"<INPUT TYPE=IMAGE NAME=n ALT=Suchen SRC=s.gif>", "n", 1, 0, "Suchen"},
        {"<SELECT NAME=n><OPTION>a</SELECT>", "n", 10, 0, ""},
        {"<SELECT NAME=n SIZE=3><OPTION>a</SELECT>", "n", 9, 0, ""},
        {"<SELECT NAME=n MULTIPLE><OPTION>a</SELECT>", "n", 9, 0x400, ""},
    };
    for (const Row& r : rows) {
        // A fresh harness for each row keeps the name n unique and makes the row's control the
        // first one placed.
        FormHarness h;
        h.parse(std::string("<FORM>") + r.html + "</FORM>");
        h.placeAll();
        FakeFormToolkit::Control* c = h.shown(r.name);
        ASSERT_NE(c, nullptr) << r.html;
        EXPECT_EQ(c->kind, r.kind) << r.html;
        EXPECT_EQ(c->style, r.style) << r.html;
        EXPECT_EQ(c->text, r.text) << r.html;
        // placeAll adds 30 before each move, so the first control of a page sits at 30.
        EXPECT_EQ(c->y, 30) << r.html;
    }
}

TEST(FormPlace, LaterPlacementsMoveTheSameControl) {
    FormHarness h;
    h.parse("<FORM><INPUT NAME=a><INPUT TYPE=CHECKBOX NAME=b CHECKED></FORM>");
    h.placeAll();
    // The id is kept to show later that the control was moved and not deleted and inserted again,
    // which could go unnoticed by the count alone.
    int16_t id = h.control("a")->id;
    EXPECT_TRUE(h.shown("b")->checked);
    h.forms.move(h.document.output, 0, 0, 0);  // a number that is no control record: nothing
    // Places the controls directly, without the stream. The negative y stands for a control
    // scrolled out above the window, which keeps its toolkit control.
    for (const auto& c : h.forms.forms[0]->controls) c->place(FormHarness::kWindow, 50, -70);
    EXPECT_EQ(h.toolkit.controls.size(), 2u);
    EXPECT_EQ(h.control("a")->id, id);
    EXPECT_EQ(h.shown("a")->x, 50);
    EXPECT_EQ(h.shown("a")->y, -70);
}

TEST(FormPlace, ListsGetTheirOptionsAndADropDownTheHeightOfItsOpenList) {
    FormHarness h;
    h.parse("<FORM><SELECT NAME=d><OPTION>a<OPTION>b<OPTION>c</SELECT>"
            "<SELECT NAME=m MULTIPLE><OPTION>a<OPTION SELECTED>b<OPTION SELECTED>c</SELECT></FORM>");
    // The height is set by hand, before placement, so that the expected sizes below rest on a
    // known number.
    for (const char* name : {"d", "m"}) h.control(name)->height = 20;
    h.placeAll();
    FakeFormToolkit::Control* d = h.shown("d");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->items.size(), 3u);
    EXPECT_TRUE(d->items[0].selected);  // nothing chosen: the first
    // 80 is the height of 20 set above plus 20 for each of the three options. The open list m
    // keeps its 20.
    EXPECT_EQ(d->height, 80);
    FakeFormToolkit::Control* m = h.shown("m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->height, 20);
    // With two options marked in the page, the fallback to the first option must not apply, so the
    // first stays unselected.
    EXPECT_FALSE(m->items[0].selected);
    EXPECT_TRUE(m->items[1].selected);
    EXPECT_TRUE(m->items[2].selected);
}

TEST(FormRadio, CheckingOneUnchecksTheOthersOfItsNameInItsFormOnly) {
    FormHarness h;
    // Four controls share the name in some spelling. The page treats "farbe" and "FARBE" as one
    // radio group, while the harness tells them apart: "farbe" 0 is the radio button rot, 1 the
    // check box and 2 the radio button of the second form.
    h.parse("<FORM><INPUT TYPE=RADIO NAME=farbe VALUE=rot CHECKED><INPUT TYPE=RADIO NAME=FARBE VALUE=blau>"
            "<INPUT TYPE=CHECKBOX NAME=farbe CHECKED><INPUT TYPE=RADIO NAME=form VALUE=rund CHECKED></FORM>"
            "<FORM><INPUT TYPE=RADIO NAME=farbe VALUE=gelb CHECKED></FORM>");
    h.placeAll();
    h.click("FARBE");
    EXPECT_FALSE(h.shown("farbe", 0)->checked);
    EXPECT_TRUE(h.shown("FARBE")->checked);
    EXPECT_TRUE(h.shown("farbe", 1)->checked);  // the check box of that name
    EXPECT_TRUE(h.shown("form")->checked);
    EXPECT_TRUE(h.shown("farbe", 2)->checked);  // the other form's
    // Clicking a checked radio button changes nothing.
    h.click("FARBE");
    EXPECT_TRUE(h.shown("FARBE")->checked);
    EXPECT_FALSE(h.shown("farbe", 0)->checked);
}

TEST(FormRadio, OfTwoCheckedInThePageTheLaterStays) {
    FormHarness h;
    h.parse("<FORM><INPUT TYPE=RADIO NAME=r VALUE=1 CHECKED><INPUT TYPE=RADIO NAME=r VALUE=2 CHECKED></FORM>");
    // The stored state is already settled by parsing, before any toolkit control exists; placement
    // must then carry the same state over.
    EXPECT_EQ(h.control("r", 0)->checked, 0);
    EXPECT_EQ(h.control("r", 1)->checked, 1);
    h.placeAll();
    EXPECT_FALSE(h.shown("r", 0)->checked);
    EXPECT_TRUE(h.shown("r", 1)->checked);
}

TEST(FormText, MaxLengthBeepsAndKeepsTheFirstCharacters) {
    FormHarness h;
    h.parse("<FORM><INPUT NAME=plz MAXLENGTH=5><INPUT NAME=frei></FORM>");
    h.placeAll();
    // Five characters are exactly the limit and pass without a beep. Seven bring one beep, and the
    // text is cut back to the first five.
    h.type("plz", "12345");
    EXPECT_EQ(h.toolkit.beeps, 0);
    h.type("plz", "1234567");
    EXPECT_EQ(h.toolkit.beeps, 1);
    EXPECT_EQ(h.shown("plz")->text, "12345");
    // A field without MAXLENGTH takes 300 characters, and the query below must hold them all.
    h.type("frei", std::string(300, 'f'));
    EXPECT_EQ(h.toolkit.beeps, 1);
    h.submit();
    EXPECT_EQ(h.lastQuery(), "plz=12345&frei=" + std::string(300, 'f'));
}

TEST(FormReset, EveryControlReturnsToWhatThePageSaid) {
    FormHarness h;
    h.parse("<FORM><INPUT NAME=t VALUE=\"&amp;lt;\"><INPUT TYPE=CHECKBOX NAME=c CHECKED>"
            "<INPUT TYPE=RADIO NAME=r VALUE=1><INPUT TYPE=RADIO NAME=r VALUE=2 CHECKED>"
            "<SELECT NAME=s><OPTION>a<OPTION>b</SELECT>"
            "<SELECT NAME=m MULTIPLE><OPTION SELECTED>a<OPTION>b</SELECT>"
            "<INPUT TYPE=RESET NAME=weg></FORM>");
    h.placeAll();
    // Each control is taken away from its first state here, so the reset cannot pass by leaving
    // something as it was. choose changes the toolkit's list without telling the form, so the
    // reset has to write the items back and not rely on a change it was told of.
    h.type("t", "neu");
    h.click("c");
    h.click("r", 0);
    h.choose("s", 1, true);
    h.choose("m", 0, false);
    h.choose("m", 1, true);
    h.click("weg");
    // The page says &amp;lt;, which decodes to &lt;. Decoding again on reset would give a bare
    // '<'.
    EXPECT_EQ(h.shown("t")->text, "&lt;");  // decoded once, at parse time
    EXPECT_TRUE(h.shown("c")->checked);
    EXPECT_FALSE(h.shown("r", 0)->checked);
    EXPECT_TRUE(h.shown("r", 1)->checked);
    // The page marks no option of this list, so its first state is the first option selected.
    EXPECT_TRUE(h.shown("s")->items[0].selected);
    EXPECT_FALSE(h.shown("s")->items[1].selected);
    EXPECT_TRUE(h.shown("m")->items[0].selected);
    EXPECT_FALSE(h.shown("m")->items[1].selected);
    EXPECT_TRUE(h.submitted.empty());
    // The form has a reset button but no submit button, so the harness submits the form itself.
    // The query shows that the values read back are the restored ones: '&' and ';' of the field
    // become %26 and %3b.
    h.submit();
    EXPECT_EQ(h.lastQuery(), "t=%26lt%3b&c=ON&r=2&s=a&m=a");
}

TEST(FormSubmit, OnlyTheFormOfTheButtonIsSent) {
    FormHarness h;
    // The first form also has a field and a button, so a mix-up would show as the action eins or
    // as a=1 in the query.
    h.parse("<FORM ACTION=eins><INPUT NAME=a VALUE=1><INPUT TYPE=SUBMIT></FORM>"
            "<FORM ACTION=zwei METHOD=POST><INPUT NAME=b VALUE=2><INPUT TYPE=SUBMIT NAME=go></FORM>");
    h.placeAll();
    h.click("go");
    ASSERT_EQ(h.submitted.size(), 1u);
    EXPECT_EQ(h.submitted[0].action, "zwei");
    EXPECT_EQ(h.submitted[0].method, "POST");
    EXPECT_EQ(h.submitted[0].query, "b=2");
}

TEST(FormDelete, ANewDocumentRemovesEveryToolkitControl) {
    FormHarness h;
    h.parse("<FORM><INPUT NAME=a><SELECT NAME=s><OPTION>x</SELECT></FORM><FORM><INPUT NAME=b></FORM>");
    h.placeAll();
    EXPECT_EQ(h.toolkit.controls.size(), 3u);
    h.parse("<P>leer");
    EXPECT_TRUE(h.toolkit.controls.empty());
    EXPECT_EQ(h.toolkit.deletes, 3);
    EXPECT_EQ(h.forms.count(), 0);
    // The form being built must be forgotten too, or it would point to a deleted form.
    EXPECT_EQ(h.forms.current, nullptr);
}

// A client that shows another page from inside its submission: every form, the button that was
// clicked included, is deleted while the submission runs.
int32_t loadAnotherPage(void* owner, const LSSubmission& s) {
    auto* h = static_cast<FormHarness*>(owner);
    // The copy is taken first, because the parse below deletes the form that made the submission.
    // The new page's text is complete before that parse begins, so it can still use the query.
    h->submitted.push_back(s);
    h->parse("<FORM><INPUT NAME=neu VALUE=\"" + s.query + "\"></FORM>");
    return 5;
}

TEST(FormSubmit, TheClientMayShowAnotherPageWhileItIsToldOfTheSubmission) {
    FormHarness h;
    // Replaces the function alone; the owner passed to it is still the harness, as its constructor
    // set it.
    h.forms.submitter = loadAnotherPage;
    h.parse("<FORM ACTION=alt TARGET=ziel><INPUT NAME=q VALUE=x><INPUT TYPE=SUBMIT NAME=go></FORM>");
    h.placeAll();
    h.click("go");
    ASSERT_EQ(h.submitted.size(), 1u);
    EXPECT_EQ(h.submitted[0].query, "q=x");
    EXPECT_EQ(h.submitted[0].target, "ziel");
    ASSERT_NE(h.control("neu"), nullptr);
    // The field of the new page got its value from the query, so the query was whole when the
    // client was called.
    EXPECT_EQ(h.control("neu")->value, "q=x");
    EXPECT_EQ(h.control("go"), nullptr);
    // The submission's result reaches the caller of submit.
    h.parse("<FORM><INPUT NAME=q VALUE=y></FORM>");
    // The form that runs submit is deleted inside this call, so the 5 can arrive only if nothing
    // is read from the form after the client returns.
    EXPECT_EQ(h.forms.forms[0]->submit(), 5);
}

TEST(FormStream, VisibleControlsAreCommandsWithTheirRecord) {
    FormHarness h;
    // Five controls would be possible records, but the letters, the hidden field and the form tags
    // must give none. An empty list and an empty text area still count as visible.
    h.parse("<FORM>a<INPUT NAME=t ALIGN=TOP>b<INPUT TYPE=HIDDEN NAME=h>c<SELECT NAME=s></SELECT>"
            "<TEXTAREA NAME=x></TEXTAREA>d</FORM>");
    const LCOutput& out = h.document.output;
    std::vector<LSControlRecord*> records;
    for (size_t i = 0; i < out.recordCount(); ++i) {
        // The stream may hold records of other types; the typed lookup gives null for those, which
        // leaves the control records in stream order.
        if (auto* r = out.record<LSControlRecord>(uint32_t(i))) records.push_back(r);
    }
    ASSERT_EQ(records.size(), 3u);  // the hidden field is not shown
    EXPECT_EQ(records[0]->control, h.control("t"));
    EXPECT_EQ(records[0]->align, kAlignTop);
    EXPECT_EQ(records[0]->form, h.forms.forms[0].get());
    EXPECT_EQ(records[1]->control, h.control("s"));
    // Without ALIGN a control stands in the middle of the line, unlike the first field with its
    // ALIGN=TOP.
    EXPECT_EQ(records[1]->align, kAlignMiddle);
    EXPECT_EQ(records[2]->control, h.control("x"));
}

}  // namespace

namespace {

TEST(FormStream, ControlsStandInTheTextFlowAndTextAreasOnALineOfTheirOwn) {
    ParseHarness h;
    // The harness writes the stream as text, with a command as its name in braces. The line breaks
    // around the text area come from the area itself, as the snippet has none, while the field and
    // the list stay inside their line.
    EXPECT_EQ(h.parse("<FORM ACTION=x>q <INPUT NAME=n> <TEXTAREA NAME=t>t</TEXTAREA>r <SELECT NAME=s>"
                      "<OPTION>o</SELECT> z</FORM>"),
              "q {CONTROL:n} \n{CONTROL:t}\nr {CONTROL:s} z");
    EXPECT_TRUE(h.commandsValid());
}

}  // namespace
