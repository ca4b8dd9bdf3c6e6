// The query text a form submits: one table of page snippets and user actions with the query
// they must give, with the controls shown in the toolkit and (where the user does nothing) with
// controls the layout never reached, whose stored values count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_harness.h"

namespace {

using Action = std::function<void(FormHarness&)>;

// One row of the table. A row without actions is run twice, once with its controls placed and once
// without, and must give the same query both times.
struct QueryCase {
    const char* what;
    std::string html;
    std::vector<Action> actions;  // need the controls shown
    std::string query;
};

Action typeInto(const char* name, std::string text) {
    // Captured by value, since the action runs long after this function has returned. The name is
    // copied as a pointer, which holds because the table passes string literals.
    return [=](FormHarness& h) { h.type(name, text); };
}
Action clickOn(const char* name, int nth = 0) {
    return [=](FormHarness& h) { h.click(name, nth); };
}
Action choose(const char* name, int item, bool on) {
    return [=](FormHarness& h) { h.choose(name, item, on); };
}

// The added button has no name and sends nothing. It is there so that the harness has a button to
// press when the controls are shown.
std::string form(const std::string& body) { return "<FORM ACTION=suche.htm>" + body + "<INPUT TYPE=SUBMIT></FORM>"; }

const std::vector<QueryCase>& cases() {
    // Built on the first call and shared by both table tests. In the expected queries a space
    // becomes '+', '=' stays as it is, and '&', ';' and angle brackets become a percent sign with
    // two hexadecimal digits. For example, typed "   abc " loses its three leading spaces but
    // keeps the last one, giving abc+, and in the text area with markup the tags vanish while the
    // d between them stays.
    static const std::vector<QueryCase> table = {
        {"text, check box and radio button",
         form("<INPUT NAME=a><INPUT TYPE=CHECKBOX NAME=b><INPUT TYPE=RADIO NAME=c VALUE=1 CHECKED>"),
         {typeInto("a", "x y")}, "a=x+y&b=OFF&c=1"},
        {"a checked check box sends ON, not its value", form("<INPUT TYPE=CHECKBOX NAME=b VALUE=ja CHECKED>"), {},
         "b=ON"},
        {"a check box the user ticks", form("<INPUT TYPE=CHECKBOX NAME=b>"), {clickOn("b")}, "b=ON"},
        {"'&' is escaped", form("<INPUT NAME=t VALUE=\"a&amp;b\">"), {}, "t=a%26b"},
        {"'=' stays", form("<INPUT NAME=t VALUE=\"x=y\">"), {}, "t=x=y"},
        {"a byte above 0x7F", form("<INPUT NAME=t VALUE=\"\xE4\">"), {}, "t=%e4"},
        {"other bytes in lower-case hexadecimal", form("<INPUT NAME=t VALUE=\"a/b?c+d\">"), {}, "t=a%2fb%3fc%2bd"},
        {"a name with a space and a value with '&' cannot make pairs",
         form("<INPUT TYPE=HIDDEN NAME=\"a b&amp;x=1\" VALUE=\"c&amp;d\">"), {}, "a+b%26x=1=c%26d"},
        {"two options of a multiple list chosen",
         form("<SELECT NAME=s MULTIPLE><OPTION VALUE=v1 SELECTED>Eins<OPTION VALUE=v2 SELECTED>Zwei</SELECT>"), {},
         "s=v1&s=v2"},
        {"the user chooses the second option as well",
         form("<SELECT NAME=s MULTIPLE><OPTION VALUE=v1 SELECTED>Eins<OPTION VALUE=v2>Zwei</SELECT>"),
         {choose("s", 1, true)}, "s=v1&s=v2"},
        {"only the first chosen", form("<SELECT NAME=s MULTIPLE><OPTION VALUE=v1 SELECTED>Eins<OPTION VALUE=v2>Zwei</SELECT>"),
         {}, "s=v1"},
        {"a list with nothing chosen appends nothing",
         form("<SELECT NAME=s MULTIPLE><OPTION VALUE=v1>Eins<OPTION VALUE=v2>Zwei</SELECT>"
              "<INPUT TYPE=HIDDEN NAME=h VALUE=1>"),
         {}, "h=1"},
        {"a single list with nothing chosen shows and sends its first option",
         form("<SELECT NAME=s><OPTION VALUE=v1>Eins<OPTION VALUE=v2>Zwei</SELECT>"), {}, "s=v1"},
        {"the user picks another option of a drop-down",
         form("<SELECT NAME=s><OPTION VALUE=v1>Eins<OPTION VALUE=v2>Zwei</SELECT>"), {choose("s", 1, true)}, "s=v2"},
        {"a list name is escaped like any name",
         form("<SELECT NAME=\"s t&amp;u\"><OPTION SELECTED VALUE=\"1 2\">x</SELECT>"), {}, "s+t%26u=1+2"},
        {"an option without VALUE sends its text", form("<SELECT NAME=s><OPTION>Erste Wahl\n<OPTION>Zweite</SELECT>"),
         {}, "s=Erste+Wahl"},
        {"leading spaces of typed text are stripped", form("<INPUT NAME=t>"), {typeInto("t", "   abc ")}, "t=abc+"},
        {"typed text is never decoded", form("<INPUT NAME=t>"), {typeInto("t", "&amp;")}, "t=%26amp%3b"},
        {"a password field sends its text", form("<INPUT TYPE=PASSWORD NAME=p VALUE=geheim>"), {}, "p=geheim"},
        {"a typed password", form("<INPUT TYPE=PASSWORD NAME=p>"), {typeInto("p", "s3 cret")}, "p=s3+cret"},
        {"hidden fields", form("<INPUT TYPE=HIDDEN NAME=h VALUE=\"1 2\"><INPUT TYPE=HIDDEN NAME=k>"), {}, "h=1+2&k="},
        {"two lines of a text area are joined by one space", form("<TEXTAREA NAME=t ROWS=2>eins\nzwei</TEXTAREA>"),
         {}, "t=eins+zwei"},
        {"'>' and a decoded '<' in a text area stay text",
         form("<TEXTAREA NAME=t>a > b &lt;c&gt; <B>d</B></TEXTAREA>"), {}, "t=a+%3e+b+%3cc%3e+d"},
        {"only the checked radio button of a group",
         form("<INPUT TYPE=RADIO NAME=r VALUE=1 CHECKED><INPUT TYPE=RADIO NAME=r VALUE=2>"), {clickOn("r", 1)}, "r=2"},
        {"buttons send nothing", form("<INPUT TYPE=SUBMIT NAME=los VALUE=Los><INPUT TYPE=RESET NAME=weg>"), {}, ""},
        {"a missing name counts as empty", form("<INPUT VALUE=v>"), {}, "=v"},
    };
    return table;
}

TEST(FormQuery, ShownControlsGiveTheQueryOfTheTable) {
    for (const QueryCase& c : cases()) {
        FormHarness h;
        h.parse(c.html);
        h.placeAll();
        // The actions come after placement, because typing and clicking assert that the toolkit
        // control exists.
        for (const Action& a : c.actions) a(h);
        EXPECT_EQ(h.submit(), 0) << c.what;
        // An empty query is a valid expectation in this table, and lastQuery also gives "" when
        // nothing was sent, so the count has to be checked first.
        ASSERT_EQ(h.submitted.size(), 1u) << c.what;
        EXPECT_EQ(h.lastQuery(), c.query) << c.what;
    }
}

TEST(FormQuery, ControlsNeverShownSubmitTheirStoredValues) {
    for (const QueryCase& c : cases()) {
        // An action needs a shown control, so these rows have no meaning here.
        if (!c.actions.empty()) continue;
        FormHarness h;
        h.parse(c.html);
        EXPECT_EQ(h.submit(), 0) << c.what;
        // Shows that nothing was inserted on the way, not even by submitting, so the query below
        // comes from the stored values alone.
        EXPECT_TRUE(h.toolkit.controls.empty()) << c.what;
        EXPECT_EQ(h.lastQuery(), c.query) << c.what;
    }
}

TEST(FormQuery, SubmissionCarriesMethodActionAndTarget) {
    struct Row {
        const char* tag;
        const char* method;
        const char* action;
        const char* target;
    };
    std::string longAction(300, 'a');
    // The rows show that entities in ACTION are decoded, that the method is given in capitals
    // whatever the page wrote, and that an unknown method counts as GET.
    const Row rows[] = {
        {"<FORM ACTION=\"such&amp;e.htm\" TARGET=rechts>", "GET", "such&e.htm", "rechts"},
        {"<FORM METHOD=post ACTION=x>", "POST", "x", ""},
        {"<FORM METHOD=PUT ACTION=x>", "GET", "x", ""},
    };
    for (const Row& r : rows) {
        FormHarness h;
        h.parse(std::string(r.tag) + "<INPUT NAME=q VALUE=1></FORM>");
        // Must stop the test on failure, as the lines below index the first submission.
        ASSERT_EQ(h.submit(), 0) << r.tag;
        EXPECT_EQ(h.submitted[0].method, r.method) << r.tag;
        EXPECT_EQ(h.submitted[0].action, r.action) << r.tag;
        EXPECT_EQ(h.submitted[0].target, r.target) << r.tag;
    }
    // ACTION and TARGET are kept whole.
    FormHarness h;
    h.parse("<FORM ACTION=" + longAction + " TARGET=" + longAction + "><INPUT NAME=q></FORM>");
    h.submit();
    // at() throws when nothing was submitted, so a failed submission ends in a failed test and not
    // in a read past the end.
    EXPECT_EQ(h.submitted.at(0).action, longAction);
    EXPECT_EQ(h.submitted.at(0).target, longAction);
}

TEST(FormQuery, AQueryBeyondTheLimitIsRefusedWithABeep) {
    // Each field of 200 bytes that all need escaping grows by 600: 28 of them pass the limit.
    std::string fields;
    // A pair is "f=" and 600 bytes, and an '&' stands between pairs. 27 fields make 27 * 602 + 26
    // = 16280 bytes, still within 16383; the 28th brings 16883.
    for (int i = 0; i < 28; ++i) fields += "<INPUT NAME=f VALUE=\"" + std::string(200, '&') + "\">";
    FormHarness h;
    h.parse("<FORM>" + fields + "</FORM>");
    EXPECT_EQ(h.submit(), -1);
    // The client must not see a shortened query: a refused submission reaches it not at all.
    EXPECT_TRUE(h.submitted.empty());
    EXPECT_EQ(h.toolkit.beeps, 1);

    // Exactly at the limit it goes through whole: four pairs of 2 + 4093 bytes and three '&'.
    FormHarness fits;
    std::string four;
    // An 'x' needs no escaping, so each value counts with its own length.
    for (int i = 0; i < 4; ++i) four += "<INPUT NAME=f VALUE=\"" + std::string(4093, 'x') + "\">";
    fits.parse("<FORM>" + four + "</FORM>");
    EXPECT_EQ(fits.submit(), 0);
    EXPECT_EQ(fits.lastQuery().size(), 16383u);
    // This harness has a toolkit of its own, so the beep of the refused form above is not counted
    // here.
    EXPECT_EQ(fits.toolkit.beeps, 0);
}

TEST(FormQuery, WithoutAnyoneToTakeItNothingIsSubmitted) {
    FormHarness h;
    // Cleared after the constructor has set the recording function. The button is never placed, so
    // the harness calls the form's own submit, which has to refuse.
    h.forms.submitter = nullptr;
    h.parse(form("<INPUT NAME=q VALUE=1>"));
    EXPECT_EQ(h.submit(), -1);
}

}  // namespace
