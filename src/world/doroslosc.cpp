/*
 * Shows the modal notice about a grown-up pony and applies age scaling to the ponies. start stores
 * the pony, builds the texts from it and hands a frame function to the answer loop. Each frame
 * queues the ponies of the pony's place, moves the fade, reads the mouse and draws the scene with
 * the window on top. The window, its text and its button share one fade value, so they appear and
 * vanish together.
 */
#include "world/doroslosc.h"

#include "economy/budowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "world/kariera.h"
#include "world/notice.h"
#include "world/world_time.h"

namespace {

constexpr int kOpenSound = 5;

// The park's scene for a pony in the park, the farm's for a pony anywhere else.
std::string sceneOf(const TKucyk* pony) {
  // A null pony also gets the farm.
  return pony && pony->lokalizacja == "PARK" ? "PARK" : "FARMA";
}

}  // namespace

TInfoDoroslosci::TInfoDoroslosci()
    : panelix(stworzPanel(0, 200, 350, 140, 1, 0, 1, 0)),
      listwa(budowanie ? budowanie->listwa : nullptr),
      but(std::make_shared<TMenu>()) {
  // The button's id 1 is the one draw looks up to fade it.
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 530, 295));
}

int TInfoDoroslosci::ustawTeksty() {
  const std::string group = "teksty::kucyk";
  // The sex letter becomes part of the text key: "M" reads "dorosly1M". Without a pony the suffix
  // is empty and so are the name and title.
  const std::string sex = kucyk ? kucyk->plec : std::string();
  std::string title;
  // A pony without a job (from a scenario or a save) shows no job title.
  if (kucyk && kucyk->zawod)
    title = sex == "M" ? kucyk->zawod->tytulM : sex == "K" ? kucyk->zawod->tytulK : std::string();
  tekst = (kucyk ? kucyk->imie : std::string()) +
          GetTSCStringKey(Teksty, group, "dorosly1" + sex, 0) + title +
          GetTSCStringKey(Teksty, group, "dorosly", 0);
  tytul = GetTSCStringKey(Teksty, group, "tytulDorosly", 0);
  return 0;
}

int TInfoDoroslosci::update() {
  // At a delta of 1 a full fade takes about 20 frames.
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

int TInfoDoroslosci::draw() {
  places::draw(sceneOf(kucyk.get()), places::Window::Notice);
  Use2D();
  notice::drawWindow(panelix.get(), listwa.get(), tytul, tekst, fade);
  // The button is drawn by the menu, not by the notice window, so it has to be given the opacity
  // separately.
  if (auto ok = but->GetItem(1)) ok->alpha = fade;
  but->Draw(1);
  return 0;
}

int TInfoDoroslosci::start(const std::shared_ptr<TKucyk>& pony) {
  if (globalSnd) globalSnd->play(kOpenSound);
  // Must be set before ustawTeksty and the loop, since the texts, the scene and the queued ponies
  // are all taken from it.
  kucyk = pony;
  // Only the target is set here; fade itself starts at 0 in a new window, which gives the fade-in.
  dFade = 1;
  if (mouse) mouse->normalMouse();
  ustawTeksty();
  notice::answerLoop(*but, fade, dFade, [this] {
    // The ponies where the grown-up pony is; the scene drawn behind shows them.
    queuePoniesAt(kucyk ? kucyk->lokalizacja : std::string());
    update();
    if (mouse) mouse->fetchState();
    draw();
  });
  return 0;
}

int TWorldTime::sprawdzWiek() {
  // Goes through every pony in the list, strangers included.
  for (const auto& k : listaKucykow)
    if (k) k->skalujKucykaZgodnieZWiekiem();
  return 0;
}
