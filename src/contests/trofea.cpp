/*
 * Reads the trophy catalogue from the current language's file, shows a list of won trophies as a
 * room of pictures, and hands out new trophies in an award window. The catalogue is the shared
 * listaTrofeow, searched by id, so it must be loaded before the room or the award window is used.
 * The room turns a list of wins into one object per kind with a count, then runs its own loop
 * until a click. The award window stores the trophy first and only then shows it over the scene it
 * was won in.
 */
#include "contests/trofea.h"

#include <array>

#include "contests/beauty_contest.h"
#include "contests/contest_window.h"
#include "contests/memory_game.h"
#include "contests/wyscigi.h"
#include "economy/katalog.h"
#include "economy/list_length.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "shell/user_folders.h"
#include "world/krzyzowka.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TTrofeum>> listaTrofeow;
std::shared_ptr<TTrofea> trofea;
std::shared_ptr<TDajTrofeum> dajTrofeum;

// ---- the catalogue ----

int TTrofeum::setup() {
  auto file = CreateTSCFile();
  const std::string path = "dane/lang/" + lang + "/trofea.tsc";
  LoadTSCFile(file, path);
  const MissingKeyLines capped(file, path);
  // The old catalogue is dropped whole. Records still held by another list live on through their
  // shared pointers, but getById finds only the newly loaded ones.
  listaTrofeow = {};
  // A trophy missing from the file has id 0 and no picture; the ones after it are kept.
  const int n = listCount(file, path, "trofea", "ilosc");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "trofea::trofeum" + std::to_string(i);
    auto num = [&](const char* key, int index) {
      return plat::trunc32(GetTSCNumberKey(file, g, key, index));
    };
    // The trophy's places and sizes on the screen.
    auto place = [&](const char* key, int index) {
      return withinScreen(num(key, index), path, g, key, index);
    };
    auto t = std::make_shared<TTrofeum>();
    t->id = num("id", 0);
    t->x = place("pozycja", 0);
    t->y = place("pozycja", 1);
    t->w = place("pozycja", 2);
    t->xP = place("panel", 0);
    t->yP = place("panel", 1);
    t->wh = place("panel", 2);
    t->title = GetTSCStringKey(file, g, "tytul", 0);
    t->opis = GetTSCStringKey(file, g, "opis", 0);
    t->gfx = plat::loadImage(GetTSCStringKey(file, g, "gfx", 0));
    t->xt = place("tekst", 0);
    t->yt = place("tekst", 1);
    // The handle goes to the middle, so the trophy's x and y are its picture's centre; the
    // pointing test in TObiektTrofeum::update counts on this.
    if (t->gfx) t->gfx->midHandle();
    listaTrofeow.push_back(t);
  }
  return 0;
}

// The first record with the id wins if the file repeats one; null means the catalogue has no such
// id, and callers must check for it.
std::shared_ptr<TTrofeum> TTrofeum::getById(int id) {
  for (const auto& t : listaTrofeow)
    if (t && t->id == id) return t;
  return nullptr;
}

// The count shows only from two up: a title won three times gets " (3)" after it.
std::string TTrofeum::caption(int count) const {
  return count <= 1 ? title : title + " (" + std::to_string(count) + ")";
}

// The alpha is the info panel's fade: at anything above 0 the picture is dimmed and the panel is
// drawn over it. The caption comes last, so it stays on top of the panel.
int TTrofeum::draw(int count, float alpha) {
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  if (alpha != 0) plat::setColor(200, 200, 200);
  plat::drawImage(gfx, static_cast<float>(x), static_cast<float>(y));
  if (alpha != 0) drawInfo(alpha);
  const std::string c = caption(count);
  // Font and alpha are set again here because drawInfo leaves its own behind, and the width below
  // must be measured in the font the caption is drawn with.
  plat::setImageFont(fontTytul);
  plat::setScale(1, 1);
  const float tx = static_cast<float>(xt - plat::textWidth(c) / 2);
  const float ty = static_cast<float>(yt);
  plat::setAlpha(0.6f);
  plat::setColor(0, 0, 0);
  // Four black copies, one pixel off along each diagonal, make an outline under the yellow text.
  for (const auto& [dx, dy] :
       std::array<std::array<float, 2>, 4>{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}})
    plat::drawText(c, tx + dx, ty + dy);
  plat::setAlpha(0.9f);
  plat::setColor(255, 255, 0);
  plat::drawText(c, tx, ty);
  return 0;
}

int TTrofeum::drawInfo(float alpha) {
  plat::setAlpha(alpha);
  rysujPanel(xP - 70, yP - 30, 180, static_cast<float>(wh), 0, 0, 0);
  plat::setColor(255, 255, 0);
  plat::setImageFont(font);
  drawCentred(title, xP + 25, yP - 35);
  plat::setColor(255, 255, 255);
  plat::setImageFont(smallFont);
  wyswietlTekst(opis, xP - 80, yP - 15, 200, 0);
  return 0;
}

// ---- the room ----

int TObiektTrofeum::update() {
  // Fades the info panel in while the mouse is over the trophy and out otherwise; at a delta of 1
  // a full fade takes about twenty updates. The width comes from the file but the height from the
  // picture. Without a picture h2 is 0, the strict comparisons can't both hold, and the trophy is
  // never pointed at.
  if (!trofeum) return 0;
  const int w2 = trofeum->w / 2;
  const int h2 = trofeum->gfx ? trofeum->gfx->height() / 2 : 0;
  const int mx = mouse ? mouse->x : 0, my = mouse ? mouse->y : 0;
  const bool pointed =
      trofeum->x - w2 < mx && mx < trofeum->x + w2 && trofeum->y - h2 < my && my < trofeum->y + h2;
  if (pointed) {
    alpha += 0.05f * delta;
    if (alpha > 1) alpha = 1;
  } else {
    alpha -= 0.05f * delta;
    if (alpha < 0) alpha = 0;
  }
  return 0;
}

int TTrofea::setup() {
  TTrofeum::setup();
  tlo = plat::loadImage("gfx/trofea/tlo.jpg");
  tytul = contestText("Teksty::trofea", "tytulPanelu");
  return 0;
}

// Collapses repeated wins into one object per kind, ordered by id and not by when they were won:
// ids 3, 1, 3 give id 1 with a count of 1 and id 3 with a count of 2. Null entries and ids outside
// 1 to kKinds are skipped.
std::list<std::shared_ptr<TObiektTrofeum>> TTrofea::przetworz(
    const std::list<std::shared_ptr<TTrofeum>>& list) {
  std::array<int, kKinds> counts{};
  for (const auto& t : list)
    if (t && t->id >= 1 && t->id <= kKinds) ++counts[t->id - 1];
  for (int n : counts) plat::print("LI : " + std::to_string(n));
  std::list<std::shared_ptr<TObiektTrofeum>> out;
  for (int id = 1; id <= kKinds; ++id) {
    if (counts[id - 1] == 0) continue;
    // The record is taken from the current catalogue, not from the list passed in, so the room
    // shows the texts and places loaded last.
    auto record = TTrofeum::getById(id);
    if (!record) continue;
    auto shown = std::make_shared<TObiektTrofeum>();
    shown->trofeum = record;
    shown->ilosc = counts[id - 1];
    out.push_back(shown);
  }
  return out;
}

// Blocks until the left button is pressed. The objects are rebuilt on each call, so the counts are
// those of the list at the moment of entry.
int TTrofea::start(const std::list<std::shared_ptr<TTrofeum>>& list) {
  trofea = przetworz(list);
  wyjdz = 0;
  modal::dropEarlierInput();
  while (wyjdz == 0) {
    modal::beginFrame();
    update();
    if (mouse) mouse->fetchState();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (mouse && mouse->leftPressed) wyjdz = 1;
    // Key 32 rereads the catalogue while the room stays open.
    if (plat::keyHit(32) > 0) odswierz();
  }
  return 0;
}

// Reloading makes new records, so each object in the room is matched to its new one by id; its
// count and fade carry on unchanged.
int TTrofea::odswierz() {
  TTrofeum::setup();
  // A kind whose id the file no longer holds has nothing to draw: it leaves the room.
  for (auto it = trofea.begin(); it != trofea.end();) {
    auto record = (*it)->trofeum ? TTrofeum::getById((*it)->trofeum->id) : nullptr;
    if (!record) {
      // The iterator continues from what erase returns, as the erased one is no longer valid.
      it = trofea.erase(it);
      continue;
    }
    (*it)->trofeum = record;
    ++it;
  }
  return 0;
}

int TTrofea::draw() {
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  plat::drawImage(tlo, 0, 0);
  plat::setAlpha(1);
  for (const auto& t : trofea)
    if (t && t->trofeum) t->trofeum->draw(t->ilosc, t->alpha);
  plat::setImageFont(font);
  const std::string hint = contestText("teksty::trofea", "click");
  const int half = plat::textWidth(hint) / 2;
  plat::setColor(0, 0, 0);
  for (const auto& [x, y] :
       std::array<std::array<int, 2>, 4>{{{399, 529}, {399, 531}, {401, 529}, {401, 531}}})
    plat::drawText(hint, static_cast<float>(x - half), static_cast<float>(y));
  plat::setColor(255, 255, 255);
  plat::drawText(hint, static_cast<float>(400 - half), 530);
  return 0;
}

int TTrofea::update() {
  for (const auto& t : trofea)
    if (t) t->update();
  return 0;
}

// ---- the award window ----

int TDajTrofeum::setup() {
  panelix = stworzPanel(240, 130, 330, 340, 0, 0, 1, 1);
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 530, 425));
  img = plat::loadImage("gfx/gui/panel02.png");
  if (img) img->midHandle();
  tytul = contestText("teksty::trofea", "tytul");
  return 0;
}

// Pushes the catalogue's own record, not a copy. Winning the same trophy again adds another entry,
// and przetworz counts these entries.
int TDajTrofeum::ofiarujTrofeumKucykowi() {
  if (kucyk && obj) kucyk->trofeaKucyka.push_back(obj);
  return 0;
}

int TDajTrofeum::ofiarujTrofeumFarmie() {
  if (farma && obj) farma->trofeaFarmy.push_back(obj);
  return 0;
}

// Each call gives the trophy away once, to the pony or, when that is null, to the farm. The
// members obj and kucyk must be set before the ofiaruj methods, which read them.
int TDajTrofeum::getReady(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) {
  // An id the catalogue lacks stores nothing: no empty entry in anybody's list.
  obj = TTrofeum::getById(id);
  numer = id;
  miejsce = place;
  kucyk = pony;
  txt.clear();
  if (pony) {
    plat::print("KUC DOSTAL TROFEUM");
    ofiarujTrofeumKucykowi();
    txt = pony->imie;
  } else {
    plat::print("FARMA DOSTALA TROFEUM");
    ofiarujTrofeumFarmie();
    // With several ponies the farm's award uses a general wording; otherwise the name of the pony
    // that wylosujKucyka returns is used, if there is one.
    if (listaKucykow.size() > 1) {
      txt = contestText("teksty::trofea", "losowy");
    } else if (auto any = WorldTime ? WorldTime->wylosujKucyka() : nullptr) {
      txt = any->imie;
    }
  }
  txt += contestText("teksty::trofea", "tekst");
  return 0;
}

// The trophy is stored before the window opens, so the way it is closed makes no difference to the
// award. The window's pieces are built on the first call and kept.
int TDajTrofeum::start(int id, const std::string& place, const std::shared_ptr<TKucyk>& pony) {
  getReady(id, place, pony);
  if (!butt) setup();
  // No frame time passes: the scene behind is only drawn.
  modal::dropEarlierInput();
  for (;;) {
    modal::frameStart();
    plat::cls();
    // The button is read before drawing but acted on after the frame has ended, so the last frame
    // is still shown whole.
    const int clicked = butt->State();
    update();
    if (mouse) mouse->fetchState();
    draw();
    butt->Draw(1.0f);
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (clicked != 0) modal::clickSound();
    if (clicked == 1 || plat::keyHit(27) > 0) break;
  }
  return 0;
}

int TDajTrofeum::update() { return 0; }

// The place's name picks the scene behind the window; any other name leaves the cleared screen.
// After the race and the farm, 2D mode and alpha blending are set again, since the window is drawn
// in 2D.
int TDajTrofeum::draw() {
  if (miejsce == "WYSCIG") {
    if (wyscigi) wyscigi->rysuj();
    Use2D();
    plat::setBlend(plat::kBlendAlpha);
    plat::setColor(255, 255, 255);
  } else if (miejsce == "KONKURS") {
    if (konkursPieknosci) konkursPieknosci->draw();
    plat::setColor(255, 255, 255);
  } else if (miejsce == "QUIZ") {
    if (memoryGame) memoryGame->draw();
    plat::setColor(255, 255, 255);
  } else if (miejsce == "KRZYZOWKA") {
    if (krzyzowka) krzyzowka->draw();
  } else if (miejsce == "FARMA") {
    if (farma) farma->rysuj(1);
    Use2D();
    plat::setBlend(plat::kBlendAlpha);
    plat::setColor(255, 255, 255);
    if (gornegui) gornegui->rysuj("");
  }
  plat::setScale(1, 1);
  if (panelix) panelix->draw();
  plat::drawImage(img, 400, 113);
  plat::setImageFont(fontTytul);
  drawCentred(tytul, 400, 104);
  if (obj) drawCentred(obj->title, 400, 455);
  plat::setImageFont(font);
  // The width is measured in the normal font, set just above; a text wider than 340 pixels
  // switches to the small one.
  if (plat::textWidth(txt) > 340) plat::setImageFont(smallFont);
  drawCentred(txt, 400, 150);
  if (obj) {
    // Trophy 1 is drawn at 0.6 of its size. The scale is put back afterwards so that it doesn't
    // carry over to later drawing.
    const float s = numer == 1 ? 0.6f : 1.0f;
    plat::setScale(s, s);
    plat::drawImage(obj->gfx, 400, 300);
    plat::setScale(1, 1);
  }
  return 0;
}
