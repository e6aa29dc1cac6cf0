/*
 * Runs two blocking message windows: `start` keeps its own frame loop and returns only after a
 * button is clicked. Before the loop it stores the text and place, builds the panel and menu,
 * stops the shower sound and drops input left from before. Each frame then queues the scene, reads
 * the mouse, draws scene, panel, text and buttons in that order, shows the result and polls the
 * menu. Button ids link the pieces: `setup` assigns them and `start` acts on them.
 */
#include "foundation/windows/info.h"

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"

namespace {

constexpr const char* kOkImage = "gfx/budowanie/but-ok-s.png";
constexpr const char* kCancelImage = "gfx/budowanie/cancel-s.png";

using modal::beginFrame;
using modal::twoFrameButton;

void infoShowButton(TMenu& menu, int id, int shown) {
  // An id the menu does not hold is ignored.
  if (auto b = menu.GetItem(id)) b->SetState(shown, shown);
}

// The frame, the text in the title font and the buttons.
void drawWindow(TPanel* panel, const std::string& text, TMenu* menu) {
  if (panel) panel->draw();
  // The current font is global state, so it is set before each draw of the text.
  plat::setImageFont(fontTytul);
  wyswietlTekst(text, TInfo::kTextX, TInfo::kTextY, TInfo::kTextWidth, 0);
  if (menu) menu->Draw(1);
}

void showFrame() {
  if (mouse) mouse->Draw();
  modal::endFrame();
}

}  // namespace

TInfo::TInfo() : but(std::make_shared<TMenu>()) {}

int TInfo::setup() {
  panelix = stworzPanel(0, 0, 400, 200, 1, 1, 1, 0);
  but = std::make_shared<TMenu>();
  but->AddItem(twoFrameButton(1, kOkImage, 190, kButtonTop));
  infoShowButton(*but, 1, 1);
  return 0;
}

int TInfo::start(const std::shared_ptr<TKucyk>& pony, const std::string& text,
                 const std::string& place) {
  miejsce = place;
  modal::windowOpens();
  if (miejsce.empty()) miejsce = "FARMA";
  tresc = text;
  kucyk = pony;
  setup();
  if (globalSnd) globalSnd->stopShower();
  modal::dropEarlierInput();
  for (;;) {
    beginFrame();
    places::queue(miejsce, places::Window::Message);
    if (mouse) mouse->fetchState();
    update();
    draw();
    showFrame();
    // Polled after the frame is shown, so the frame in which the click is found is already on
    // screen when the loop ends.
    if (but->State() == 1) {
      modal::clickSound();
      break;
    }
  }
  modal::releaseMouse();
  return 0;
}

int TInfo::update() { return 0; }

int TInfo::draw() {
  places::draw(miejsce, places::Window::Message);
  Use2D();
  // The frame takes the colour and alpha the scene left.
  drawWindow(panelix.get(), tresc, but.get());
  return 0;
}

TInfoYesOrNo::TInfoYesOrNo() : but(std::make_shared<TMenu>()) {}

int TInfoYesOrNo::setup() {
  panelix = stworzPanel(0, 0, 400, 200, 1, 1, 1, 0);
  but = std::make_shared<TMenu>();
  but->AddItem(twoFrameButton(1, kOkImage, 555, TInfo::kButtonTop));
  but->AddItem(twoFrameButton(2, kCancelImage, 495, TInfo::kButtonTop));
  infoShowButton(*but, 1, 1);
  return 0;
}

int TInfoYesOrNo::start(const std::string& text, const std::string& place, int showOk,
                        int showCancel) {
  miejsce = place;
  modal::windowOpens();
  if (miejsce.empty()) miejsce = "FARMA";
  tresc = text;
  setup();
  // Has to follow setup, which replaces the menu and would lose these flags.
  infoShowButton(*but, 1, showOk);
  infoShowButton(*but, 2, showCancel);
  if (globalSnd) globalSnd->stopShower();
  int result = 0;
  modal::dropEarlierInput();
  for (;;) {
    beginFrame();
    places::queue(miejsce, places::Window::Question);
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->normalMouse();
    showFrame();
    // Kept in a variable so that the buttons are polled once per frame.
    const int clicked = but->State();
    if (clicked == 1 || clicked == 2) {
      // Turns button ids into answers: id 1 gives 1, id 2 gives 0.
      result = clicked == 1 ? 1 : 0;
      modal::clickSound();
      break;
    }
  }
  modal::releaseMouse();
  return result;
}

int TInfoYesOrNo::update() { return 0; }

int TInfoYesOrNo::draw() {
  places::draw(miejsce, places::Window::Question);
  Use2D();
  // Resets the colour so that a tint left by the scene does not reach the panel; TInfo::draw
  // leaves it as it is.
  plat::setColor(255, 255, 255);
  drawWindow(panelix.get(), tresc, but.get());
  return 0;
}
