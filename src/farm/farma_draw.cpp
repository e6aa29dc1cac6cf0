// Drawing the farm: the queue pass over the ground and placed objects, the frame with its
// layers and the ponies rendered among them, and the overlays (shadows, away markers,
// pond shimmer, lamps, fertiliser arc, level bars, dry-field drops, occupancy grid).
#include <algorithm>
#include <climits>
#include <cmath>

#include "contests/wyscigi.h"
#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/kupowanie.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/stawiacz.h"
#include "farm/farma.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/sound/music.h"
#include "foundation/text/floating_text.h"
#include "foundation/text/fonts.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/klasy.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/mucha.h"
#include "ponies/pilka.h"
#include "ponies/statystyki.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/zachcianka.h"
#include "world/deszcz.h"
#include "world/world_time.h"

namespace {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// An image that can be drawn: present, with a frame and a size.
bool drawable(const std::shared_ptr<plat::Image>& img) {
  return img && img->frameCount() > 0 && img->width() > 0 && img->height() > 0;
}

// The farm pixel at the screen's left or top edge for a view of whole tiles and pixels.
// Sums with map positions are made in long long: every position and view is an int (a
// far pony's screen point cut at the int's ends), and no sum of ints overflows a long long.
long long farmDrawOrigin(int tiles, int pixels) { return 128LL * tiles + pixels; }

// A screen coordinate the depth queue takes: exact for every position and view within
// reach, held at twice the reach beyond it, so the queue's depth key (800 to a row) fits.
int farmDrawOnScreen(long long v) {
  // The limit is 2000000, and 800 * 2000000 + 2000000 = 1602000000 is still below the largest int.
  constexpr long long kMost = 2LL * TFarma::kFarthest;
  return static_cast<int>(std::clamp(v, -kMost, kMost));
}

void drawLayerIfReady(int layer) {
  if (warstwaGotowa(layer)) zBuffer->drawLayer(layer, 1);
}

// Gives the size of a pony's shadow and ring and a factor for their 15 pixel drop below its point:
// 10.5 pixels for a very young pony, 14.7 for a young one. A scale of 0 means an adult, for which
// the caller sets no scale at all.
void ponyRing(const TKucyk& k, float& scale, float& k15) {
  scale = 0;
  k15 = 1.0f;
  if (k.bardzoMlody()) {
    scale = 0.4f;
    k15 = 0.7f;
  } else if (k.mlody()) {
    scale = 0.7f;
    k15 = 0.98f;
  }
}

}  // namespace

// ---------------------------------------------------------------- queue pass

int TFarma::_dodajObrazek(int layer, const std::shared_ptr<plat::Image>& img, int x, int y,
                          int seeThrough, int simple, float sx, float sy, float alpha) {
  if (!drawable(img) || !warstwaGotowa(layer)) return 0;
  const long long wideX = x - farmDrawOrigin(ox, osx);
  const long long wideY = y - farmDrawOrigin(oy, osy);
  const float w = static_cast<float>(img->width()), h = static_cast<float>(img->height());
  // The handle shifts the picture from its anchor, so the visibility test uses the real edges. A
  // picture that merely touches the screen's border is still queued.
  const float left = static_cast<float>(wideX) - img->handleX();
  const float top = static_cast<float>(wideY) - img->handleY();
  if (left + w < 0 || top + h < 0 || left > kScreenW || top > kScreenH) return 0;
  const int scrx = farmDrawOnScreen(wideX), scry = farmDrawOnScreen(wideY);
  if (seeThrough == 1) {
    // The box tested stands on the anchor's row and rises by the picture's height, so it covers
    // ponies higher on the screen, that is, behind the object. One pony is enough. Clearing simple
    // matters as much as the alpha: rysujObrazWarstwy applies an item's own state only when simple
    // is 0.
    for (const auto& k : listaKucykow) {
      if (!k || k->lokalizacja != "FARMA") continue;
      if (scrx < k->screenx && k->screenx < scrx + w && scry - h < k->screeny &&
          k->screeny < scry) {
        alpha = 0.5f;
        simple = 0;
        break;
      }
    }
  }
  // The key packs row before column: (100, 300) gives 240100 and (50, 301) gives 240850, so a
  // lower row outweighs a step sideways inside the screen's width.
  zBuffer->addImage(layer, img, scrx + kScreenW * scry, scrx, scry, simple, alpha, 255, 255, 255, 0,
                    sx, sy, -1);
  return 0;
}

int TFarma::_dodajZabawke(int layer, const std::shared_ptr<plat::Image>& img, int groundRow, int x,
                          int y, int simple, float sx, float sy, float alpha) {
  if (!drawable(img) || !warstwaGotowa(layer)) return 0;
  const int scrx = farmDrawOnScreen(x - farmDrawOrigin(ox, osx));
  const int scry = farmDrawOnScreen(y - farmDrawOrigin(oy, osy));
  // The sort row is kept apart from the drawing row: a ball 40 pixels up is drawn at y - 40 but
  // keeps its place in depth by the ground under it. It is passed negated, not packed with the
  // column as in _dodajObrazek.
  const int g = farmDrawOnScreen(groundRow - farmDrawOrigin(oy, osy));
  zBuffer->addImage(layer, img, -g, scrx, scry, simple, alpha, 255, 255, 255, 0, sx, sy, -1);
  return 0;
}

int TFarma::iloscZywnosci() {
  // Saved counts may each reach the int's end: more units than an int counts is a full store.
  long long sum = 0;
  for (const auto& a : listaKupionejZywnosci)
    if (a) sum += a->liczba;
  return static_cast<int>(std::clamp(sum, static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

// Fills the queue and draws nothing itself; rysuj empties the layers afterwards. The happiness
// bonus and the capacity restart from zero at each call, so they follow what stands on the farm
// now.
int TFarma::rysujFarme(float) {
  dodajnikKomfortu = 0;
  dodajnikSzczescia = 0;
  pojemnosc = 0;
  const long long vx = farmDrawOrigin(ox, osx), vy = farmDrawOrigin(oy, osy);
  auto plain = [this](int layer, const std::shared_ptr<plat::Image>& img, int x, int y) {
    _dodajObrazek(layer, img, x, y, 0, 1, 1, 1, 1);
  };

  if (warstwaGotowa(0)) {
    // Grass columns count from 1, so the last usable one is the size less one. A farm wider than
    // the table is cut there instead of being read past its end.
    const int cols = std::min(szerokosc, static_cast<int>(trawa.size()) - 1);
    for (int r = 1; r <= wysokosc; ++r) {
      // Row 1 starts at farm pixel 0. With oy = 2 and osy = 10 the view starts at 266, so row 3
      // gives 256 - 266 = -10 and is partly visible, while row 1 gives -266 and is skipped.
      const long long py = (r - 1) * 128LL - vy;
      if (py < -128 || py > kScreenH) continue;
      for (int c = 1; c <= cols; ++c) {
        const long long px = (c - 1) * 128LL - vx;
        if (px < -128 || px > kScreenW) continue;
        if (r >= static_cast<int>(trawa[c].size())) continue;
        auto img = TObrazek::getImgByID(listaTraw, trawa[c][r]);
        // Tiles off the screen were skipped above, so px and py are small here and the casts to
        // int lose nothing.
        if (drawable(img))
          zBuffer->addImage(0, img, 0, static_cast<int>(px), static_cast<int>(py), 1, 1, 255, 255,
                            255, 0, 1, 1, -1);
      }
    }
  }

  for (const auto& o : plamy) {
    if (!o) continue;
    // A rough test with a 256 pixel margin that spares the picture lookup for far patches;
    // _dodajObrazek makes the exact one.
    const long long dx = o->x - vx, dy = o->y - vy;
    if (-256 < dx && dx < kScreenW && -256 < dy && dy < kScreenH)
      plain(5, TObrazek::getImgByID(listaPlam, o->id), o->x, o->y);
  }
  for (const auto& o : podlogi)
    if (o) plain(4, TObrazek::getImgByID(listaPodlog, o->id), o->x, o->y);
  for (const auto& k : polaKlasy) {
    if (!k) continue;
    auto art = TObjectSprzedazy::getById(listaZabawek, k->id);
    if (art) plain(4, art->img, k->x, k->y);
  }
  for (const auto& o : chodniki) {
    if (!o) continue;
    auto rec = TChodnik::getByID(o->id);
    if (rec) plain(3, rec->img, o->x, o->y);
  }
  for (const auto& b : pilki) {
    // The carried ball is skipped here and in the toy pass below, because the pointer already
    // shows its picture. It stays in the list, so dropping it only has to set a new position.
    if (!b || chwytak.get() == b.get()) continue;
    _dodajObrazek(1, TPilka::cien, static_cast<int>(b->x), static_cast<int>(b->y), 0, 1, b->skcx,
                  b->skcy, 0.6f);
  }
  // The catalogues' bonuses and capacities are summed wide: every placed object adds its
  // record's, of any size.
  long long happiness = 0, capacity = 0;
  for (const auto& o : rosliny) {
    if (!o) continue;
    auto rec = std::dynamic_pointer_cast<TRoslina>(o->OBJ);
    if (!rec) continue;
    // Flowers go to layer 1, drawn before the ponies, so a pony walks over them. Other plants go
    // to layer 2, where they are sorted among the ponies and can hide them.
    plain(rec->typ == "kwiat" ? 1 : 2, rec->img, o->x, o->y);
    happiness += rec->dodSzczescie;
  }
  for (const auto& o : specjale) {
    if (!o) continue;
    auto s = TSpecjalny::getById(o->id);
    if (!s) continue;
    // Part positions are relative to the record's own origin, and hx, hy is the point that sits on
    // the object's position. An object at x = 1000 with hx = 100 puts a part with x = 40 at 940.
    for (const auto& part : s->dekory)
      if (part)
        plain(2, TObrazek::getImgByID(listaScenerii, part->id), o->x + part->x - s->hx,
              o->y + part->y - s->hy);
    // Layer 6 is drawn after the ponies, so nothing standing in layer 2 covers this sign.
    if (o->sprawny == 0) plain(6, klucz, o->x + s->adx, o->y + s->ady);
    for (const auto& part : s->podlogi)
      if (part)
        plain(4, TObrazek::getImgByID(listaPodlog, part->id), o->x + part->x - s->hx,
              o->y + part->y - s->hy);
    if (s->typ == "MAGAZYN") capacity += s->pojemnosc;
  }
  for (const auto& o : listaKolektorow)
    if (o) plain(2, TObrazek::getImgByID(listaZbieractwa, o->id), o->x, o->y);
  const double now = WorldTime ? WorldTime->liczbaMinut() : 0;
  for (const auto& o : listaChodowlanych) {
    if (!o) continue;
    auto p = TPrzedmiotZbierania::getByID(listaZbieractwa, o->id);
    if (!p) continue;
    const double rem = static_cast<double>(o->czas) - now;
    // Minutes left choose the picture: up to one day (1440), overdue crops included, is stage 0,
    // up to two days stage 1, more stage 2. With czas = 10000 and the clock at 8000, 2000 minutes
    // are left, so stage 1.
    const int stage = rem <= 1440 ? 0 : (rem <= 2880 ? 1 : 2);
    // Holding key 1, 2 or 3 hides the crops of stage 0, 1 or 2 for as long as it is down.
    if (plat::keyDown('1' + stage)) continue;
    plain(2, p->frame[static_cast<std::size_t>(stage)], o->x, o->y);
  }
  for (const auto& b : pilki) {
    if (!b || chwytak.get() == b.get()) continue;
    _dodajZabawke(2, TZabawka::getImgByID(b->id, static_cast<int>(b->f)), static_cast<int>(b->y),
                  static_cast<int>(b->x), static_cast<int>(b->y - b->h), 1, b->skalaPx, b->skalaPy,
                  1);
  }
  for (const auto& o : dekory) {
    if (!o) continue;
    auto rec = std::dynamic_pointer_cast<TDekor>(o->OBJ);
    if (!rec) continue;
    plain(2, rec->img, o->x, o->y);
    happiness += rec->dodSzczescie;
  }
  for (const auto& o : konstrukcje) {
    if (!o) continue;
    auto k = TKonstrukcja::getByID(o->id);
    if (!k) continue;
    if (k->typ == "KORYTO") capacity += 5;
    _dodajObrazek(2, k->img, o->x, o->y, TObrazek::getOpBlendByID(listaKonstrukcji, o->id), 1, 1, 1,
                  1);
  }
  for (const auto& o : plotki)
    if (o) plain(2, TPlotek::getGFXByID(o->id, o->frame), o->x, o->y);
  // Fifteen points make one step of the bonus and the remainder is dropped: 100 gives 6. The top
  // is 15, reached at 225 points; negative sums pass through, so -30 gives -2.
  dodajnikSzczescia = static_cast<int>(std::clamp(happiness / 15, static_cast<long long>(INT_MIN), 15LL));
  pojemnosc = static_cast<int>(
      std::clamp(capacity, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
  return 0;
}

// ---------------------------------------------------------------- the frame

int TFarma::kucWParku() {
  // The added 1 keeps place number 0 apart from the answer 0, which means no pony was found. The
  // first match in list order decides.
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->obcy == 0) return k->numerMiejsca + 1;
  return 0;
}

int TFarma::znajdzPokrycia() {
  if (!warstwaGotowa(2)) return 0;
  // The box marked is 60 by 60 pixels, centred on the pony's screen point.
  for (const auto& k : listaKucykow)
    if (k) zBuffer->markOverlapping(2, k->screenx - 30, k->screeny - 30, 60, 60);
  return 0;
}

// Walks layer 2 in its sorted order and switches between 3D ponies and 2D pictures, so a tree
// queued after a pony is painted over it. rysuj has to fill and sort the layer first.
int TFarma::rysujKuceIDrzewa() {
  if (!warstwaGotowa(2)) return 0;
  const bool gl = plat::graphicsOpen();
  auto grass = TObrazek::getImgByID(listaTraw, 1);
  neutral2D();
  bool afterPony = false;
  for (const TZBufferItem& it : *zBuffer->layers[2]) {
    if (it.obj) {
      const auto& k = it.obj;
      // While a pony is selected, any pony whose point falls in the bottom right corner (x 673 to
      // 799, y over 480) is left out, not just the selected one.
      const bool inCorner = kucyk && k->screenx > 672 && k->screenx < 800 && k->screeny > 480;
      if (k->lokalizacja == "FARMA" && k->akcja != "powrotNaFarme" && !inCorner) {
        // The model is made on the first frame that needs it. If there is still no mesh, the
        // shadow and the flies are drawn without a body.
        if (!k->mesh && kucykManager) kucykManager->init3d(k, 0.3f);
        plat::drawImage(woda1, 900, 700, 0);
        // The shadow goes down before the mesh so that the body covers it.
        rysujCien(k, it.x, it.y);
        k->updateWorldPosition();
        if (gl && k->mesh) {
          k->uaktualnijAnimacje();
          // The meshes need the 3D states, and the flies after them are 2D again, so the two
          // switches must enclose the loop. Tail, mane or glasses may be missing.
          EnableStates();
          for (const auto& e : {k->mesh, k->ogon, k->grzywa, k->okulary})
            if (e) e->Update();
          Use2D();
        }
        TMucha::drawAll(k->listaMuch);
      }
      plat::setBlend(plat::kBlendSolid);
      plat::setBlend(plat::kBlendAlpha);
      neutral2D();
      afterPony = true;
      continue;
    }
    if (it.img) rysujObrazWarstwy(it, grass, afterPony);
  }
  // This layer is walked by hand instead of going through drawLayer, so it is emptied here;
  // otherwise the next frame would add to this frame's items.
  zBuffer->layers[2]->clear();
  return 0;
}

// Draws from back to front, so the order of the calls below decides what covers what: ground,
// ponies and trees, weather and effects, night shade, panels, pointer, fade. Moving a call changes
// what it hides.
int TFarma::rysuj(int flag) {
  const bool gl = plat::graphicsOpen();
  if (gl && camera) TGlobal::RenderCamAndLite(*camera, 0, 0);
  if (gl) Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  // Has to come before the sorting and drawing below, which work on the layers it fills.
  rysujFarme(1.0f);
  // Only layers 1 and 2 are sorted; the others are flat or lie on top and need no order by depth.
  if (warstwaGotowa(1)) zBuffer->sortLayer(1);
  if (warstwaGotowa(2)) zBuffer->sortLayer(2);
  // Layer numbers are not the drawing order: grass, ground patches, pavements, then ball shadows
  // and flowers. Layer 4, the floors, follows the pond shimmer, so a floor laid over a pond hides
  // it.
  for (int layer : {0, 5, 3, 1}) drawLayerIfReady(layer);
  cyklWody();
  drawLayerIfReady(4);
  if (cel) cel->draw("FARMA");
  rysujKuceIDrzewa();
  drawLayerIfReady(6);
  wiadomosciPoletek();
  if (Deszcz) Deszcz->draw();
  TChmura::drawAll(listaChmur, ox, oy, osx, osy);
  if (konstrukt && konstrukt->dziala()) konstrukt->draw();
  if (stawiacz && stawiacz->dziala()) stawiacz->draw();
  TLecacyTekst::drawAll();
  TSerduszko::drawAll();
  // Drops and grains take their step as part of the drawing, so a second call of rysuj in the same
  // frame would move them twice.
  TWoda::updateAll();
  TWoda::drawAll();
  TNawoz::updateAll();
  TNawoz::drawAll();
  if (mouse && mouse->obiektPod) {
    if (mouse->nrWskaznika == 15) drawPasekWody();
    if (mouse->nrWskaznika == 17) drawPasekNawozu();
  }
  if (nawozenie() == 1) drawNawoz();
  TZzz::drawAll();
  TRakieta::drawAll("FARMA");
  TFireWork::drawAll();
  TDym::drawAll();
  // The shade is laid after the scene but before the panels, which therefore stay bright at night.
  // The lamps are drawn on top of it, and only while there is shade, since their own alpha is
  // derived from it.
  if (alphaCalunu > 0) {
    plat::setColor(0, 0, 0);
    plat::setScale(1, 1);
    plat::setAlpha(alphaCalunu);
    plat::drawRect(0, 0, kScreenW, kScreenH);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    rysujSwiatlo();
  }
  if (siatka == 1) rysujSiatke();
  if (maingui) maingui->Rysuj(flag);
  if (gornegui) gornegui->rysuj("FARMA");
  rysujEmotyRozmowy();
  for (const auto& k : listaKucykow)
    if (k && k->aktywnaZachcianka && k->lokalizacja == "FARMA")
      k->aktywnaZachcianka->RysujIkone(flag);
  if (konstrukt && konstrukt->usuwanie != 0) konstrukt->drawTekst();
  Tkupowanie::drawAll();
  TSpark::UpdateAll();
  TZebrany::updateAll();
  TZebrany::drawAll();
  TStrzalka::drawAll();
  wyswietlKucykiPozaFarma();
  if (kucyk) wyswietlDodatkoweIkony(kucyk, alfaRamki);
  if (mouse && (mouse->nrWskaznika == 15 || mouse->nrWskaznika == 17)) {
    // In whatever font the bars and icons above left selected.
    plat::setColor(0, 0, 0);
    plat::setAlpha(0.5f);
    plat::drawRect(500, 30, 300, 20);
    plat::setColor(255, 255, 255);
    plat::setAlpha(0.85f);
    plat::drawText("Click Right Mouse Button or SPACE to turn off this action", 510, 32);
    plat::setAlpha(1);
  }
  if (mouse) mouse->Draw();
  // Comes after the pointer, so a full fade blacks that out as well.
  if (fade > 0) {
    plat::setColor(0, 0, 0);
    plat::setAlpha(fade);
    plat::drawRect(0, 0, kScreenW, kScreenH);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
  }
  if (gl) EnableStates();
  return 0;
}

// ---------------------------------------------------------------- pony overlays

int TFarma::rysujCien(const std::shared_ptr<TKucyk>& pony, int x, int y) {
  if (!pony) return 0;
  plat::setRotation(-pony->yr);
  // Rotation and alpha are left changed on return; rysujKuceIDrzewa restores them with neutral2D
  // once the pony is done.
  plat::setAlpha(0.5f);
  float scale = 0, k = 1;
  ponyRing(*pony, scale, k);
  // An adult takes the scale already in force, so the caller must have it at 1.
  if (scale > 0) plat::setScale(scale, scale);
  pony->makeScreenCoords();
  plat::drawImage(TKucykManager::cien, static_cast<float>(x), y + 15 * k, 0);
  if (pony == kucyk) {
    plat::setRotation(0);
    plat::setAlpha(alfaRamki);
    if (scale > 0) plat::setScale(scale, scale);
    // The ring follows the pony's own screen point, while the shadow uses the x and y it was
    // queued with.
    plat::drawImage(TKucykManager::kolko, static_cast<float>(pony->screenx), pony->screeny + 15 * k,
                    0);
  }
  return 0;
}

int TFarma::rysujEmotyRozmowy() {
  plat::setColor(255, 255, 255);
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "FARMA" && k->emotRozmowy) k->emotRozmowy->RysujIkone(0);
  return 0;
}

int TFarma::wyswietlKucykiPozaFarma() {
  int i = 0;
  for (const auto& k : listaKucykow) {
    if (!k || k->obcy != 0) continue;
    // A pony still on its way home counts as away even though its place is already the farm.
    // rysujKuceIDrzewa skips the same ponies, so each shows as a marker or as a body, not both.
    if (k->lokalizacja == "FARMA" && k->akcja != "powrotNaFarme") continue;
    // Markers stand 80 pixels apart: the third has x0 = 170 and reacts to the pointer from 171 to
    // 224.
    const int x0 = 10 + 80 * i;
    const bool over = mouse && mouse->x > x0 && mouse->x < x0 + 55 && mouse->y > 35 &&
                      mouse->y < 90 && mouse->nrWskaznika == 0;
    if (over) {
      k->popUp(x0 + 23, 105);
      // This colour stays in force for rysujZnacznikKucyka, which draws the circle and the sign
      // with it, so the marker under the pointer turns yellow.
      plat::setColor(255, 255, 0);
      if (mouse->leftPressed && k->lokalizacja == "PARK") {
        // A click while drawing starts the change of scene. The park is told which pony to select,
        // the fade gets its target and a first small step, and celPoFade names where it leads.
        // Clearing leftPressed uses the click up, so code that runs later does not take it again.
        globalMusicStop();
        if (park) park->kucyk = k;
        plat::moveMouse(400, 300);
        mouse->leftPressed = 0;
        dFade = 1;
        fade += 0.02f;
        celPoFade = 1;
      }
    } else {
      k->removePopUp(x0 + 23, 105);
      plat::setColor(255, 255, 255);
    }
    plat::setBlend(plat::kBlendAlpha);
    rysujZnacznikKucyka(*k, x0, 82);
    // Counts drawn markers, not list places, so ponies at home leave no gaps.
    ++i;
  }
  return 0;
}

void rysujZnacznikKucyka(const TKucyk& k, int x0, int nameY) {
  plat::setScale(0.5f, 0.5f);
  plat::setAlpha(1);
  if (wyscigi) plat::drawImage(wyscigi->kolo, static_cast<float>(x0), 35, 0);
  if (statystyki) {
    if (k.plec == "K") plat::drawImage(statystyki->plec[1], static_cast<float>(x0 + 15), 50, 0);
    if (k.plec == "M") plat::drawImage(statystyki->plec[0], static_cast<float>(x0 + 15), 50, 0);
  }
  plat::setScale(1, 1);
  plat::setImageFont(font);
  // Measured after the font is chosen, because the width depends on it. Half of it centres the
  // name on x0 + 30: a 40 pixel name with x0 = 10 starts at 20. The dark copy goes first, two
  // pixels to the right, as a shadow.
  const int h = plat::textWidth(k.imie) / 2;
  plat::setColor(0, 0, 0);
  plat::setAlpha(0.7f);
  plat::drawText(k.imie, static_cast<float>(x0 + 32 - h), 82);
  plat::setAlpha(1);
  plat::setColor(255, 0, 255);
  plat::drawText(k.imie, static_cast<float>(x0 + 30 - h), static_cast<float>(nameY));
}

// ---------------------------------------------------------------- ponds, lamps, fertiliser

bool warstwaGotowa(int layer) {
  // The tests run in this order so that each protects the next: the queue exists, the number is in
  // range, the layer itself is there. Code here asks this before it touches a layer.
  return zBuffer && layer >= 0 && layer < zBuffer->ileWarstw && zBuffer->layers[layer];
}

// The blend mode is not part of this reset; callers that need it set it themselves.
void neutral2D() {
  plat::setAlpha(1);
  plat::setRotation(0);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
}

void rysujObrazWarstwy(const TZBufferItem& it, const std::shared_ptr<plat::Image>& flush,
                       bool& po3d) {
  // The first picture after a pony is preceded by one draw at alpha 0. po3d is then cleared, so a
  // run of pictures pays for it once, until the next pony sets it again.
  if (po3d && flush) {
    plat::setAlpha(0);
    plat::drawImage(flush, 0, 0, 0);
    plat::setAlpha(1);
  }
  po3d = false;
  // Only items with simple 0 bring their own alpha, scale and colour. They must be undone
  // afterwards, because a simple item sets nothing and would inherit them.
  if (it.simple == 0) it.applyState();
  plat::drawImage(it.img, static_cast<float>(it.x), static_cast<float>(it.y),
                  it.frame == -1 ? 0 : it.frame);
  if (it.simple == 0) neutral2D();
}

// Unlike rysujCien, shadow and ring share the pony's current screen point, and the scale is put
// back to 1. Rotation and alpha are not, so the caller resets those.
void rysujCienIRamke(const TKucyk& k, bool wybrany, float alfaRamki) {
  plat::setRotation(-k.yr);
  plat::setAlpha(0.5f);
  float scale = 1, f = 1;
  if (k.bardzoMlody()) {
    scale = 0.4f;
    f = 0.7f;
  } else if (k.mlody()) {
    scale = 0.7f;
    f = 0.98f;
  }
  if (scale != 1) plat::setScale(scale, scale);
  const float x = static_cast<float>(k.screenx), y = k.screeny + 15 * f;
  plat::drawImage(TKucykManager::cien, x, y, 0);
  if (wybrany) {
    plat::setRotation(0);
    plat::setAlpha(alfaRamki);
    plat::drawImage(TKucykManager::kolko, x, y, 0);
  }
  if (scale != 1) plat::setScale(1, 1);
}

// The same walk as rysujKuceIDrzewa, with the drawing of a pony left to the caller's function. The
// layer must be sorted beforehand and is empty afterwards, so one call serves one frame.
void przejdzWarstweKucykow(const std::function<void(const std::shared_ptr<TKucyk>&)>& kucyk) {
  if (!warstwaGotowa(2)) return;
  // Without grass 1 there is nothing to flush with.
  const auto flush = TObrazek::getImgByID(listaTraw, 1);
  bool after3d = false;
  neutral2D();
  for (const TZBufferItem& it : *zBuffer->layers[2]) {
    if (it.obj) {
      kucyk(it.obj);
      // The 2D layer skips a mode it holds as current, so the pair reaches the graphics
      // state after the 3D pass changed it.
      plat::setBlend(plat::kBlendSolid);
      plat::setBlend(plat::kBlendAlpha);
      neutral2D();
      after3d = true;
      continue;
    }
    if (it.img) rysujObrazWarstwy(it, flush, after3d);
  }
  zBuffer->layers[2]->clear();
}

void rysujZaslone(float fade) {
  // Written as a negation so that a fade that is not a number draws nothing either.
  if (!(fade > 0)) return;
  plat::setAlpha(fade);
  plat::setColor(0, 0, 0);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
}

// The pond object itself holds the state: czas is the strength and frame the direction, 1 rising
// and 0 falling. At either end the value is cut to the limit and the direction turns. With max 60,
// a step of 3 from 59 gives 62, cut to 60, and the picture is drawn at alpha 0.6. The random step
// keeps ponds from pulsing in time.
void falujStaw(TObiekt& pond, float max, const std::shared_ptr<plat::Image>& img, float x,
               float y) {
  const float d = static_cast<float>(plat::randInt(1, 3)) * delta;
  if (pond.frame != 0) {
    pond.czas += d;
    if (pond.czas > max) {
      pond.czas = max;
      pond.frame = 0;
    }
  } else {
    pond.czas -= d;
    if (pond.czas < 0) {
      pond.czas = 0;
      pond.frame = 1;
    }
  }
  plat::setAlpha(pond.czas / 100);
  plat::drawImage(img, x, y, 0);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
}

int TFarma::cyklWody() {
  const long long vx = farmDrawOrigin(ox, osx), vy = farmDrawOrigin(oy, osy);
  for (const auto& o : plamy) {
    if (!o) continue;
    std::shared_ptr<plat::Image> img;
    if (o->id == 13)
      img = woda1;
    else if (o->id == 19)
      img = woda2;
    else if (o->id == 18)
      img = woda3;
    else
      continue;
    // The picture is drawn 64 pixels, half a tile, up and left of the patch's position.
    falujStaw(*o, 60, img, static_cast<float>(o->x - vx - 64), static_cast<float>(o->y - vy - 64));
  }
  return 0;
}

int TFarma::rysujSwiatlo() {
  plat::setBlend(plat::kBlendAlpha);
  const long long vx = farmDrawOrigin(ox, osx), vy = farmDrawOrigin(oy, osy);
  for (const auto& o : dekory) {
    if (!o) continue;
    auto rec = TDekor::getByID(o->id);
    if (!rec || rec->akcja != "lampa") continue;
    // Here frame is the direction of the flicker and fl its depth, swinging between 0 and 0.05. It
    // is taken off the shade, so at a full shade of 0.35 a lamp wavers between alpha 0.30 and
    // 0.35.
    if (o->frame == 1) {
      o->fl += 0.002f * delta;
      if (o->fl > 0.05f) {
        o->fl = 0.05f;
        o->frame = 0;
      }
    } else {
      o->fl -= 0.002f * delta;
      if (o->fl < 0) {
        o->fl = 0;
        o->frame = 1;
      }
    }
    plat::setAlpha(alphaCalunu - o->fl);
    plat::setScale(2, 2);
    // cy is subtracted where cx is added: it counts upward from the object's point.
    plat::drawImage(swiatlo, static_cast<float>(o->x - vx + rec->cx),
                    static_cast<float>(o->y - vy - rec->cy), 0);
    plat::setScale(1, 1);
  }
  return 0;
}

int TFarma::drawNawoz() {
  plat::setScale(0.4f, 0.4f);
  plat::setAlpha(1);
  auto store = uzywanyNawoz();
  if (store && mouse) {
    const float cx = static_cast<float>(store->x - farmDrawOrigin(ox, osx) + 35);
    const float cy = static_cast<float>(store->y - farmDrawOrigin(oy, osy) + 40);
    const int icons = stockArcIcons(store->nawoz);
    for (int i = 0; i < icons; ++i) {
      const float a = stockArcAngle(i);
      // Icons lie on a circle of 50 pixels around the store. Screen y grows downward, so the first
      // one, at 210 degrees, is about 43 pixels left of the centre and 25 above it.
      plat::drawImage(mouse->nawoz, cx + 50 * static_cast<float>(plat::cosDeg(a)),
                      cy + 50 * static_cast<float>(plat::sinDeg(a)), 0);
    }
  }
  plat::setScale(1, 1);
  return 0;
}

int stockArcIcons(float nawoz) {
  // An empty or negative stock has no icon, nor does one that is not a number. A stock of 5 gives
  // one icon and 35 gives four.
  if (!(nawoz / 10 > 0)) return 0;
  const long long icons = static_cast<long long>(plat::trunc32(nawoz / 10)) + 1;
  if (icons / kArcRound <= kArcRounds) return static_cast<int>(icons);
  // Whole rounds are dropped and the rest kept, so the last icons drawn are the same as without
  // the cut: 100000 icons leave 280 over, giving 91800 + 280 = 92080.
  return kArcRounds * kArcRound + static_cast<int>(icons % kArcRound);
}

float stockArcAngle(int i) {
  // Icon 361 gets the angle of icon 1, 223 degrees. The remainder also keeps the number small, so
  // the float holds it exactly.
  return 210.0f + 13.0f * static_cast<float>(i % kArcRound);
}

// ---------------------------------------------------------------- crop-field overlays

namespace {

// A level bar beside the field: a yellow frame and a fill one pixel high per level point.
void levelBar(const TFarma& farm, const TObiekt& field, float level,
              std::shared_ptr<plat::Image>& fill, const char* file) {
  const int bx = field.x - (128 * farm.ox + farm.osx) + 10;
  const int by = field.y - (128 * farm.oy + farm.osy) - 20;
  const float X = static_cast<float>(bx), Y = static_cast<float>(by);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 0);
  plat::drawLine(X, Y, X + 15, Y);
  plat::drawLine(X + 15, Y, X + 15, Y + 101);
  plat::drawLine(X + 15, Y + 101, X, Y + 101);
  plat::drawLine(X, Y + 101, X, Y);
  plat::setColor(255, 255, 255);
  // The fill is stretched to L pixels and hung so that its foot stays on the frame's bottom line:
  // at level 40 it runs from Y + 61 to Y + 101. The frame fits levels from 0 to 100.
  const float L = 100 * (level / 100);
  plat::setScale(1, L);
  // Loaded on first use into the farm's own field, which fill refers to, so later frames reuse it.
  // If there is no picture, the frame is still drawn.
  if (!fill) fill = plat::loadImage(file, plat::kMipmapped);
  if (fill) plat::drawImage(fill, X + 1, (Y + 101) - L, 0);
  plat::setScale(1, 1);
}

}  // namespace

int TFarma::drawPasekWody() {
  if (mouse && mouse->obiektPod)
    levelBar(*this, *mouse->obiektPod, mouse->obiektPod->woda, podlewanieMain,
             "gfx/gui/podlewanie/olewanie.png");
  return 0;
}

int TFarma::drawPasekNawozu() {
  if (mouse && mouse->obiektPod)
    levelBar(*this, *mouse->obiektPod, mouse->obiektPod->nawoz, nawozenieMain,
             "gfx/gui/podlewanie/nawoz.png");
  return 0;
}

int TFarma::wiadomosciPoletek() {
  const long long vx = farmDrawOrigin(ox, osx), vy = farmDrawOrigin(oy, osy);
  std::size_t i = 0;
  for (const auto& f : poletkaSuche) {
    if (!f) continue;
    // Ten swings serve all dry fields, given out in list order. The eleventh field shares the
    // first one's swing, which then moves on twice a frame.
    nurtKropli[i] += 0.1f * adNK[i] * delta;
    if (adNK[i] < 0 && nurtKropli[i] < -3) {
      nurtKropli[i] = -3;
      adNK[i] = 1;
    } else if (adNK[i] > 0 && nurtKropli[i] > 3) {
      nurtKropli[i] = 3;
      adNK[i] = -1;
    }
    plat::setRotation(nurtKropli[i]);
    // The size follows the angle, from half at -3 degrees to one and a half at 3, so the drop
    // seems to swing nearer and away.
    const float s = 1 + nurtKropli[i] / 6;
    plat::setScale(s, s);
    plat::drawImage(kropla, static_cast<float>(f->x - vx + 65), static_cast<float>(f->y - vy - 30),
                    0);
    i = (i + 1) % nurtKropli.size();
  }
  plat::setRotation(0);
  plat::setScale(1, 1);
  return 0;
}

// ---------------------------------------------------------------- occupancy grid

int TFarma::rysujSiatke() {
  const long long vx = farmDrawOrigin(ox, osx), vy = farmDrawOrigin(oy, osy);
  // A cell size of 0 or less would break the division below, so it falls back to 15, which gives
  // 200 cells over 3000 pixels.
  const int cell = rz > 0 ? rz : 15;
  const int n = 3000 / cell;
  plat::setColor(255, 255, 0);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  auto cross = [cell](float px, float py) {
    plat::drawLine(px, py, px + cell, py + cell);
    plat::drawLine(px, py + cell, px + cell, py);
  };
  const int cols = std::min(n, static_cast<int>(VA.size()));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < cols; ++x) {
      if (y >= static_cast<int>(VA[x].size())) continue;
      const int c = VA[x][y];
      if (c == 0) continue;
      const float px = static_cast<float>(x * cell - vx), py = static_cast<float>(y * cell - vy);
      // Blocked cells are red, 1 is green and other positive codes are blue by their own value.
      // Codes tested further down are crossed again in their own colour; a negative code with no
      // test stays unmarked.
      if (c == -1 || c > 0) {
        if (c == -1)
          plat::setColor(255, 0, 0);
        else if (c == 1)
          plat::setColor(0, 255, 0);
        else
          plat::setColor(0, 0, c);
        cross(px, py);
        plat::setColor(255, 255, 0);
      }
      // Drawn in whatever colour is current, which is why the other branches return to yellow.
      if (c == -3) cross(px, py);
      auto mark = [&](int r, int g, int b) {
        plat::setColor(r, g, b);
        cross(px, py);
        plat::setColor(255, 255, 0);
      };
      if (c == -11) mark(0, 0, 255);
      if (c == -8 || c == 8) mark(255, 0, 255);
      if (c == -9 || c == 9) mark(255, 100, 255);
      if (c == 156) mark(0, 255, 0);
      if (c == -151) {
        plat::setColor(0, 0, 0);
        plat::drawRect(px, py, static_cast<float>(cell), static_cast<float>(cell));
        mark(255, 255, 255);
      }
    }
  }
  // One line more than there are cells, so the last column and row are closed.
  for (int k = 0; k <= n; ++k) {
    const float at = static_cast<float>(k * cell);
    plat::drawLine(static_cast<float>(-vx), at - vy, static_cast<float>(3000 - vx), at - vy);
    plat::drawLine(at - vx, static_cast<float>(-vy), at - vx, static_cast<float>(3000 - vy));
  }
  plat::setColor(255, 255, 0);
  plat::drawRect(static_cast<float>(xjak - vx), static_cast<float>(yjak - vy), 4, 4);
  for (const auto& o : specjale) {
    if (!o) continue;
    auto s = TSpecjalny::getById(o->id);
    if (!s) continue;
    plat::setColor(255, 0, 255);
    plat::drawLine(static_cast<float>(o->x - vx), static_cast<float>(o->y - vy),
                   static_cast<float>(o->x - vx + s->szerokosc),
                   static_cast<float>(o->y - vy + s->wysokosc));
    plat::drawRect(static_cast<float>(o->x + s->cx - vx), static_cast<float>(o->y + s->cy - vy), 5,
                   5);
  }
  plat::setColor(0, 255, 255);
  if (kucyk)
    plat::drawLine(static_cast<float>(kucyk->screenx), static_cast<float>(kucyk->screeny),
                   kucyk->cdx - static_cast<float>(vx), kucyk->cdy - static_cast<float>(vy));
  plat::setColor(255, 255, 255);
  for (const auto& o : konstrukcje) {
    if (!o) continue;
    plat::setColor(255, 0, 0);
    plat::drawRect(static_cast<float>(o->x - vx), static_cast<float>(o->y - vy), 3, 3);
  }
  return 0;
}
