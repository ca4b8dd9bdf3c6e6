// The menu bar built from a compiled menu tree: items, ids, attributes, the program's entry at
// the end of the last menu, the frame's layout, hiding, and entry state changes.
#include <string>
#include <tuple>
#include <vector>

#include "events_fixture.h"
#include "lpx/events.h"
#include "pm/menu.h"

namespace events {
namespace {

// The TRUE beside the id extends the search to submenus, so the bar's handle is enough to reach a
// nested entry. The mask of -1 asks for all attribute bits at once; callers pick out the one they
// test with &.
pm::USHORT Attributes(pm::HWND menu, int16_t id) {
  return static_cast<pm::USHORT>(pm::WinSendMsg(menu, pm::MM_QUERYITEMATTR,
                                                pm::MPFROM2SHORT(id, pm::TRUE),
                                                pm::MPFROMSHORT(-1)));
}

// Looks through submenus too. A missing item is a non-fatal failure, because gtest's ASSERT macros
// cannot be used in a function that returns a value; the test runs on after it.
pm::MENUITEM Item(pm::HWND menu, int16_t id) {
  pm::MENUITEM item;
  EXPECT_TRUE(pm::WinSendMsg(menu, pm::MM_QUERYITEM, pm::MPFROM2SHORT(id, pm::TRUE),
                             pm::MPFROMP(&item)))
      << "no item " << id;
  return item;
}

// Gives the ids in the order of their positions, for this one menu without its submenus. The cast
// to USHORT keeps them unsigned, so the separator added before the program's entry reads as 0xFFFF
// and not as -1.
std::vector<int> Ids(pm::HWND menu) {
  std::vector<int> ids;
  const int n = static_cast<int>(pm::WinSendMsg(menu, pm::MM_QUERYITEMCOUNT, 0, 0));
  for (int pos = 0; pos < n; ++pos)
    ids.push_back(static_cast<pm::USHORT>(
        pm::WinSendMsg(menu, pm::MM_ITEMIDFROMPOSITION, pm::MPFROMSHORT(pos), 0)));
  return ids;
}

int ClientHeight(pm::HWND client) {
  pm::SWP pos;
  pm::WinQueryWindowPos(client, &pos);
  return pos.cy;
}

// Item ids are indexes into the tree's entry table, where titles and entries are numbered
// together. The first title gets no place in the bar; its entry is appended to the last menu
// instead.
TEST_F(EventsTest, TheBarHoldsEveryTitleButTheFirstWithItsEntries) {
  LpxMenuTree* menu = LoadMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->titleCount + menu->entryCount, kEntryTotal);
  ASSERT_EQ(L_Show_Menu(menu), 1);
  // A failure to show the menu is reported in a message, so an empty capture means that none was
  // raised.
  EXPECT_TRUE(messages_.messages().empty());
  EXPECT_EQ(record_.shownMenu, menu);
  const pm::HWND bar = menu->menuBar;
  ASSERT_NE(bar, 0u);
  EXPECT_EQ(pm::WinWindowFromID(frame_, pm::FID_MENU), bar);

  EXPECT_EQ(Ids(bar), (std::vector<int>{kFileTitle, kHelpTitle}));
  EXPECT_EQ(ItemText(bar, kFileTitle), "~Datei");
  EXPECT_EQ(Attributes(bar, kFileTitle) & pm::MIA_DISABLED, 0);
  EXPECT_EQ(Attributes(bar, kHelpTitle) & pm::MIA_DISABLED, pm::MIA_DISABLED);

  const pm::HWND file = Item(bar, kFileTitle).hwndSubMenu;
  ASSERT_NE(file, 0u);
  EXPECT_EQ(menu->entries[kFileTitle]->submenu, file);
  EXPECT_EQ(Ids(file), (std::vector<int>{kOpen, kRule, kRecent, kPrint, kQuit}));
  // The literal is split because f is a hex digit and would otherwise be read as part of the
  // escape. The tab before ^O is not in the tree's text; the text conversion inserts it.
  EXPECT_EQ(ItemText(file, kOpen), "~\x99" "ffnen...   \t^O");  // code page 850
  EXPECT_EQ(Item(file, kRule).afStyle & pm::MIS_SEPARATOR, pm::MIS_SEPARATOR);
  EXPECT_EQ(Attributes(file, kPrint) & pm::MIA_DISABLED, pm::MIA_DISABLED);
  EXPECT_EQ(Attributes(file, kQuit) & pm::MIA_DISABLED, 0);

  const pm::MENUITEM recent = Item(file, kRecent);
  EXPECT_EQ(recent.afStyle & pm::MIS_SUBMENU, pm::MIS_SUBMENU);
  EXPECT_EQ(Ids(recent.hwndSubMenu), (std::vector<int>{kRecentA, kRecentB}));
  EXPECT_EQ(Attributes(recent.hwndSubMenu, kRecentB) & pm::MIA_CHECKED, pm::MIA_CHECKED);

  // The program's own entry closes the last menu, after a separator.
  const pm::HWND help = Item(bar, kHelpTitle).hwndSubMenu;
  const std::vector<int> helpIds = Ids(help);
  // Must be fatal: the lines below index up to helpIds[3].
  ASSERT_EQ(helpIds.size(), 4u);
  EXPECT_EQ(helpIds[0], kIndex);
  EXPECT_EQ(helpIds[1], kSearch);
  // The separator has no entry in the tree, so its id is taken from the menu and narrowed back to
  // the signed type that Item expects.
  EXPECT_EQ(Item(help, static_cast<int16_t>(helpIds[2])).afStyle & pm::MIS_SEPARATOR,
            pm::MIS_SEPARATOR);
  EXPECT_EQ(helpIds[3], kAbout);
  EXPECT_EQ(ItemText(help, kAbout), "\x9A" "ber das Programm...");
  EXPECT_EQ(ItemText(help, kIndex), "Index  \tF1");

  // Shortcuts are noted in the plain entries while the bar exists.
  EXPECT_EQ(menu->entries[kOpen]->count, 'o');
  // The count field has two uses: titles and submenus keep the number of entries below them, while
  // a plain entry holds its shortcut letter in lower case, or 0 for none, as long as the bar is
  // shown.
  EXPECT_EQ(menu->entries[kRecentA]->count, 'a');
  EXPECT_EQ(menu->entries[kRecentB]->count, 0);
  EXPECT_EQ(menu->entries[kRecent]->count, 2);  // a submenu entry keeps its count
}

TEST_F(EventsTest, ShowingTheBarMakesRoomForItAndHidingGivesItBack) {
  LpxMenuTree* menu = LoadMenu();
  ASSERT_NE(menu, nullptr);
  const int before = ClientHeight(client_);
  ASSERT_EQ(L_Show_Menu(menu), 1);
  const int withBar = ClientHeight(client_);
  // The whole height of the bar is taken from the client; the frame keeps its outer size of 640 by
  // 480.
  EXPECT_EQ(before - withBar, pm::WinQuerySysValue(pm::HWND_DESKTOP, pm::SV_CYMENU));
  pm::SWP pos;
  pm::WinQueryWindowPos(frame_, &pos);
  EXPECT_EQ(pos.cx, 640);
  EXPECT_EQ(pos.cy, 480);

  const pm::HWND bar = menu->menuBar;
  // Hiding destroys the window and also clears what showing wrote into the tree: the bar's handle,
  // the submenu handles and the shortcut letters. The record's pointer to the shown tree goes too.
  L_Hide_Menu(menu);
  EXPECT_FALSE(pm::WinIsWindow(session_.hab(), bar));
  EXPECT_EQ(menu->menuBar, 0u);
  EXPECT_EQ(menu->entries[kFileTitle]->submenu, 0u);
  EXPECT_EQ(menu->entries[kOpen]->count, 0);
  EXPECT_EQ(record_.shownMenu, nullptr);
  EXPECT_EQ(pm::WinWindowFromID(frame_, pm::FID_MENU), 0u);
  EXPECT_EQ(ClientHeight(client_), before);
}

// A second show needs no hide before it: the old bar is destroyed, and the frame's FID_MENU child
// is the new one.
TEST_F(EventsTest, ShowingAgainReplacesTheBar) {
  LpxMenuTree* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  const pm::HWND first = menu->menuBar;
  ASSERT_EQ(L_Show_Menu(menu), 1);
  EXPECT_FALSE(pm::WinIsWindow(session_.hab(), first));
  EXPECT_EQ(pm::WinWindowFromID(frame_, pm::FID_MENU), menu->menuBar);
  EXPECT_EQ(Ids(menu->menuBar), (std::vector<int>{kFileTitle, kHelpTitle}));
}

// Each change has to land twice, in the live item and in the tree's flags. The item shows it now;
// the flags carry it over to the next bar.
TEST_F(EventsTest, EntryStateChangesReachItemsAndTree) {
  LpxMenuTree* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  const pm::HWND bar = menu->menuBar;

  L_Disable_Menu(menu, kQuit);
  EXPECT_EQ(Attributes(bar, kQuit) & pm::MIA_DISABLED, pm::MIA_DISABLED);
  EXPECT_NE(menu->entries[kQuit]->flags & LPX_MENU_DISABLED, 0);
  L_Enable_Menu(menu, kQuit);
  EXPECT_EQ(Attributes(bar, kQuit) & pm::MIA_DISABLED, 0);
  EXPECT_EQ(menu->entries[kQuit]->flags & LPX_MENU_DISABLED, 0);

  L_Enable_Menu(menu, kHelpTitle);
  EXPECT_EQ(Attributes(bar, kHelpTitle) & pm::MIA_DISABLED, 0);

  L_Check_Menu(menu, kRecentA);  // inside a submenu
  EXPECT_EQ(Attributes(bar, kRecentA) & pm::MIA_CHECKED, pm::MIA_CHECKED);
  L_Uncheck_Menu(menu, kRecentB);
  EXPECT_EQ(Attributes(bar, kRecentB) & pm::MIA_CHECKED, 0);
  EXPECT_EQ(menu->entries[kRecentB]->flags & LPX_MENU_CHECKED, 0);

  // Bad entries and menus change nothing.
  L_Disable_Menu(menu, -1);
  // Valid entries run from 0 to kEntryTotal - 1, so this is the first index past the end.
  L_Disable_Menu(menu, kEntryTotal);
  L_Disable_Menu(nullptr, kQuit);
  EXPECT_EQ(Attributes(bar, kQuit) & pm::MIA_DISABLED, 0);

  // A bar built later shows the state the tree keeps.
  L_Hide_Menu(menu);
  // No bar exists here, so the change can only be kept in the tree's flags; the rebuilt bar must
  // pick it up, together with the check mark set on kRecentA before hiding.
  L_Disable_Menu(menu, kOpen);
  ASSERT_EQ(L_Show_Menu(menu), 1);
  EXPECT_EQ(Attributes(menu->menuBar, kOpen) & pm::MIA_DISABLED, pm::MIA_DISABLED);
  EXPECT_EQ(Attributes(menu->menuBar, kRecentA) & pm::MIA_CHECKED, pm::MIA_CHECKED);
}

TEST_F(EventsTest, WithoutAMainFrameTheMenuCannotBeShown) {
  LpxMenuTree* menu = LoadMenu();
  ASSERT_NE(menu, nullptr);
  // The desktop's handle in mainFrame stands for having no main frame. Showing then returns 0,
  // raises one message and leaves the tree without a bar.
  record_.mainFrame = pm::HWND_DESKTOP;
  EXPECT_EQ(L_Show_Menu(menu), 0);
  EXPECT_EQ(messages_.texts(),
            (std::vector<std::string>{"[2][ |  Menü kann nicht | gezeigt werden |][OK]"}));
  EXPECT_EQ(menu->menuBar, 0u);
  record_.mainFrame = frame_;
}

// An entry belongs to the title whose range holds it, also from inside a submenu, as kRecentA
// shows. A title gives itself. A negative entry or a null tree gives 0, and an index past the end,
// such as 500, gives the last title.
TEST_F(EventsTest, CommandsNameTheirTitle) {
  LpxMenuTree* menu = LoadMenu();
  ASSERT_NE(menu, nullptr);
  const std::pair<int16_t, int16_t> cases[] = {
      {kProgTitle, 0}, {kAbout, 0},      {kFileTitle, kFileTitle}, {kOpen, kFileTitle},
      {kRecentA, kFileTitle}, {kQuit, kFileTitle}, {kIndex, kHelpTitle}, {kSearch, kHelpTitle},
      {-1, 0}, {500, kHelpTitle},
  };
  for (const auto& [entry, title] : cases) EXPECT_EQ(Li_menu_title_of(menu, entry), title) << entry;
  EXPECT_EQ(Li_menu_title_of(nullptr, kOpen), 0);
}

// A result of 1 means that the menu callback was called with title and entry; 0 means that nothing
// was called, which leaves the main loop free to treat the chord as a key.
TEST_F(EventsTest, ShortcutsGiveTheCommandOfEnabledEntriesOnly) {
  LpxMenuTree* menu = LoadMenu();
  ASSERT_NE(menu, nullptr);
  RecordCallbacks();
  // Not shown yet: no shortcuts.
  EXPECT_EQ(Li_Found_Menu_From_Shortcut(instance_, 'o'), 0);
  ASSERT_EQ(L_Show_Menu(menu), 1);
  struct Case {
    int16_t character;
    int16_t result;
    int16_t title, entry;
  };
  // Letters match in either case. The character 0 must be refused, since entries without a
  // shortcut hold 0 in count and would otherwise match it.
  const Case cases[] = {
      {'o', 1, kFileTitle, kOpen},     {'O', 1, kFileTitle, kOpen},
      {'a', 1, kFileTitle, kRecentA},  {'q', 1, kFileTitle, kQuit},
      {'p', 0, 0, 0},  // the entry is disabled
      {'s', 0, 0, 0},  // its title is disabled
      {'x', 0, 0, 0},  {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Calls().clear();
    EXPECT_EQ(Li_Found_Menu_From_Shortcut(instance_, c.character), c.result) << c.character;
    if (c.result)
      EXPECT_EQ(Calls(), (std::vector<Call>{{"menu", c.title, c.entry}})) << c.character;
    else
      EXPECT_TRUE(Calls().empty()) << c.character;
  }
  // Enabling the title is enough for its entries' shortcuts to work; the bar need not be shown
  // again.
  L_Enable_Menu(menu, kHelpTitle);
  EXPECT_EQ(Li_Found_Menu_From_Shortcut(instance_, 's'), 1);
  L_Disable_Menu(menu, kRecent);  // a disabled submenu hides its entries' shortcuts
  EXPECT_EQ(Li_Found_Menu_From_Shortcut(instance_, 'a'), 0);
  record_.menuFunc = nullptr;
  EXPECT_EQ(Li_Found_Menu_From_Shortcut(instance_, 'o'), 0);
}

}  // namespace
}  // namespace events

namespace events {
namespace {

// A menu tree made in memory, as a damaged file could leave it.
struct HandMadeMenu {
  // The tree points into these vectors, and its entries point into texts. A copy's tree would
  // still refer to the original's storage, and the object has to outlive the time its menu is
  // shown.
  std::vector<std::string> texts;
  std::vector<LpxMenuEntry> entries;
  std::vector<LpxMenuEntry*> table;
  LpxMenuTree tree{};

  // (text, flags, count) per entry, titles included.
  HandMadeMenu(int16_t instance, int16_t titles,
               const std::vector<std::tuple<std::string, uint16_t, int16_t>>& list) {
    // Reserving keeps push_back from moving the strings. Short strings may store their characters
    // inside the object, so a move would leave entries[i].text dangling.
    texts.reserve(list.size());
    // Sized once up front, so the addresses put into table stay valid.
    entries.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      texts.push_back(std::get<0>(list[i]));
      entries[i].text = texts.back().data();
      entries[i].flags = std::get<1>(list[i]);
      entries[i].count = std::get<2>(list[i]);
      table.push_back(&entries[i]);
    }
    tree.titleCount = titles;
    // The list includes the titles, so they are subtracted: five items with two titles give
    // entryCount 3.
    tree.entryCount = static_cast<int16_t>(list.size() - titles);
    tree.instance = instance;
    // Taken after the loop, because push_back may reallocate table while it grows.
    tree.entries = table.data();
  }
};

TEST_F(EventsTest, CountsReachingPastTheTreeAreCutAtItsEnd) {
  HandMadeMenu menu(instance_, 2,
                    {{"Prog", LPX_MENU_TITLE, 1},
                     {"Info", 0, 0},
                     {"Datei", LPX_MENU_TITLE, 30000},
                     {"Leer", LPX_MENU_SUBMENU, -5},
                     {"Ende ^E", 0, 0}});
  ASSERT_EQ(L_Show_Menu(&menu.tree), 1);
  const pm::HWND file = Item(menu.tree.menuBar, 2).hwndSubMenu;
  ASSERT_NE(file, 0u);
  // Title 2 claims 30000 entries, but only 3 and 4 follow it. The submenu's count of -5 is taken
  // as empty, so entry 4 stays beside it. The separator and the first title's entry 1 come last.
  EXPECT_EQ(Ids(file), (std::vector<int>{3, 4, 0xFFFF, 1}));
  RecordCallbacks();
  EXPECT_EQ(Li_Found_Menu_From_Shortcut(instance_, 'e'), 1);
  EXPECT_EQ(Calls(), (std::vector<Call>{{"menu", 2, 4}}));
  // The record points at the shown tree, which is a local here, so it is hidden before it goes out
  // of scope.
  L_Hide_Menu(&menu.tree);
}

TEST_F(EventsTest, SubmenusNestedTooDeeplyAreLeftOut) {
  // Forty submenus, each inside the one before, around one entry with a shortcut.
  std::vector<std::tuple<std::string, uint16_t, int16_t>> list = {
      {"Prog", LPX_MENU_TITLE, 1}, {"Info", 0, 0}, {"Tief", LPX_MENU_TITLE, 41}};
  // Counts include everything nested below: level 0 has 39 submenus and the entry, 40 in all, and
  // level 39 has just the entry. The title above them therefore counts 41.
  for (int16_t level = 0; level < 40; ++level)
    list.emplace_back("Ebene", LPX_MENU_SUBMENU, static_cast<int16_t>(40 - level));
  list.emplace_back("Grund ^G", 0, 0);
  HandMadeMenu menu(instance_, 2, list);
  ASSERT_EQ(L_Show_Menu(&menu.tree), 1);
  // The first levels are there; the deepest entry is not.
  const pm::HWND deep = Item(menu.tree.menuBar, 2).hwndSubMenu;
  // Only the outermost submenu is at this level; the levels left out do not spill into the menu
  // above.
  EXPECT_EQ(Ids(deep), (std::vector<int>{3, 0xFFFF, 1}));
  pm::MENUITEM item;
  // The list has 3 + 40 + 1 = 44 items, so the entry's id is 43. The search includes submenus, so
  // a result of 0 means that it is nowhere under the bar.
  EXPECT_EQ(pm::WinSendMsg(menu.tree.menuBar, pm::MM_QUERYITEM,
                           pm::MPFROM2SHORT(static_cast<pm::SHORT>(list.size() - 1), pm::TRUE),
                           pm::MPFROMP(&item)),
            0u);
  RecordCallbacks();
  // An entry left out of the bar must not be reachable by its shortcut either.
  EXPECT_EQ(Li_Found_Menu_From_Shortcut(instance_, 'g'), 0);
  L_Hide_Menu(&menu.tree);
}

}  // namespace
}  // namespace events
