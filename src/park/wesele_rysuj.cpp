// The party picture: the wedding ground queued and drawn in depth order with each pony
// rendered in its place, the shadows and the ring, the ponds' shimmer, the DJ stage, the
// effects, the HUD and the pointer.
#include <algorithm>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/kupowanie.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/zakupy.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/procedural.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/text/floating_text.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "park/wesele_gui.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pilka.h"
#include "shell/pause.h"
#include "shell/zachcianka.h"

namespace {

using plat::keys::kQ;
constexpr int kWeseleRysujScreenW = 800, kWeseleRysujScreenH = 600;

// The 2D layer skips a mode it holds as current, so the pair reaches the graphics state
// even after a 3D pass changed it.
void weseleRysujResetBlend() {
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
}

// The loops here run over listaKucykow, which is not limited to the party, so this test picks the
// ponies to draw.
bool naWeselu(const TKucyk& k) { return k.lokalizacja == "WESELE"; }

}  // namespace

// ---------------------------------------------------------------- ground

int TWesele::_dodajObrazek(int layer, const std::shared_ptr<plat::Image>& img, int x, int y, int,
                           int simple, float sx, float sy, float alpha) {
  // An object whose record or picture is missing queues nothing.
  if (!img || !warstwaGotowa(layer)) return 0;
  // Map point to screen point: with ox 2 and osx 10 the view starts at 266, so map x 300 lands on
  // screen x 34.
  const int scrx = x - (128 * ox + osx), scry = y - (128 * oy + osy);
  const float w = static_cast<float>(img->width()), h = static_cast<float>(img->height());
  const float left = static_cast<float>(scrx) - img->handleX();
  const float top = static_cast<float>(scry) - img->handleY();
  // The handle shifts the picture's corner away from its anchor, so the test uses the corner. A
  // picture that just touches an edge is still queued.
  if (left + w < 0 || top + h < 0 || left > kWeseleRysujScreenW || top > kWeseleRysujScreenH)
    return 0;
  // The sort key puts the screen row first and the column second: anchor (34, 100) gives 80034,
  // and one row lower adds 800.
  zBuffer->addImage(layer, img, scrx + 800 * scry, scrx, scry, simple, alpha, 255, 255, 255, 0,
                    sx, sy, -1);
  return 0;
}

// Unlike _dodajObrazek, this places the picture by y but sorts it by groundY alone, so a thing in
// the air can keep the depth of the ground below it. There is no off-screen test.
int TWesele::_dodajZabawke(int layer, const std::shared_ptr<plat::Image>& img, int groundY, int x,
                           int y, int simple, float sx, float sy, float alpha) {
  if (!img || !warstwaGotowa(layer)) return 0;
  const int vy = 128 * oy + osy;
  zBuffer->addImage(layer, img, vy - groundY, x - (128 * ox + osx), y - vy, simple, alpha, 255,
                    255, 255, 0, sx, sy, -1);
  return 0;
}

int TWesele::rysujSiatke() { return 0; }

// Fills the layers for rysuj, which draws them later; the order here matters only within a layer.
// Entries that are null or have no picture are skipped.
int TWesele::rysujFarme() {
  const auto plain = [this](int layer, const std::shared_ptr<plat::Image>& img, int x, int y) {
    _dodajObrazek(layer, img, x, y, 0, 1, 1, 1, 1);
  };
  if (warstwaGotowa(0)) {
    // Grass cells count from 1, so the limit of 40 keeps both indexes below kTrawaSize even on a
    // larger map.
    const int cols = std::min(szerokosc, kTrawaSize - 1), rows = std::min(wysokosc, kTrawaSize - 1);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= cols; ++c) {
        auto img = TObrazek::getImgByID(
            listaTraw, trawa[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
        // Cell c covers map pixels from 128 * (c - 1): with ox 1 and osx 20, column 3 is drawn at
        // x 108. Tiles do not overlap, so they all share sort key 0.
        if (img)
          zBuffer->addImage(0, img, 0, 128 * (c - 1 - ox) - osx, 128 * (r - 1 - oy) - osy, 1, 1,
                            255, 255, 255, 0, 1, 1, -1);
      }
  }
  for (const auto& o : podlogi)
    if (o) plain(1, TObrazek::getImgByID(listaPodlog, o->id), o->x, o->y);
  for (const auto& o : plamy)
    if (o) plain(1, TObrazek::getImgByID(listaPlam, o->id), o->x, o->y);
  for (const auto& o : chodniki)
    if (o) plain(3, TObrazek::getImgByID(listaChodnikow, o->id), o->x, o->y);
  // Only the ball's shadow is queued here, flat on the ground and scaled by the ball's own
  // factors.
  for (const auto& b : pilki)
    if (b)
      _dodajObrazek(1, TPilka::cien, static_cast<int>(b->x), static_cast<int>(b->y), 0, 1, b->skcx,
                    b->skcy, 0.6f);
  RysujCieniePodKucykami();
  for (const auto& o : rosliny) {
    const auto rec = o ? TRoslina::getByID(o->id) : nullptr;
    // A plant of type "kwiat" goes to the flat layer, drawn before the ponies, so they walk over
    // it; other plants go to layer 2, where they can hide a pony.
    if (rec) plain(rec->typ == "kwiat" ? 1 : 2, TRoslina::getImageByID(o->id, o->frame), o->x, o->y);
  }
  for (const auto& w : TRakieta::listaWyrzutni)
    if (w) plain(2, TWyrzutnia::img1, w->x, w->y);
  for (const auto& o : dekory)
    if (o) plain(2, TObrazek::getImgByID(listaDekorow, o->id), o->x, o->y);
  for (const auto& o : sceneria)
    if (o) plain(2, TObrazek::getImgByID(listaScenerii, o->id), o->x, o->y);
  for (const auto& o : plotki)
    if (o) plain(2, TPlotek::getGFXByID(o->id, o->frame), o->x, o->y);
  return 0;
}

// ---------------------------------------------------------------- ponies and trees

int TWesele::znajdzPokrycia() {
  if (!warstwaGotowa(2)) return 0;
  // Marks what overlaps a 60 by 60 box centred on the pony's screen point: a pony at (400, 300)
  // covers 370 to 430 across and 270 to 330 down.
  for (const auto& k : listaKucykow)
    if (k) zBuffer->markOverlapping(2, k->screenx - 30, k->screeny - 30, 60, 60);
  return 0;
}

int TWesele::RysujCieniePodKucykami() {
  for (const auto& k : listaKucykow)
    if (k && naWeselu(*k)) rysujCienIRamke(*k, k == kucyk, alfaRamki);
  return 0;
}

int TWesele::rysujKuceIDrzewa() {
  if (!warstwaGotowa(2)) return 0;
  const bool gl = plat::graphicsOpen();
  RysujCieniePodKucykami();
  // The callback runs at each pony's turn in the walk through layer 2, so pictures that come later
  // in the layer cover the pony. Without an open graphics window the walk still goes on but
  // renders no model.
  przejdzWarstweKucykow([gl](const std::shared_ptr<TKucyk>& k) {
    if (!naWeselu(*k) || !gl) return;
    EnableStates();
    // A pony missing its tail or mane is rendered without it.
    for (const auto& e : {k->mesh, k->ogon, k->grzywa, k->okulary})
      if (e) e->Update();
    // The walk goes on with 2D pictures, so the 2D state must be back before the callback returns.
    Use2D();
  });
  return 0;
}

int TWesele::rysujEmotyRozmowy() {
  plat::setColor(255, 255, 255);
  for (const auto& k : listaKucykow)
    if (k && naWeselu(*k) && k->emotRozmowy) k->emotRozmowy->RysujIkone(0);
  return 0;
}

// ---------------------------------------------------------------- water and the DJ

int TWesele::cyklWody() {
  // Runs between layers 1 and 3 in rysuj, so the shimmer lies over the pond patches and under
  // paving and standing things. The image depends on the patch id, and patches with other ids are
  // passed over.
  const int vx = 128 * ox + osx, vy = 128 * oy + osy;
  for (const auto& o : plamy) {
    if (!o) continue;
    std::shared_ptr<plat::Image> img;
    if (o->id == 13)
      img = TFarma::woda1;
    else if (o->id == 19)
      img = TFarma::woda2;
    else if (o->id == 18)
      img = TFarma::woda3;
    else
      continue;
    // The shimmer starts 64 pixels, half a tile, left of and above the patch's point: with the
    // view at 266, a patch at x 500 gives 170.
    falujStaw(*o, 60, img, static_cast<float>(o->x - vx - 64), static_cast<float>(o->y - vy - 64));
  }
  return 0;
}

int TWesele::rysujMuze() {
  if (plat::graphicsOpen() && Dj) {
    EnableStates();
    Dj->Update();
    Use2D();
  }
  // The DJ's 3D pass may have changed the blending, so it is forced back before the equipment
  // picture is drawn.
  weseleRysujResetBlend();
  neutral2D();
  // A map without equipment shows none.
  if (sprzet)
    plat::drawImage(sprzet, static_cast<float>(xSprzet - (128 * ox + osx)),
                    static_cast<float>(ySprzet - (128 * oy + osy)), 0);
  return 0;
}

int TWesele::updateMuza() {
  anim_time += 0.5f * delta;
  // The dance loops back to frame 7, not 0, so the frames before 7 play only when the count starts
  // from 0.
  if (anim_time > 381) anim_time = 7;
  if (Dj) SetAnimTime(Dj, anim_time, 0);
  // Without a music attraction the DJ stays where he stood and only the equipment sings.
  const auto muza = atrakcje ? TAtrakcja::getByType(atrakcje.get(), "MUZYKA") : nullptr;
  // Set again at each update, because the attraction's scene position shifts when the view
  // scrolls; its y serves as the scene's z.
  if (Dj && muza) PositionEntity(Dj, muza->x, 0, muza->y, 0);
  if (wybranaMuzyka < 1 || wybranaMuzyka > 3) return 0;
  const float now = static_cast<float>(plat::millis());
  // TNutka::czas holds the earliest time for the next notes, so a burst comes at most once in 250
  // ms however high the frame rate.
  if (!(now > TNutka::czas)) return 0;
  TNutka::czas = now + 250;
  if (wybranaMuzyka == 1) {
    TNutka::dodaj(xSprzet, ySprzet, ox, oy, osx, osy);
    return 0;
  }
  if (!muza) return 0;
  const int mx = muza->mapX, my = muza->mapY;
  // Music 2 sends up two notes a burst and music 3 four, all placed around the attraction's map
  // point: with mapX 1000 and mapY 800 the first rises from (870, 785).
  TNutka::dodaj(mx - 130, my - 15, ox, oy, osx, osy);
  TNutka::dodaj(mx + 45, my + 75, ox, oy, osx, osy);
  if (wybranaMuzyka == 3) {
    TNutka::dodaj(mx - 70, my - 85, ox, oy, osx, osy);
    TNutka::dodaj(mx + 155, my + 5, ox, oy, osx, osy);
  }
  return 0;
}

// ---------------------------------------------------------------- the frame

int TWesele::rysuj(int flag) {
  // Paints back to front: the 3D scene, the ground, standing things with the ponies, effects, the
  // HUD and last the pointer. Moving a step changes what covers what.
  const bool gl = plat::graphicsOpen();
  if (gl && camera) TGlobal::RenderCamAndLite(*camera, 0, 0);
  if (gl) Use2D();
  weseleRysujResetBlend();
  rysujFarme();
  // Layer 2 must be in depth order before rysujKuceIDrzewa walks it; layers 0, 1 and 3 are drawn
  // unsorted.
  if (warstwaGotowa(2)) zBuffer->sortLayer(2);
  znajdzPokrycia();
  for (int layer : {0, 1})
    if (warstwaGotowa(layer)) zBuffer->drawLayer(layer, 1);
  cyklWody();
  // Layer 3 comes before layer 2 despite its number: paving covers the flat ground and water but
  // stays under the ponies.
  if (warstwaGotowa(3)) zBuffer->drawLayer(3, 1);
  if (cel) cel->draw("WESELE");
  rysujKuceIDrzewa();
  rysujMuze();
  weseleZachciankiNadGlowami();
  TKonfetti::drawAll();
  TRakieta::drawAll("WESELE");
  TFireWork::drawAll();
  TSerduszko::drawAll();
  TNutka::drawAll();
  if (konstrukt && (konstrukt->obiekt || konstrukt->img)) konstrukt->draw();
  TLecacyTekst::drawAll();
  if (siatka == 1) rysujSiatke();
  rysujEmotyRozmowy();
  for (const auto& k : listaKucykow)
    if (k && naWeselu(*k) && k->aktywnaZachcianka) k->aktywnaZachcianka->RysujIkone(0);
  Tkupowanie::drawAll();
  TSpark::UpdateAll();
  // The effects above can leave their own alpha, colour and rotation behind, which would otherwise
  // carry over into the HUD.
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  plat::setRotation(0);
  if (weseleGui) weseleGui->Rysuj(flag);
  if (mouse) mouse->Draw();
  if (kucyk) neutral2D();
  // Taken after all drawing, so the screenshot includes the HUD and the pointer.
  if (plat::keyHit(kQ) > 0) makescreenshot();
  if (gl) EnableStates();
  return 0;
}

int weseleZachciankiNadGlowami() {
  if (!wesele) return 0;
  plat::setColor(255, 255, 255);
  // Goes through the party's own Kucyki list, so no location test is needed.
  for (const auto& k : wesele->Kucyki)
    if (k && k->aktywnaZachcianka) k->aktywnaZachcianka->RysujIkone(0);
  return 0;
}
