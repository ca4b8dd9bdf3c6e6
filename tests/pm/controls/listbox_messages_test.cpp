// The list box's LM_ messages: inserting, deleting, texts, handles, searching and selection.
#include "listbox_fixture.h"

using namespace pm;
using namespace listtest;

namespace {

using Strings = std::vector<std::string>;

// Sends LM_ messages straight to a list box and checks what they return and what the list holds
// afterwards, without mouse or keys. The empty list made before each test is filled by Fill or
// Insert, and its state is read back through Texts and Selected. Send cuts results to their low 16
// bits, which suits indexes and the LIT_ codes; where a test wants the whole result, such as an
// item handle, it calls WinSendMsg itself.
class ListMessages : public ListTest {
 protected:
  void SetUp() override { list = Make(WC_LISTBOX, 0, 20, 20, 150, 100); }
  SHORT Send(ULONG msg, MPARAM mp1 = 0, MPARAM mp2 = 0) {
    return SHORT1FROMMR(WinSendMsg(list, msg, mp1, mp2));
  }
  SHORT Insert(SHORT where, const char* text) {
    return Send(LM_INSERTITEM, MPFROMSHORT(where), MPFROMP(text));
  }
  HWND list = 0;
};

// results[i] is the index returned by inserts[i], and after is the list once all of them are done.
struct InsertCase {
  const char* name;
  std::vector<std::pair<SHORT, const char*>> inserts;
  std::vector<SHORT> results;
  Strings after;
};

TEST_F(ListMessages, InsertPlacesItemsAndReturnsTheirIndex) {
  // At positions: b and a at 0 give a b, then d at 2, the item count, is appended and c at 2
  // pushes it on. An index past the count is refused, as 5 is with one item in the list. The
  // literal of the last case is split before e because the hex escape would otherwise take that
  // letter as a digit.
  const std::vector<InsertCase> cases = {
      {"at the end", {{LIT_END, "a"}, {LIT_END, "b"}, {LIT_END, "c"}}, {0, 1, 2}, {"a", "b", "c"}},
      {"at positions", {{0, "b"}, {0, "a"}, {2, "d"}, {2, "c"}}, {0, 0, 2, 2}, {"a", "b", "c", "d"}},
      {"sorted ascending, case ignored, equal texts in insert order",
       {{LIT_SORTASCENDING, "pear"}, {LIT_SORTASCENDING, "Apple"}, {LIT_SORTASCENDING, "fig"},
        {LIT_SORTASCENDING, "apple"}},
       {0, 0, 1, 1},
       {"Apple", "apple", "fig", "pear"}},
      {"sorted descending", {{LIT_SORTDESCENDING, "b"}, {LIT_SORTDESCENDING, "c"}, {LIT_SORTDESCENDING, "a"}},
       {0, 0, 2},
       {"c", "b", "a"}},
      {"beyond the end and null texts are refused",
       {{LIT_END, "x"}, {5, "y"}, {-7, "z"}, {LIT_END, nullptr}},
       {0, LIT_ERROR, LIT_ERROR, LIT_ERROR},
       {"x"}},
      {"code page 850 bytes kept as they are", {{LIT_END, "Gr\x81\xE1" "e"}}, {0}, {"Gr\x81\xE1" "e"}},
  };
  for (const InsertCase& c : cases) {
    Send(LM_DELETEALL);
    std::vector<SHORT> got;
    for (auto [where, text] : c.inserts) got.push_back(Insert(where, text));
    EXPECT_EQ(got, c.results) << c.name;
    EXPECT_EQ(Texts(list), c.after) << c.name;
    EXPECT_EQ(Send(LM_QUERYITEMCOUNT), static_cast<SHORT>(c.after.size())) << c.name;
  }
}

TEST_F(ListMessages, DeleteReturnsItemsLeftAndRefusesBadIndexes) {
  Fill(list, {"a", "b", "c", "d"});
  EXPECT_EQ(Send(LM_DELETEITEM, MPFROMSHORT(1)), 3);
  EXPECT_EQ(Texts(list), (Strings{"a", "c", "d"}));
  // Index 2 is d here but past the end right after, when a and c are left, so the same message
  // then fails.
  EXPECT_EQ(Send(LM_DELETEITEM, MPFROMSHORT(2)), 2);
  EXPECT_EQ(Send(LM_DELETEITEM, MPFROMSHORT(2)), LIT_ERROR);
  EXPECT_EQ(Send(LM_DELETEITEM, MPFROMSHORT(-1)), LIT_ERROR);
  EXPECT_EQ(Texts(list), (Strings{"a", "c"}));
  EXPECT_EQ(Send(LM_DELETEALL), TRUE);
  EXPECT_EQ(Send(LM_QUERYITEMCOUNT), 0);
  EXPECT_EQ(Send(LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), LIT_NONE);
  EXPECT_EQ(Send(LM_QUERYTOPINDEX), LIT_NONE);
}

TEST_F(ListMessages, ItemTextsAreCopiedAndCutToTheBuffer) {
  Fill(list, {"Hello", ""});
  char buf[8];
  // Filling with x shows that the terminating zero comes from the list and not from the buffer's
  // earlier content.
  std::fill(std::begin(buf), std::end(buf), 'x');
  // The second half of mp1 is the buffer size with the terminator counted: 4 gives Hel and the
  // result 3.
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, 4), MPFROMP(buf)), 3u);
  EXPECT_STREQ(buf, "Hel");
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, 6), MPFROMP(buf)), 5u);
  EXPECT_STREQ(buf, "Hello");
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(1, 8), MPFROMP(buf)), 0u);
  EXPECT_STREQ(buf, "");
  buf[0] = 'x';
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, 0), MPFROMP(buf)), 0u);
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(2, 8), MPFROMP(buf)), 0u);
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, 8), 0), 0u);
  EXPECT_EQ(buf[0], 'x');  // untouched by the refused queries
  // Tells an empty text (0) from a missing item (LIT_ERROR); LM_QUERYITEMTEXT answers 0 to both.
  EXPECT_EQ(Send(LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(0)), 5);
  EXPECT_EQ(Send(LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(1)), 0);
  EXPECT_EQ(Send(LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(2)), LIT_ERROR);

  std::string changing = "Welt";
  EXPECT_EQ(Send(LM_SETITEMTEXT, MPFROMSHORT(1), MPFROMP(changing.c_str())), TRUE);
  changing[0] = 'X';  // the list keeps its own copy
  EXPECT_EQ(Texts(list), (Strings{"Hello", "Welt"}));
  EXPECT_EQ(Send(LM_SETITEMTEXT, MPFROMSHORT(2), MPFROMP("no")), FALSE);
  EXPECT_EQ(Send(LM_SETITEMTEXT, MPFROMSHORT(0), 0), FALSE);
}

TEST_F(ListMessages, ItemHandlesMoveWithTheirItems) {
  Fill(list, {"a", "b"});
  int payload = 0;
  EXPECT_EQ(Send(LM_SETITEMHANDLE, MPFROMSHORT(1), MPFROMP(&payload)), TRUE);
  Insert(0, "first");
  // The insert at 0 moved b from 1 to 2 and its handle with it. The result is compared whole,
  // since a pointer may not fit in 16 bits.
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(2), 0), MPFROMP(&payload));
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(1), 0), 0u);
  // 0 stands both for an item without a handle and for an index that does not exist.
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(9), 0), 0u);
  EXPECT_EQ(Send(LM_SETITEMHANDLE, MPFROMSHORT(9), 1), FALSE);
}

TEST_F(ListMessages, SearchStringMatchesWholePrefixOrSubstringAndWraps) {
  Fill(list, {"Alpha", "beta", "alphabet", "Gamma"});
  auto search = [&](USHORT flags, SHORT start, const char* text) {
    return Send(LM_SEARCHSTRING, MPFROM2SHORT(static_cast<SHORT>(flags), start), MPFROMP(text));
  };
  EXPECT_EQ(search(0, LIT_FIRST, "alpha"), 0);
  // alphabet does not count, because without LSS_PREFIX or LSS_SUBSTRING the whole text has to
  // match.
  EXPECT_EQ(search(LSS_CASESENSITIVE, LIT_FIRST, "alpha"), LIT_NONE);
  // The search begins after the start index: from 0 it passes over Alpha and finds alphabet at 2,
  // and from 2 it goes round to 0.
  EXPECT_EQ(search(LSS_PREFIX, 0, "alpha"), 2);
  EXPECT_EQ(search(LSS_PREFIX, 2, "alpha"), 0);  // wraps round
  EXPECT_EQ(search(LSS_SUBSTRING, LIT_FIRST, "MM"), 3);
  EXPECT_EQ(search(0, LIT_FIRST, "delta"), LIT_NONE);
  EXPECT_EQ(search(0, 7, "beta"), LIT_ERROR);
}

TEST_F(ListMessages, SingleSelectionKeepsOneItem) {
  Fill(list, {"a", "b", "c", "d", "e"});
  EXPECT_EQ(Selected(list), (std::vector<int>{}));
  EXPECT_EQ(Send(LM_SELECTITEM, MPFROMSHORT(2), TRUE), TRUE);
  EXPECT_EQ(Send(LM_SELECTITEM, MPFROMSHORT(4), TRUE), TRUE);
  EXPECT_EQ(Selected(list), (std::vector<int>{4}));
  // A query started at an index finds the selection at or after it, so query(n) == n tells
  // whether n is selected.
  const std::vector<std::pair<SHORT, SHORT>> queries = {
      {LIT_FIRST, 4}, {0, 4}, {3, 4}, {4, 4}, {5, LIT_NONE}, {-5, LIT_NONE}};
  for (auto [start, want] : queries)
    EXPECT_EQ(Send(LM_QUERYSELECTION, MPFROMSHORT(start)), want) << start;
  EXPECT_EQ(Send(LM_SELECTITEM, MPFROMSHORT(9), TRUE), FALSE);
  EXPECT_EQ(Selected(list), (std::vector<int>{4}));
  EXPECT_EQ(Send(LM_SELECTITEM, MPFROMSHORT(4), FALSE), TRUE);
  EXPECT_EQ(Selected(list), (std::vector<int>{}));
  Send(LM_SELECTITEM, MPFROMSHORT(0), TRUE);
  EXPECT_EQ(Send(LM_QUERYSELECTION, MPFROMSHORT(0)), 0);
  EXPECT_TRUE(Notes().empty()) << "LM_ messages do not notify";
}

TEST_F(ListMessages, MultipleSelectionReportsEachSelectedItemOnce) {
  HWND multi = Make(WC_LISTBOX, LS_MULTIPLESEL, 200, 20, 150, 100, 43);
  Fill(multi, {"a", "b", "c", "d", "e", "f"});
  for (SHORT i : {1, 3, 4}) WinSendMsg(multi, LM_SELECTITEM, MPFROMSHORT(i), TRUE);
  EXPECT_EQ(Selected(multi), (std::vector<int>{1, 3, 4}));
  for (SHORT i = 0; i < 6; ++i) {
    const bool selected = i == 1 || i == 3 || i == 4;
    // For an index that is not selected the answer may be another item or LIT_NONE; that it
    // differs from i is what counts.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(multi, LM_QUERYSELECTION, MPFROMSHORT(i), 0)) == i, selected) << i;
  }
  WinSendMsg(multi, LM_SELECTITEM, MPFROMSHORT(3), FALSE);
  EXPECT_EQ(Selected(multi), (std::vector<int>{1, 4}));
  // LIT_NONE as the index takes the selection from all items at once.
  WinSendMsg(multi, LM_SELECTITEM, MPFROMSHORT(LIT_NONE), FALSE);
  EXPECT_EQ(Selected(multi), (std::vector<int>{}));
}

TEST_F(ListMessages, SelectionFollowsItsItemWhenOthersComeAndGo) {
  Fill(list, {"a", "b", "c", "d"});
  Send(LM_SELECTITEM, MPFROMSHORT(2), TRUE);
  Insert(0, "new");
  EXPECT_EQ(Selected(list), (std::vector<int>{3}));
  Send(LM_DELETEITEM, MPFROMSHORT(1));
  EXPECT_EQ(Selected(list), (std::vector<int>{2}));
  // This deletes c, the selected item itself: d moves up to index 2 but does not inherit the
  // selection.
  Send(LM_DELETEITEM, MPFROMSHORT(2));
  EXPECT_EQ(Selected(list), (std::vector<int>{}));
}

TEST_F(ListMessages, AsksDialogsToLeaveItTheArrowKeys) {
  EXPECT_TRUE(WinSendMsg(list, WM_QUERYDLGCODE, 0, 0) & DLGC_WANTARROWS);
}

}  // namespace
