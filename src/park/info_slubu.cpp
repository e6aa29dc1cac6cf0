/*
 * Runs a modal notice over the scene of the first pony. start stores the couple, lets init build
 * the widgets and choose the text, then repeats one frame of scene, fade step, mouse and drawing.
 * The opacity b follows bDocelowe in update, and OK only turns that target to 0, so the loop ends
 * once the window has faded out. It shares two fields with the organiser: zabronKlikania, which
 * stops clicks there while the notice is up, and dFade, which OK sets to 0 so that the organiser
 * closes too.
 */
#include "park/info_slubu.h"

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/organizuj_slub.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "shell/zachcianka.h"

std::shared_ptr<plat::Image> TInfoSlubu::obraczka;
std::shared_ptr<plat::Image> TInfoSlubu::pierscionek;

namespace {

constexpr float kKrok = 0.05f;
// The love bubble among the wish pictures.
constexpr std::size_t kMilosc = 10;

std::string infoSlubuText(const std::string& group, const std::string& key) {
  return Teksty ? Teksty->GetStringKey(group, key, 0) : std::string();
}

}  // namespace

int TInfoSlubu::setup() {
  b = 0.05f;
  bDocelowe = 1;
  panelix = stworzPanel(0, 0, 440, 240, 1, 1, 1, 0);
  but = std::make_shared<TMenu>();
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 187, 374));
  if (auto ok = but->GetItem(1)) ok->SetState(1, 1);
  listwa = plat::loadImage("gfx/gui/panel01.png");
  if (listwa) listwa->midHandle();
  tytuliks = infoSlubuText("teksty::Oswiadczyny", "tytul");
  return 0;
}

int TInfoSlubu::init(int kind) {
  setup();
  b = 0.05f;
  przyjete = kind;
  bDocelowe = 1;
  // kuc1 must be set before this point, because the refusal text begins with that pony's name;
  // start assigns it before calling init.
  tekst = kind != 0 ? infoSlubuText("teksty::slub", "yes")
                    : (kuc1 ? kuc1->imie : std::string()) + infoSlubuText("teksty::slub", "no");
  return 0;
}

int TInfoSlubu::update() {
  // A step past the target is cut back to it, so b reaches 0 exactly, which the end of the loop in
  // start compares for. With delta 1 the opening from 0.05 to 1 takes about 19 updates.
  if (b < bDocelowe) {
    b += kKrok * delta;
    if (b > bDocelowe) b = bDocelowe;
  }
  if (b > bDocelowe) {
    b -= kKrok * delta;
    if (b < bDocelowe) b = bDocelowe;
  }
  return 0;
}

int TInfoSlubu::start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner,
                      int kind) {
  kuc1 = pony;
  if (organizowanieSlubu) organizowanieSlubu->zabronKlikania = 1;
  kuc2 = partner;
  init(kind);
  if (mouse) mouse->tekst.clear();
  const std::string place = kuc1 ? kuc1->lokalizacja : std::string();
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    bool scene = false;
    if (place == "PARK" && park) {
      park->rysuj(1);
      scene = true;
    } else if (place == "FARMA" && farma) {
      farma->rysuj(1);
      scene = true;
    }
    // The scene of the next frame draws these ponies; with no scene nothing would.
    if (scene && zBuffer)
      for (const auto& k : listaKucykow)
        if (k && k->lokalizacja == place) zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
    const int clicked = but->State();
    update();
    if (mouse) mouse->fetchState();
    Use2D();
    if (kind != 0 && organizowanieSlubu) organizowanieSlubu->draw();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    // Acted on after endFrame, so the frame in which OK was clicked is still drawn whole.
    if (clicked == 1) {
      bDocelowe = 0;
      if (organizowanieSlubu) organizowanieSlubu->dFade = 0;
    }
    if (bDocelowe == 0 && b == 0) break;
  }
  if (mouse) mouse->Clear();
  return 0;
}

int TInfoSlubu::draw() {
  plat::setAlpha(b);
  if (auto ok = but ? but->GetItem(1) : nullptr) ok->alpha = b;
  if (panelix) panelix->draw();
  plat::drawImage(listwa, 400, 165, 0);
  plat::setImageFont(fontTytulDuzy);
  plat::drawText(tytuliks, static_cast<float>(400 - plat::textWidth(tytuliks) / 2), 150);
  plat::setImageFont(font);
  wyswietlTekst(tekst, 210, 210, 400, 0);
  const auto& heart = przyjete != 0 ? TZachcianka::images[kMilosc] : obraczka;
  const float y = przyjete != 0 ? 390.0f : 350.0f;
  // One picture is drawn twice, turned 315 and 45 degrees with the points 20 pixels apart. The
  // rotation stays in force for later drawing, so it goes back to 0 before the button.
  plat::setRotation(315);
  plat::drawImage(heart, 390, y, 0);
  plat::setRotation(45);
  plat::drawImage(heart, 410, y, 0);
  plat::setRotation(0);
  if (but) but->Draw(1);
  return 0;
}
