// The park picture: the map shown queued and drawn in depth order with each pony rendered
// in its place, the shadows and the ring, the ponds' shimmer, then rain, clouds, the HUD,
// emotes, wishes, effects and the pointer.
#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/kupowanie.h"
#include "economy/obiekt.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/text/floating_text.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/pause.h"
#include "shell/strzalka.h"
#include "shell/zachcianka.h"
#include "world/deszcz.h"
#include "world/world_time.h"

namespace {

using plat::keys::kQ;

// The 2D layer skips a mode it holds as current, so the pair reaches the graphics state
// even after a 3D pass changed it.
void parkRysujResetBlend() {
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
}

bool naMapie(const TKucyk& k, int numer) {
  return k.lokalizacja == "PARK" && k.numerMiejsca == numer;
}

}  // namespace

// Marks layer 2 around each pony with a 60 by 60 box centred on its screen position: a pony at
// (400, 300) covers 370 to 430 across and 270 to 330 down. Ponies of other maps are not filtered
// out here.
int TPark::znajdzPokrycia() {
  if (!warstwaGotowa(2)) return 0;
  for (const auto& k : listaKucykow)
    if (k) zBuffer->markOverlapping(2, k->screenx - 30, k->screeny - 30, 60, 60);
  return 0;
}

int TPark::RysujCieniePodKucykami() {
  for (const auto& k : listaKucykow)
    if (k && naMapie(*k, numer)) rysujCienIRamke(*k, k == kucyk, alfaRamki);
  return 0;
}

// The shadows of all ponies on this map go down before the layer is walked, so no shadow falls
// over a pony drawn earlier.
int TPark::rysujKuceIDrzewa() {
  if (!warstwaGotowa(2)) return 0;
  const bool gl = plat::graphicsOpen();
  RysujCieniePodKucykami();
  przejdzWarstweKucykow([this, gl](const std::shared_ptr<TKucyk>& k) {
    // While a pony is selected, others whose screen position is in the lower right corner, x 673
    // to 799 and y above 480, are not rendered.
    const bool inCorner = kucyk && k->screenx > 672 && k->screenx < 800 && k->screeny > 480;
    if (!naMapie(*k, numer) || inCorner) return;
    // A pony can reach the map without a model, so one is built the first time it is drawn.
    if (!k->mesh && kucykManager) kucykManager->init3d(k, 0.3f);
    if (k->obcy == 1) k->updateWorldPosition();
    if (gl) {
      // The pony's parts need the 3D states, while the rest of the layer is 2D; switching back
      // after each pony lets both kinds share one depth order.
      EnableStates();
      for (const auto& e : {k->mesh, k->ogon, k->grzywa, k->okulary})
        if (e) e->Update();
      Use2D();
    }
  });
  return 0;
}

int TPark::cyklWody() {
  const TMapaParku* m = pokazana();
  if (!m) return 0;
  for (const auto& o : m->plamy) {
    if (!o) continue;
    std::shared_ptr<plat::Image> img;
    if (o->id == 13)
      img = TFarma::woda1;
    else if (o->id == 18)
      img = TFarma::woda2;
    else if (o->id == 19)
      img = TFarma::woda3;
    else
      continue;
    // Map position minus view position gives the screen position, and 64 is half a tile: a pond at
    // x 500 in a view at 300 is drawn from 136.
    falujStaw(*o, 10, img, static_cast<float>(o->x - m->widokX() - 64),
              static_cast<float>(o->y - m->widokY() - 64));
  }
  return 0;
}

int TPark::rysujEmotyRozmowy() {
  plat::setColor(255, 255, 255);
  for (const auto& k : listaKucykow)
    if (k && naMapie(*k, numer) && k->emotRozmowy) k->emotRozmowy->RysujIkone(0);
  return 0;
}

// The order of calls is the picture's depth order. The 3D pass comes first and 2D is switched on
// after it, so the map covers whatever that pass left; the pointer goes on last, above everything.
int TPark::rysuj(int flag) {
  const bool gl = plat::graphicsOpen();
  if (gl && camera) TGlobal::RenderCamAndLite(*camera, 0, 0);
  if (gl) Use2D();
  parkRysujResetBlend();
  TMapaParku* m = pokazana();
  if (m) m->rysujFarme();
  if (warstwaGotowa(1)) zBuffer->sortLayer(1);
  if (warstwaGotowa(2)) zBuffer->sortLayer(2);
  znajdzPokrycia();
  for (int layer : {0, 1})
    if (warstwaGotowa(layer)) zBuffer->drawLayer(layer, 1);
  // The shimmer lies over the ground layers 0 and 1 but under the ponies, which are drawn after
  // it.
  cyklWody();
  if (cel) cel->draw("PARK");
  rysujKuceIDrzewa();
  if (Deszcz) Deszcz->draw();
  if (m) TChmura::drawAll(listaChmur, m->ox, m->oy, m->osx, m->osy);
  if (konstrukt && (konstrukt->obiekt || konstrukt->img)) konstrukt->draw();
  if (siatka == 1 && m) m->rysujSiatke();
  if (parkGui) parkGui->Rysuj(flag);
  rysujEmotyRozmowy();
  for (const auto& k : listaKucykow)
    if (k && naMapie(*k, numer) && k->aktywnaZachcianka) k->aktywnaZachcianka->RysujIkone(0);
  TLecacyTekst::drawAll();
  Tkupowanie::drawAll();
  TSpark::UpdateAll();
  TZebrany::updateAll();
  TZebrany::drawAll();
  if (WorldTime && WorldTime->warunek == 4) TStrzalka::drawAll();
  if (mouse) mouse->Draw();
  if (kucyk) neutral2D();
  if (plat::keyHit(kQ) > 0) makescreenshot();
  // Leaves the 3D states on, so a caller that goes on drawing in 2D must call Use2D first, as
  // TPark::draw does.
  if (gl) EnableStates();
  return 0;
}
