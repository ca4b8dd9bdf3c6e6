// The sample form page: filled in with the mouse and the keyboard and submitted, the status line
// shows what would be sent; the home page links to it.
#include <cstring>
#include <fstream>
#include <sstream>

#include "api/instance.h"
#include "browser_fixture.h"
#include "lpx/window_controls.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "startup.h"

namespace vtdemoos::testing {
namespace {

class Forms : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    LoadStartPage(SamplePicture("formular.htm").c_str());
    Drive("wait 10\n");
  }

  LCControl* Control(const std::string& name, int nth = 0) {
    for (const auto& form : browser().viewer->frameCell->view.forms.forms) {
      for (const auto& c : form->controls) {
        if (c->name == name && nth-- == 0) return c.get();
      }
    }
    return nullptr;
  }
  // Steps that click the middle of a control's toolkit control.
  std::string ClickControl(const std::string& name, int nth = 0) {
    LCControl* c = Control(name, nth);
    int16_t x = 0, y = 0, w = -1, h = -1;
    if (c && c->created()) L_WND_Get_Control_Pos(c->window, c->id, &x, &y, &w, &h);
    EXPECT_GT(w, 0) << name;
    return ClickViewer(x + w / 2, y + h / 2) + "wait 10\n";
  }
  // The submit button of the nth form (its controls have no names).
  LCControl* Submit(int form) {
    for (const auto& c : browser().viewer->frameCell->view.forms.forms.at(size_t(form))->controls) {
      if (c->kind == LEControlClass::Button && !c->checked) return c.get();
    }
    return nullptr;
  }
  // Scrolls the page (as its scroll bar does) until the form's submit button is near the top.
  void ScrollToSubmit(int form) {
    LCControl* c = Submit(form);
    ASSERT_NE(c, nullptr);
    int16_t x = 0, y = 0, w = -1, h = -1;
    L_WND_Get_Control_Pos(c->window, c->id, &x, &y, &w, &h);
    Li_scroll_vertical(c->window, y - 40);
    Drive("wait 10\n");
  }
  std::string ClickSubmit(int form) {
    LCControl* c = Submit(form);
    if (c == nullptr) return "";
    c->name = "submit-" + std::to_string(form);
    return ClickControl(c->name);
  }
};

TEST_F(Forms, TheStatusLineShowsWhatTheFilledFormSends) {
  Drive(ClickControl("q") + "text Ventara Demo\n" + ClickControl("genau") + ClickControl("wo", 1));
  ScrollToSubmit(0);
  Drive(ClickSubmit(0));
  EXPECT_EQ(StatusLine(),
            "GET suche.htm?q=Ventara+Demo&kennwort=&seite=formular&genau=ON&bilder=ON&wo=text&sprache=de"
            "&bemerkung=Zeile+eins+Zeile+zwei");
}

TEST_F(Forms, TheFormInTheTableIsSentByPost) {
  ScrollToSubmit(1);
  Drive(ClickSubmit(1));
  EXPECT_EQ(StatusLine(), "POST suche.htm?ort=Berlin");
}

TEST_F(Forms, TheHomePageLinksToTheFormPage) {
  std::ifstream index(SamplePicture("index.htm"));
  std::stringstream text;
  text << index.rdbuf();
  EXPECT_NE(text.str().find("HREF=\"formular.htm\""), std::string::npos);
}

}  // namespace
}  // namespace vtdemoos::testing
