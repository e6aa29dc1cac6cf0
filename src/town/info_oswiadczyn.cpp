/*
 * Shows the answer to a proposal or asks a yes-or-no question about children, in one shared modal
 * loop. Each start stores the two ponies, has init build the panel, buttons and text, and then
 * calls run, which draws through the virtual draw and hands button ids to the virtual pressed. Any
 * button sets the fade target bDocelowe to 0, and run returns the answer once b has reached it.
 */
#include "town/info_oswiadczyn.h"

#include "economy/budowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "ponies/kucyk.h"
#include "shell/zachcianka.h"
#include "town/okno.h"

std::function<int(TInfoOdpowiedzi&)> TInfoOdpowiedzi::answerHook;

namespace {

// Turns the rotation back to 0, so that later images are drawn upright. kind indexes images
// directly and must stay within its 41 entries.
void wish(int kind, int x, int y, float rotation) {
  plat::setRotation(rotation);
  plat::drawImage(TZachcianka::images[kind], static_cast<float>(x), static_cast<float>(y));
  plat::setRotation(0);
}

}  // namespace

TInfoOdpowiedzi::TInfoOdpowiedzi() : but(std::make_shared<TMenu>()) {}

int TInfoOdpowiedzi::update() {
  town::approach(b, bDocelowe, 0.05f * delta);
  return 0;
}

// The answer starts at 0 and only pressed can change it. A set answerHook replaces the loop, so
// the fade and the buttons are passed over.
int TInfoOdpowiedzi::run() {
  if (mouse) mouse->tekst.clear();
  int answer = 0;
  if (answerHook) return answerHook(*this);
  modal::dropEarlierInput();
  do {
    modal::beginFrame();
    if (kuc1) town::sceneBehind(kuc1->lokalizacja);
    // The buttons see the previous frame's snapshot.
    const int id = but->State();
    update();
    if (mouse) mouse->fetchState();
    Use2D();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    // Clicks count during the fade-out as well, so pressed can be called more than once.
    if (id != 0) {
      bDocelowe = 0;
      pressed(id, answer);
    }
  } while (bDocelowe != 0 || b != 0);
  return answer;
}

// Leaves the buttons undrawn: it only gives them the window's alpha, and each draw() calls
// but->Draw after adding its wish pictures.
void TInfoOdpowiedzi::drawCommon(int stripY, int titleY,
                                 const std::shared_ptr<plat::ImageFont>& titleFont, int textX,
                                 int textY, int textW) {
  plat::setAlpha(b);
  for (const auto& button : but->items) button->alpha = b;
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, static_cast<float>(stripY));
  plat::setImageFont(titleFont);
  town::centredText(tytuliks, 400, titleY);
  plat::setImageFont(font);
  wyswietlTekst(tekst, textX, textY, textW, 0);
}

int TInfoOswiadczyn::setup() {
  // Starts just above 0 with target 1; run goes on while either is non-zero.
  b = 0.05f;
  bDocelowe = 1;
  panelix = stworzPanel(0, 0, 440, 240, 1, 1, 1, 0);
  but = std::make_shared<TMenu>();
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 187, 374));
  listwa = budowanie ? budowanie->listwa : nullptr;
  tytuliks = town::tekst("teksty::Oswiadczyny", "tytul");
  return 0;
}

int TInfoOswiadczyn::init(int accepted) {
  setup();
  przyjete = accepted;
  const std::string name1 = kuc1 ? kuc1->imie : std::string();
  const std::string name2 = kuc2 ? kuc2->imie : std::string();
  // kuc2 is the one who answers: a refusal reads name2, "no1", name1, "no2", an acceptance just
  // name2 and "yes".
  tekst = accepted ? name2 + town::tekst("teksty::oswiadczyny", "yes")
                   : name2 + town::tekst("teksty::oswiadczyny", "no1") + name1 +
                         town::tekst("teksty::oswiadczyny", "no2");
  return 0;
}

int TInfoOswiadczyn::start(const std::shared_ptr<TKucyk>& proposer,
                           const std::shared_ptr<TKucyk>& other, int accepted) {
  kuc1 = proposer;
  kuc2 = other;
  init(accepted);
  run();
  return 0;
}

// Nothing to decide: run has already started the fade, and start returns 0 whatever is pressed.
void TInfoOswiadczyn::pressed(int, int&) {}

int TInfoOswiadczyn::draw() {
  drawCommon(165, 150, fontTytulDuzy, 210, 210, 400);
  if (przyjete) {
    // The two copies lean opposite ways, 45 degrees each, either side of x 400.
    wish(10, 390, 400, 315);
    wish(10, 410, 400, 45);
  } else {
    wish(11, 400, 390, 0);
  }
  but->Draw(1);
  return 0;
}

int TInfoDzieci::setup() {
  b = 0.05f;
  bDocelowe = 1;
  panelix = stworzPanel(0, 0, 340, 130, 1, 1, 1, 0);
  but = std::make_shared<TMenu>();
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 517, 314));
  but->AddItem(modal::twoFrameButton(2, "gfx/budowanie/cancel-s.png", 237, 314));
  listwa = budowanie ? budowanie->listwa : nullptr;
  tytuliks = town::tekst("teksty", "dzieciTytul");
  return 0;
}

int TInfoDzieci::init() {
  setup();
  tekst = town::tekst("teksty", "dzieci1") + (kuc1 ? kuc1->imie : std::string()) +
          town::tekst("teksty", "lacznikI") + (kuc2 ? kuc2->imie : std::string()) +
          town::tekst("teksty", "dzieci2");
  return 0;
}

int TInfoDzieci::start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner) {
  kuc1 = pony;
  kuc2 = partner;
  init();
  return run();
}

void TInfoDzieci::pressed(int id, int& answer) {
  // The last button pressed decides, even during the fade-out.
  if (id == 1) answer = 1;
  if (id == 2) answer = 0;
}

int TInfoDzieci::draw() {
  drawCommon(217, 212, fontTytul, 240, 260, 300);
  wish(10, 390, 320, 0);
  wish(10, 410, 320, 45);
  but->Draw(1);
  return 0;
}
