/*
 * Runs one visit to the pony wardrobe as a modal loop: the player tries looks on a 3D preview and
 * pays on leaving. TGarderoba holds the look being tried (the aktywne and aktywna fields) next to
 * the pending charges (the zakupy fields), and clicks read in updateGUI change both. The farm's
 * pony and the cash stay untouched until the loop ends, when UaktualnijKucyka copies the look over
 * and takes the sum. setup must have built the menus and price tables before garderobianka starts
 * a visit. The last part lays tattoo, socks and scarf over the body colour and turns the result
 * into one texture, shared through the look cache.
 */
#include "ponies/garderoba.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine3d/procedural.h"
#include "engine3d/texture.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/gfx/utils.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/look_cache.h"
#include "ponies/manager_3d.h"
#include "ponies/pony_places.h"
#include "ponies/styling.h"
#include "shell/main_gui.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

std::shared_ptr<TGarderoba> garderoba;
int clickedButton = 0;
int holdedButton = 0;

namespace {

std::shared_ptr<TDim> garderobaAt(int x, int y) {
  return CreateDim(float(x), float(y), 0, 0, 0, 1, 1, 0);
}

// Passes over a missing menu or an unknown id, so callers can sweep whole id ranges without
// checking each button.
void garderobaShow(TMenu* m, int id, int on) {
  if (!m) return;
  if (auto b = m->GetItem(id)) b->SetState(on, on);
}

// Here byl carries the price as a number, while txt is the label drawn for it; affords and priced
// count with byl and never parse the text.
std::shared_ptr<TWpis> wpis(const std::string& txt, int byl) {
  auto w = std::make_shared<TWpis>();
  w->txt = txt;
  w->byl = byl;
  return w;
}

int garderobaCash() { return KasaGracza ? KasaGracza->cash : 0; }

// The four diagonal neighbours of a pixel: text drawn in black at each of them and then in white
// at the middle gets a one-pixel outline.
const int kOutline[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// Red means the cash is below this one price; a price equal to the cash stays white. Pending
// charges are not counted here, so affords may still refuse an item whose label is white.
void priced(const std::string& text, int x, int y, int price) {
  if (garderobaCash() < price)
    styling::drawOutlined(text, x, y, 255, 0, 0);
  else
    styling::drawOutlined(text, x, y, 255, 255, 255);
}

// The pony as it was before the visit, read-only: the source for resets and cancelling. Null
// without a farm or a pony, which callers have to check.
const TKucyk* pony() { return farma && farma->kucyk ? farma->kucyk.get() : nullptr; }

}  // namespace

// Each bound belongs to the step above it: a total of 59 gives {10, 15}, a total of 60 already
// gives {20, 25}. Nothing spent gives nothing.
WardrobeGain wardrobeGain(int total) {
  if (total <= 0) return {0, 0};
  if (total < 60) return {10, 15};
  if (total < 100) return {20, 25};
  if (total < 150) return {30, 35};
  if (total < 200) return {30, 45};
  if (total < 250) return {35, 55};
  if (total < 300) return {40, 65};
  if (total < 340) return {45, 75};
  return {50, 85};
}

// Blocks until the visit is over. The order matters: the look is copied from the pony first, the
// preview objects must exist before setup3d moves the body and pokaz shows them, and zwolnij3d
// gives the farm its light back. The farm's ponies are hidden for the whole visit.
int garderobianka(const std::string& kind) {
  if (!garderoba) return 0;
  if (kucykManager) kucykManager->ukryjWszystkie();
  garderoba->Przygotuj();
  garderoba->pobierzObiekty3d();
  garderoba->setup3d();
  garderoba->pokaz(kind);
  garderoba->zwolnij3d();
  if (kucykManager) kucykManager->pokazWszystkie();
  return 0;
}

int TGarderoba::setup() {
  registerPonyPlaces();
  // Here, not where a load that ran out of memory first lets its looks go.
  makeLookCache();
  buttex = std::make_shared<TMenu>();
  menu = std::make_shared<TMenu>();
  buttex->AddItem(
      CreateAnimButton(1, "gfx/budowanie/but-ok-s.png", {0, 1}, garderobaAt(465, 265), 1));
  // Manes and tails share one row of colour icons; each value is an index into kolory, which
  // stworzGUI looks up.
  for (std::size_t k = 0; k < styling::kHairIcon.size(); ++k)
    koloryWlosow[k] = koloryOgona[k] = styling::kHairIcon[k];
  for (std::size_t k = 0; k < styling::kBodyIcon.size(); ++k) koloryBody[k] = styling::kBodyIcon[k];
  for (int i = 0; i < 8; ++i)
    textr[std::size_t(i)] = "gfx/3d/tatoo" + std::to_string(i + 1) + ".png";
  pliki = styling::colourIcons();
  // The position in these lists is the style number, not the number in the file name: style 0
  // shows f03 and og02. The price lists below use the same order, so a change here must be made
  // there too.
  static const char* const hairs[5] = {"f03", "f04", "f02", "f01", "f05"};
  static const char* const tails[5] = {"og02", "og03", "og05", "og04", "og01"};
  for (int i = 0; i < 5; ++i) {
    menuWlosy[std::size_t(i)] = std::string("gfx/strojenie/guziki/lewe/") + hairs[i] + ".png";
    menuOgony[std::size_t(i)] = std::string("gfx/strojenie/guziki/lewe/") + tails[i] + ".png";
  }
  const int hairPrices[5] = {100, 60, 120, 200, 50};
  const int tailPrices[5] = {80, 180, 120, 40, 90};
  const int glassPrices[3] = {20, 30, 40};
  const auto label = [](int p) { return std::to_string(p) + " $"; };
  for (int i = 0; i < 5; ++i) {
    cenyWlosow[std::size_t(i)] = wpis(label(hairPrices[i]), hairPrices[i]);
    cenyOgonow[std::size_t(i)] = wpis(label(tailPrices[i]), tailPrices[i]);
  }
  for (int i = 0; i < 3; ++i)
    cenyOkularow[std::size_t(i)] = wpis(label(glassPrices[i]), glassPrices[i]);
  // The fourth entry has no pair of glasses behind it: rysujSalon draws four labels, and this one
  // is empty and free.
  cenyOkularow[3] = wpis("", 0);
  cenaKoloruWlosow = 40;
  cenaKoloruOgona = 30;
  cenaKoloruBody = 100;
  cenaTatuaza = 80;
  // Item 0 stands for wearing none, so it costs nothing and has no label. Items 1 to 8 cost ten
  // times their number, from 10 to 80.
  cenaChusty[0] = wpis("", 0);
  cenaSkarpet[0] = wpis("", 0);
  for (int i = 1; i <= 8; ++i) {
    cenaChusty[std::size_t(i)] = wpis(label(10 * i), 10 * i);
    cenaSkarpet[std::size_t(i)] = wpis(label(10 * i), 10 * i);
  }
  aktywnyOgon = 4;
  aktywneWlosy = 2;
  // Must come before stworzGUI, which builds buttons from the arrows and colour icons loaded here.
  // The icon indices and the mane and tail picture names above have to be filled in by then as
  // well.
  wczytajGrafike();
  wczytajSfx();
  stworzGUI();
  stworzDrugieGui();
  animacja = 0;
  wylosujAnimacje();
  return 0;
}

int TGarderoba::wczytajGrafike() {
  styling::Pictures p = styling::loadPictures();
  tlo = p.background;
  strzalki = p.arrows;
  kolory = p.icons;
  return 0;
}

int TGarderoba::wczytajSfx() { return 0; }

int TGarderoba::wylosujAnimacje() {
  animacja = 1;
  return 0;
}

// Builds the main menu and gives out its ids. 1, 2, 80 and 81 are fixed, the tabs take 3 to 8, and
// the rest are counted up from 9 in groups whose first id is kept in a gui field. updateGUI and
// resetGUI find the buttons through those fields, so the order inside a group is part of the
// contract.
int TGarderoba::stworzGUI() {
  guiMain = guiKolorWlosow = guiKolorOgona = guiWlosy = guiOgon = 0;
  TMenu& m = *menu;
  m.AddItem(CreateAnimButton(80, "gfx/gui/but-ok-s.png", {0, 1}, garderobaAt(480, 520), 1));
  m.AddItem(CreateAnimButton(81, "gfx/gui/cancel-s.png", {0, 1}, garderobaAt(280, 520), 1));
  m.AddItem(CreateAnimButton(1, "gfx/strojenie/strzalek_01.png", {0, 1}, garderobaAt(350, 530), 0));
  m.AddItem(CreateAnimButton(2, "gfx/strojenie/strzalek_02.png", {0, 1}, garderobaAt(420, 530), 0));
  guiMain = 2;
  static const int tabs[6] = {1, 8, 3, 4, 5, 7};
  // The id follows the position and the picture follows tabs: i = 4 gives id 7 with picture 5, the
  // tail tab that updateGUI tests for. The hair tab is id 3 with picture 1.
  for (int i = 0; i < 6; ++i)
    m.AddItem(CreateSimpleButton(3 + i,
                                 "gfx/strojenie/guziki/lewe/" + std::to_string(tabs[i]) + ".png",
                                 garderobaAt(26, 10 + 92 * i), 1, 1, 0));
  karnacja = plat::loadImage("gfx/strojenie/guziki/lewe/3.png");
  wlosyImg = plat::loadImage("gfx/strojenie/guziki/lewe/1.png");
  ogonImg = plat::loadImage("gfx/strojenie/guziki/lewe/5.png");
  okularyImg = plat::loadImage("gfx/strojenie/guziki/lewe/8.png");
  tatuazImg = plat::loadImage("gfx/strojenie/guziki/lewe/4.png");
  int n = 9;
  // Both helpers advance n, so the order of the calls below decides the ids. An arrow pair uses up
  // two of them.
  const auto simple = [&](const GuiObject& image, int x, int y) {
    m.AddItem(CreateSimpleButton(n++, image, garderobaAt(x, y), 1, 1, 0));
  };
  const auto arrows = [&](int y) {
    m.AddItem(CreateAnimButton(n++, strzalki[0], {0, 1}, garderobaAt(7, y), 1));
    m.AddItem(CreateAnimButton(n++, strzalki[1], {0, 1}, garderobaAt(109, y), 1));
  };
  guiWlosy = n;
  arrows(44);
  guiKolorWlosow = n;
  for (int k = 0; k < 8; ++k)
    simple(kolory[std::size_t(koloryWlosow[std::size_t(k)])], 730, 100 + 56 * k);
  // This is the distance from the group's first id to its last, not a count. The mane group takes
  // ids 9 to 18, so guiWlosy is 9 and this is 9: two arrows, then colours from guiWlosy + 2 to
  // guiWlosy + 9.
  guiWlosyIlosc = n - guiWlosy - 1;
  guiOgon = n;
  arrows(412);
  guiKolorOgona = n;
  // These sit at the same places as the mane colours, so just one of the two columns may be shown
  // at a time; wylaczPraweGuziki sees to that.
  for (int k = 0; k < 8; ++k)
    simple(kolory[std::size_t(koloryOgona[std::size_t(k)])], 730, 100 + 56 * k);
  guiOgonIlosc = n - guiOgon - 1;
  guiKarnacja = n;
  for (int k = 0; k < 9; ++k)
    simple(kolory[std::size_t(koloryBody[std::size_t(k)])], 30, 90 + 56 * k);
  guiKarnacjaIlosc = n - guiKarnacja - 1;
  guiTatoo = n;
  // Button k selects tattoo k, and 0 takes the tattoo off.
  for (int k = 0; k < 9; ++k)
    simple(std::string(k == 0 ? "gfx/strojenie/guziki/prawe/okul1.png"
                              : "gfx/strojenie/guziki/prawe/tatuic" + std::to_string(k) + ".png"),
           720, 100 + 52 * k);
  guiTatooIlosc = n - guiTatoo - 1;
  guiOkulary = n;
  for (int k = 0; k < 4; ++k)
    simple(std::string("gfx/strojenie/guziki/prawe/okul" + std::to_string(k + 1) + ".png"), 720,
           115 + 92 * k);
  guiOkularyIlosc = n - guiOkulary - 1;
  guiStroje = n;
  // Two zigzag columns, scarves above socks: x swaps between 25 and 75 while y grows by 30.
  // Scarves run from y = 5 to 245; the extra 30 after k = 8 starts the socks at y = 305, back in
  // the left column.
  int x = 25, y = 5;
  bool flag = false;
  for (int k = 0; k < 18; ++k) {
    std::string img = "gfx/strojenie/guziki/prawe/okul1.png";
    // k = 0 and k = 9 keep the first picture: they are the buttons that take the scarf or the
    // socks off. k = 10 to 17 are socks 1 to 8.
    if (k >= 1 && k <= 8)
      img = "gfx/strojenie/guziki/prawe/chusty/chust0" + std::to_string(k) + ".png";
    if (k >= 10) img = "gfx/strojenie/guziki/prawe/s" + std::to_string(k - 9) + ".png";
    simple(img, x, y);
    x += flag ? -50 : 50;
    y += 30;
    flag = !flag;
    if (k == 8) {
      y += 30;
      x = 25;
      flag = false;
    }
  }
  guiStrojeIlosc = n - guiStroje - 1;
  // The counted ids end at 68, clear of the fixed 80 and 81. Twelve more buttons would run into
  // OK.
  guiLast = n - 1;
  return 0;
}

// A second menu with ids of its own: 1 to 5 are manes, 11 to 15 tails, 1000 and 2000 the two
// resets. Ids 1 to 5 are also used in the main menu, so the states of the two menus must be read
// apart.
int TGarderoba::stworzDrugieGui() {
  butt = std::make_shared<TMenu>();
  // Even styles stand on the left and odd ones on the right. Styles 1 and 2 both land on y = 160
  // and styles 3 and 4 on y = 220; style 0 is alone on y = 100, and the mane reset fills the place
  // beside it.
  for (int k = 0; k < 5; ++k)
    butt->AddItem(CreateSimpleButton(
        k + 1, menuWlosy[std::size_t(k)],
        k % 2 == 0 ? garderobaAt(50, 100 + 30 * k) : garderobaAt(110, 130 + 30 * k), 1, 1, 0));
  butt->AddItem(CreateSimpleButton(1000, "gfx/strojenie/guziki/prawe/okul1.png",
                                   garderobaAt(110, 100), 1, 1, 0));
  butt->AddItem(CreateSimpleButton(2000, "gfx/strojenie/guziki/prawe/okul1.png",
                                   garderobaAt(110, 385), 1, 1, 0));
  for (int k = 0; k < 5; ++k)
    butt->AddItem(CreateSimpleButton(
        k + 11, menuOgony[std::size_t(k)],
        k % 2 == 0 ? garderobaAt(50, 385 + 30 * k) : garderobaAt(110, 420 + 30 * k), 1, 1, 0));
  return 0;
}

// Switches the whole main menu off and then turns on what the current place offers, so miejsce
// must be set first. Cancel (81) is left off here and pokaz turns it on; the two reset buttons are
// handled in rysuj. Colour columns stay hidden until a tab or a style is picked.
int TGarderoba::resetGUI() {
  for (const auto& b : menu->items)
    if (b) b->SetState(0, 0);
  for (int id : {80, 1, 2}) garderobaShow(menu.get(), id, 1);
  for (int k = 0; k < 5; ++k) {
    garderobaShow(butt.get(), k + 1, 0);
    garderobaShow(butt.get(), k + 11, 0);
  }
  if (miejsce == "FRYZJER") {
    garderobaShow(menu.get(), 7, 1);
    garderobaShow(menu.get(), 3, 1);
    // The hairdresser shows just these two tabs, so they are moved from their places in the tab
    // column to stand above the mane and tail styles.
    if (auto b = menu->GetItem(3)) {
      b->dim->y = 20;
      b->dim->x = 65;
    }
    if (auto b = menu->GetItem(7)) {
      b->dim->y = 295;
      b->dim->x = 65;
    }
    for (int k = 0; k < 5; ++k) {
      garderobaShow(butt.get(), k + 1, 1);
      garderobaShow(butt.get(), k + 11, 1);
    }
  }
  if (miejsce == "KOSMETYCZKA") {
    for (int id = guiKarnacja; id <= guiKarnacja + 8; ++id) garderobaShow(menu.get(), id, 1);
    for (int id = guiTatoo; id <= guiTatoo + 8; ++id) garderobaShow(menu.get(), id, 1);
  }
  if (miejsce == "SALON") {
    for (int id = guiOkulary; id <= guiOkulary + guiOkularyIlosc; ++id)
      garderobaShow(menu.get(), id, 1);
    for (int id = guiStroje; id <= guiStroje + guiStrojeIlosc; ++id)
      garderobaShow(menu.get(), id, 1);
  }
  return 0;
}

// Hides the colours of manes and tails but not the arrows, which are the first two ids of each
// group.
int TGarderoba::wylaczPraweGuziki() {
  for (int id = guiWlosy + 2; id <= guiWlosy + guiWlosyIlosc; ++id)
    garderobaShow(menu.get(), id, 0);
  for (int id = guiOgon + 2; id <= guiOgon + guiOgonIlosc; ++id) garderobaShow(menu.get(), id, 0);
  return 0;
}

// Turns one frame's input into changes of the tried look. A pick in the style menu replaces the
// main menu's click with the matching tab's id, so choosing a mane also opens the mane colours and
// choosing a tail the tail colours.
int TGarderoba::updateGUI() {
  clickedButton = menu->State();
  if (auto b = menu->GetItem(1); b && b->isHolded()) holdedButton = 1;
  if (auto b = menu->GetItem(2); b && b->isHolded()) holdedButton = 2;
  // Turns the preview by 3 for each frame the arrow is held. holdedButton is cleared at the end of
  // the call, so the turning stops on release.
  if (holdedButton == 1) obrot += 3.0f;
  if (holdedButton == 2) obrot -= 3.0f;
  if (clickedButton != 0) std::printf("%d - %d\n", clickedButton, guiTatoo);
  const int styl = butt->State();
  const TKucyk* p = pony();
  if (styl >= 1 && styl <= 5) {
    zmienWlosy(styl - 1, 1);
    clickedButton = 3;
  } else if (styl >= 11 && styl <= 15) {
    zmienOgon(styl - 11, 1);
    clickedButton = 7;
  } else if (styl == 1000 && p) {
    // Puts back the pony's own mane and colour without charge, then drops both pending charges;
    // with charge 0 the two calls leave those amounts as they were.
    zmienWlosy(p->aktywneWlosy, 0);
    zmienTextureWlosow(p->aktywnaTexturaWlosow, 0);
    zakupyWlosy = zakupyKolorWlosow = 0;
  } else if (styl == 2000 && p) {
    zmienOgon(p->aktywnyOgon, 0);
    zmienTextureOgona(p->aktywnaTexturaOgona, 0);
    zakupyOgon = zakupyKolorOgona = 0;
  }
  const int id = clickedButton;
  if (id == 80) {
    wyjdz = 1;
  } else if (id == 81) {
    // Leaving always goes through UaktualnijKucyka, cancelled or not. Cancelling works by making
    // the tried look equal to the pony's own and the charges zero, so that step then changes
    // nothing and costs nothing.
    anulujWszystko();
    wyjdz = 1;
  } else if (id == 3 || id == 7) {
    // Gives 1 for manes and 5 for tails, the two values rysujFryzjera tests to choose the heading
    // and the colour price.
    aktywnaOpcja = id - 2;
    wylaczPraweGuziki();
    const int first = id == 3 ? guiWlosy : guiOgon, span = id == 3 ? guiWlosyIlosc : guiOgonIlosc;
    for (int i = first + 2; i <= first + span; ++i) garderobaShow(menu.get(), i, 1);
  } else if (id >= guiWlosy + 2 && id <= guiWlosy + 9) {
    zmienTextureWlosow(id - guiWlosy - 2, 1);
  } else if (id >= guiOgon + 2 && id <= guiOgon + 9) {
    zmienTextureOgona(id - guiOgon - 2, 1);
  } else if (id >= guiKarnacja && id <= guiKarnacja + 8) {
    zmienTexture(kucyk, id - guiKarnacja, 1);
  } else if (id >= guiTatoo && id <= guiTatoo + 8) {
    zrobTatuaz(kucyk, id - guiTatoo, aktywnaTexturaBody, 1);
  } else if (id == guiOkulary) {
    // The first glasses button takes them off; the next three give pairs 0 to 2.
    zmienOkulary(-1);
  } else if (id >= guiOkulary + 1 && id <= guiOkulary + 3) {
    zmienOkulary(id - guiOkulary - 1);
  } else if (id >= guiStroje && id <= guiStroje + 8) {
    zmienStroj(kucyk, id - guiStroje, aktywnaTexturaBody, 1, 1);
  } else if (id >= guiStroje + 9 && id <= guiStroje + 17) {
    // Socks follow the nine scarf buttons, so guiStroje + 12 is socks 3. The fourth argument tells
    // the two apart: 1 for a scarf, 0 for socks.
    zmienStroj(kucyk, id - guiStroje - 9, aktywnaTexturaBody, 0, 1);
  }
  if (clickedButton != 0) modal::clickSound();
  clickedButton = 0;
  holdedButton = 0;
  return 0;
}

// Restores just what the current place can change. Without a pony there is nothing to restore from
// and the charges stay.
int TGarderoba::anulujWszystko() {
  const TKucyk* p = pony();
  if (!p) return 0;
  if (miejsce == "FRYZJER") {
    zmienWlosy(p->aktywneWlosy, 0);
    zmienTextureWlosow(p->aktywnaTexturaWlosow, 0);
    zakupyWlosy = zakupyKolorWlosow = 0;
    zmienOgon(p->aktywnyOgon, 0);
    zmienTextureOgona(p->aktywnaTexturaOgona, 0);
    zakupyOgon = zakupyKolorOgona = 0;
  } else if (miejsce == "KOSMETYCZKA" || miejsce == "SALON") {
    aktywnaTexturaBody = p->aktywnaTexturaBody;
    aktywnyTatuaz = p->aktywnyTatuaz;
    aktywneSkarpety = p->aktywneSkarpety;
    aktywnaChusta = p->aktywnaChusta;
    // The pony counts glasses from 1 with 0 for none; the wardrobe counts from 0 with -1 for none.
    // Every copy between them shifts by one: here 2 becomes 1, and UaktualnijKucyka adds it back.
    aktywneOkulary = p->aktywneOkulary - 1;
    zakupyBody = zakupyTatuaz = zakupyOkularow = zakupyChusty = zakupySkarpet = 0;
  }
  return 0;
}

// Adds up the charges of the current place. An unknown place costs nothing.
int TGarderoba::sumaKosztow() {
  if (miejsce == "FRYZJER") return zakupyWlosy + zakupyOgon + zakupyKolorWlosow + zakupyKolorOgona;
  if (miejsce == "KOSMETYCZKA") return zakupyTatuaz + zakupyBody;
  if (miejsce == "SALON") return zakupyOkularow + zakupySkarpet + zakupyChusty;
  return 0;
}

// The new price replaces the pending one of the same kind rather than adding to it. With 150 in
// cash, a mane at 100 and a colour at 40 pending, a mane at 120 needs 140 - 100 + 120 = 160 and is
// refused; one at 60 needs 100 and passes. A sum equal to the cash passes. A refusal also shows
// the message, so call this for a real choice and not just to ask.
bool TGarderoba::affords(int pending, int price) {
  if (garderobaCash() < sumaKosztow() - pending + price) {
    zaMaloKasy();
    return false;
  }
  return true;
}

int TGarderoba::zaMaloKasy() {
  auto info = std::make_shared<TInfo>();
  info->start(nullptr, Teksty ? GetTSCStringKey(Teksty, "teksty::strojenie", "brakKasy", 0) : "",
              "GARDEROBA");
  plat::moveMouse(400, 300);
  if (mouse) mouse->fetchState();
  return 0;
}

// ---- the preview ----

int TGarderoba::pobierzObiekty3d() {
  const styling::Preview p = styling::copyPreview();
  kucyk = p.body;
  ogony = p.tails;
  wlosy = p.manes;
  okulary = p.glasses;
  if (kucyk) ShowEntity(kucyk);
  return 0;
}

// The farm's light is taken away so that it does not fall on the preview. zwolnij3d must follow,
// as it puts a new one in place.
int TGarderoba::setup3d() {
  anim_time = 10;
  if (farma && farma->lite) {
    FreeEntity(farma->lite);
    farma->lite = nullptr;
  }
  camera = CreateCamera();
  CameraViewport(camera, 0, 0, 800, 600);
  lite1 = CreateLight(2);
  TranslateEntity(lite1, 300, 300, -750);
  LightRange(lite1, 1000);
  TranslateEntity(camera, 0, styling::kCameraY, styling::kCameraZ);
  RotateEntity(camera, 10, 0, 0);
  if (kucyk) TranslateEntity(kucyk, 0, -50, 0);
  return 0;
}

int TGarderoba::zwolnij3d() {
  if (kucyk) FreeEntity(kucyk);
  if (camera) FreeEntity(camera);
  if (lite1) FreeEntity(lite1);
  kucyk = nullptr;
  camera = nullptr;
  lite1 = nullptr;
  ogony = {};
  wlosy = {};
  okulary = {};
  // A new farm light, not the old one: its place and range are set here again because setup3d
  // freed the light that had them.
  if (farma) {
    farma->lite = CreateLight(2);
    TranslateEntity(farma->lite, -1495, 1825, -2200);
    LightRange(farma->lite, 3000);
  }
  return 0;
}

// Mane, tail and glasses are passed as indices each frame, so a change of aktywneOkulary shows
// without any further call.
int TGarderoba::updateWorld() {
  styling::posePreview({kucyk, ogony, wlosy, okulary}, aktywnyOgon, aktywneWlosy, aktywneOkulary,
                       obrot);
  return 0;
}

int TGarderoba::zmienTextureElementu(const std::shared_ptr<TEntity>& entity,
                                     const std::string& file, int layer) {
  // A picture that cannot be found gives no texture, and the layer is left without one.
  auto tex = LoadTexture(file, 1);
  // Layer 0 keeps the blend the texture came with; layers above it are set to blend 3.
  if (tex && layer > 0) tex->TextureBlend(3);
  if (entity) EntityTexture(entity, tex, 0, layer);
  return 0;
}

// Tries mane style 0 to 4; other numbers are ignored. With charge set the price must be affordable
// and becomes the pending one, while charge 0 leaves the money alone, as resets need. The result
// is 0 even when the choice was refused.
int TGarderoba::zmienWlosy(int style, int charge) {
  if (style < 0 || style > 4) return 0;
  if (charge && !affords(zakupyWlosy, cenyWlosow[std::size_t(style)]->byl)) return 0;
  if (charge) zakupyWlosy = cenyWlosow[std::size_t(style)]->byl;
  // The old mane has to be hidden before the index moves on, or it would stay visible together
  // with the new one. The index must move before the colour is set, because zmienTextureWlosow
  // paints whichever mane aktywneWlosy names.
  if (auto& w = wlosy[std::size_t(aktywneWlosy)]) HideEntity(w);
  aktywneWlosy = style;
  zmienTextureWlosow(aktywnaTexturaWlosow, 0);
  if (auto& w = wlosy[std::size_t(style)]) ShowEntity(w);
  return 0;
}

// Works as zmienWlosy does, for tails: hide the old one, move the index, colour the new one, show
// it.
int TGarderoba::zmienOgon(int style, int charge) {
  if (style < 0 || style > 4) return 0;
  if (charge && !affords(zakupyOgon, cenyOgonow[std::size_t(style)]->byl)) return 0;
  if (charge) zakupyOgon = cenyOgonow[std::size_t(style)]->byl;
  if (auto& o = ogony[std::size_t(aktywnyOgon)]) HideEntity(o);
  aktywnyOgon = style;
  zmienTextureOgona(aktywnaTexturaOgona, 0);
  if (auto& o = ogony[std::size_t(style)]) ShowEntity(o);
  return 0;
}

int TGarderoba::zmienTextureWlosow(int colour, int charge) {
  if (charge) {
    if (!affords(zakupyKolorWlosow, cenaKoloruWlosow)) return 0;
    const TKucyk* p = pony();
    // Going back to the colour the pony already wears takes the charge off again; another colour
    // costs one fixed price however often it is changed.
    zakupyKolorWlosow = p && colour == p->aktywnaTexturaWlosow ? 0 : cenaKoloruWlosow;
  }
  aktywnaTexturaWlosow = colour;
  // A colour outside the table is still remembered, but the mane keeps the texture it has.
  if (c3d && colour >= 0 && std::size_t(colour) < c3d->wlosyTexFile.size())
    zmienTextureElementu(wlosy[std::size_t(aktywneWlosy)], c3d->wlosyTexFile[std::size_t(colour)],
                         0);
  return 0;
}

int TGarderoba::zmienTextureOgona(int colour, int charge) {
  if (charge) {
    if (!affords(zakupyKolorOgona, cenaKoloruOgona)) return 0;
    const TKucyk* p = pony();
    zakupyKolorOgona = p && colour == p->aktywnaTexturaOgona ? 0 : cenaKoloruOgona;
  }
  aktywnaTexturaOgona = colour;
  if (c3d && colour >= 0 && std::size_t(colour) < c3d->ogonTexFile.size())
    zmienTextureElementu(ogony[std::size_t(aktywnyOgon)], c3d->ogonTexFile[std::size_t(colour)], 0);
  return 0;
}

// The entity argument is not used: uaktualnijTekstury paints the member kucyk. The colour must be
// stored before that call, which reads it from the field.
int TGarderoba::zmienTexture(const std::shared_ptr<TEntity>&, int colour, int charge) {
  if (charge) {
    if (!affords(zakupyBody, cenaKoloruBody)) return 0;
    zakupyBody = cenaKoloruBody;
  }
  aktywnaTexturaBody = colour;
  uaktualnijTekstury();
  return 0;
}

// Handles scarves and socks alike: the flag picks which pending charge, price table and choice are
// used. With socks 3 (30) pending, a change to socks 5 counts 50, not 80, and item 0 brings the
// charge back to 0. A number outside 0 to 8 leaves the choice as it was.
int TGarderoba::zmienStroj(const std::shared_ptr<TEntity>&, int item, int, int scarf, int charge) {
  if (item >= 0 && item <= 8) {
    int& pending = scarf ? zakupyChusty : zakupySkarpet;
    const int price = (scarf ? cenaChusty : cenaSkarpet)[std::size_t(item)]->byl;
    if (!charge || affords(pending, price)) {
      if (charge) pending = price;
      (scarf ? aktywnaChusta : aktywneSkarpety) = item;
    }
  }
  uaktualnijTekstury();
  return 0;
}

// A negative number takes the glasses off and drops their charge without asking for money. There
// is no free way to put a pair on here; pokaz and anulujWszystko set aktywneOkulary directly.
int TGarderoba::zmienOkulary(int glasses) {
  if (glasses < 0) {
    zakupyOkularow = 0;
    aktywneOkulary = -1;
    return 0;
  }
  if (glasses > 2 || !affords(zakupyOkularow, cenyOkularow[std::size_t(glasses)]->byl)) return 0;
  zakupyOkularow = cenyOkularow[std::size_t(glasses)]->byl;
  aktywneOkulary = glasses;
  return 0;
}

// ---- the visit ----

int TGarderoba::Przygotuj() {
  const TKucyk* p = pony();
  if (!p) return 0;
  aktywnaTexturaWlosow = p->aktywnaTexturaWlosow;
  aktywnaTexturaOgona = p->aktywnaTexturaOgona;
  aktywnaTexturaBody = p->aktywnaTexturaBody;
  aktywneWlosy = p->aktywneWlosy;
  aktywnyOgon = p->aktywnyOgon;
  aktywnaChusta = p->aktywnaChusta;
  aktywneSkarpety = p->aktywneSkarpety;
  return 0;
}

// Runs the visit from the first frame to the pony's departure. The look is loaded from the pony,
// the loop runs until the closing window is confirmed, and then the look is applied and the trip
// home arranged. Both last steps read sumaKosztow, so the charges must stay in place until they
// are done; the next visit clears them.
int TGarderoba::pokaz(const std::string& kind) {
  const TKucyk* p = pony();
  isWindow = 0;
  zakupyWlosy = zakupyOgon = zakupyKolorWlosow = zakupyKolorOgona = zakupyBody = zakupyTatuaz =
      zakupyChusty = zakupySkarpet = zakupyOkularow = 0;
  miejsce = kind;
  tekstura = nullptr;
  if (globalSnd) globalSnd->pause(0);
  if (noMusic == 0) {
    if (farma) {
      if (farma->muzyka) farma->muzyka->stop();
      farma->muzykaGra = 0;
    }
    playMusic();
  }
  wyjdz = 0;
  resetGUI();
  if (p) {
    // Called for their effect on the preview: they colour and show the pony's own mane and tail.
    // Charge 0 keeps the cost at zero.
    zmienWlosy(p->aktywneWlosy, 0);
    zmienOgon(p->aktywnyOgon, 0);
    if (p->aktywnyTatuaz > 0) zrobTatuaz(kucyk, p->aktywnyTatuaz, aktywnaTexturaBody, 0);
    aktywnaTexturaBody = p->aktywnaTexturaBody;
    aktywnyTatuaz = p->aktywnyTatuaz;
    aktywneSkarpety = p->aktywneSkarpety;
    aktywnaChusta = p->aktywnaChusta;
    aktywneOkulary = p->aktywneOkulary - 1;
  }
  uaktualnijTekstury();
  garderobaShow(menu.get(), 81, 1);
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    // Once OK or cancel has set wyjdz, the choices are frozen while the frames go on, and rysuj
    // lays the closing window over them.
    if (wyjdz == 0) updateGUI();
    updateWorld();
    rysuj();
    Use2D();
    if (mouse) mouse->Draw();
    EnableStates();
    plat::flip(-1);
    const int ok = buttex->State();
    // The window's button counts only after wyjdz is set, so a click at that spot during the visit
    // does not end it.
    if (wyjdz != 0 && ok == 1) break;
    globalMusicUpdate();
  }
  if (noMusic == 0) {
    stopMusic();
    if (farma) farma->playMusic();
  }
  if (globalSnd) globalSnd->resume(0);
  UaktualnijKucyka();
  opuszczenieGarderoby();
  return 0;
}

// Applies the tried look to the pony and then takes the whole sum at once. Without a pony nothing
// is applied and nothing is paid.
int TGarderoba::UaktualnijKucyka() {
  if (!farma || !farma->kucyk) return 0;
  TKucyk& k = *farma->kucyk;
  k.zmienModele(aktywnyOgon, aktywneWlosy, aktywneOkulary + 1);
  k.zmienTextureOgona(aktywnaTexturaOgona);
  k.zmienTextureWlosow(aktywnaTexturaWlosow);
  k.aktywnaTexturaBody = aktywnaTexturaBody;
  k.aktywnyTatuaz = aktywnyTatuaz;
  k.aktywneSkarpety = aktywneSkarpety;
  k.aktywnaChusta = aktywnaChusta;
  k.updateTextury();
  // A free or cancelled visit takes no money and leaves the date of the last haircut as it was.
  if (const int total = sumaKosztow(); total != 0) {
    if (KasaGracza) KasaGracza->dodajKase(-total);
    UaktualnijDane();
  }
  if (maingui) maingui->updateAvatar();
  return 0;
}

// Just the hairdresser leaves a date, and pokaz gets here only through a visit that cost
// something.
int TGarderoba::UaktualnijDane() {
  if (miejsce == "FRYZJER" && farma && farma->kucyk && WorldTime) {
    farma->kucyk->dataStrzyzenia.day = WorldTime->day;
    farma->kucyk->dataStrzyzenia.month = WorldTime->month;
    farma->kucyk->dataStrzyzenia.year = WorldTime->year;
  }
  return 0;
}

// Sends the pony home: it is away for 120 minutes after a visit without purchases and 90 after a
// paid one. A total of 140, for example, means a return at now + 90 with 30 comfort and 35 beauty.
int TGarderoba::opuszczenieGarderoby() {
  if (!farma || !farma->kucyk) return 0;
  TKucyk& k = *farma->kucyk;
  const int now = WorldTime ? WorldTime->liczbaMinut() : 0;
  const int total = sumaKosztow();
  k.akcja2 = "powrotNaFarme";
  k.czasPowrotu = now + 120;
  k.lokalizacja = "powrotNaFarme";
  if (total > 0) k.czasPowrotu = now + 90;
  const WardrobeGain g = wardrobeGain(total);
  k.addCecha(float(g.comfort), 5);
  k.addCecha(float(g.beauty), 3);
  return 0;
}

int TGarderoba::playMusic() {
  music = playMusicStream("sfx/ponys-song3.ogg", 1, 1.0f);
  muzykaLokalizacja = "GARDEROBA";
  muzykaGra = 1;
  return 0;
}

int TGarderoba::stopMusic() {
  if (music) {
    music->stop();
    music->free();
  }
  muzykaGra = 0;
  return 0;
}

int TGarderoba::updateMusic() {
  if (muzykaGra == 0)
    playMusic();
  else
    globalMusicUpdate2();
  return 0;
}

// ---- drawing ----

int TGarderoba::rysuj() {
  // The background picture is drawn over what the camera rendered, so the preview has to be
  // rendered after it, with the 3D state on again, and the buttons and texts after that.
  if (camera) TGlobal::RenderCamAndLite(*camera, 1, 0);
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::drawImage(tlo, 0, 0);
  EnableStates();
  styling::renderPreview({kucyk, ogony, wlosy, okulary}, aktywnyOgon, aktywneWlosy, aktywneOkulary);
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  if (miejsce == "KOSMETYCZKA") plat::drawImage(karnacja, 10, 5);
  const int fryzjer = miejsce == "FRYZJER" ? 1 : 0;
  // resetGUI does not touch the two reset buttons; their state is set here in each frame, before
  // butt is drawn.
  garderobaShow(butt.get(), 1000, fryzjer);
  garderobaShow(butt.get(), 2000, fryzjer);
  menu->Draw(1);
  butt->Draw(1);
  plat::setImageFont(font);
  plat::setScale(1, 1);
  const std::string t = "Total cost: " + std::to_string(sumaKosztow()) + "$";
  const std::string m = "You have: " + std::to_string(garderobaCash()) + "$";
  // Both outlines first, then both texts.
  plat::setColor(0, 0, 0);
  for (const auto& [line, x] :
       std::initializer_list<std::pair<std::string, int>>{{t, 250}, {m, 450}})
    for (const auto& o : kOutline) plat::drawText(line, float(x + o[0]), float(50 + o[1]));
  plat::setColor(255, 255, 255);
  plat::drawText(t, 250, 50);
  plat::drawText(m, 450, 50);
  if (miejsce == "FRYZJER") rysujFryzjera();
  if (miejsce == "KOSMETYCZKA") rysujKosmetyczke();
  if (miejsce == "SALON") rysujSalon();
  plat::setScale(1, 1);
  plat::setImageFont(fontTytulDuzy);
  // No visit, no title: an empty key is never looked up.
  const std::string title = Teksty && !miejsce.empty()
                                ? GetTSCStringKey(Teksty, "teksty::strojenie", miejsce, 0)
                                : std::string();
  // Half the width is taken off the middle of the 800-wide screen, so the title is centred
  // whatever its length.
  const int x = 400 - plat::textWidth(title) / 2;
  plat::setColor(0, 0, 0);
  for (const auto& o : kOutline) plat::drawText(title, float(x + o[0]), float(10 + o[1]));
  plat::setColor(255, 255, 255);
  plat::drawText(title, float(x), 10);
  // Drawn last so that it lies over the buttons and prices.
  if (wyjdz != 0) drawWindow();
  return 0;
}

int TGarderoba::rysujFryzjera() {
  plat::setImageFont(font);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  styling::drawOutlined("Reset", 120, 140, 255, 255, 255);
  styling::drawOutlined("Reset", 120, 430, 255, 255, 255);
  for (int i = 0; i < 5; ++i) {
    const bool even = i % 2 == 0;
    const auto& h = *cenyWlosow[std::size_t(i)];
    const auto& t = *cenyOgonow[std::size_t(i)];
    // The labels follow the zigzag of stworzDrugieGui: style 1 has its button at (110, 160) and
    // its price at (120, 200). Moving the buttons means moving these numbers too.
    priced(h.txt, even ? 65 : 120, even ? 140 + 30 * i : 170 + 30 * i, h.byl);
    priced(t.txt, even ? 70 : 120, even ? 425 + 30 * i : 455 + 30 * i, t.byl);
    if (aktywnaOpcja == 1) plat::drawImage(wlosyImg, 710, 5);
    if (aktywnaOpcja == 5) plat::drawImage(ogonImg, 710, 5);
  }
  if (aktywnaOpcja == 1)
    styling::drawOutlined(std::to_string(cenaKoloruWlosow) + "$", 740, 60, 255, 255, 255);
  if (aktywnaOpcja == 5)
    styling::drawOutlined(std::to_string(cenaKoloruOgona) + "$", 740, 60, 255, 255, 255);
  return 0;
}

int TGarderoba::rysujKosmetyczke() {
  plat::setImageFont(font);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  plat::drawImage(tatuazImg, 700, 10);
  priced(std::to_string(cenaTatuaza) + "$", 735, 85, cenaTatuaza);
  priced(std::to_string(cenaKoloruBody) + "$", 42, 73, cenaKoloruBody);
  return 0;
}

int TGarderoba::rysujSalon() {
  plat::drawImage(okularyImg, 700, 10);
  // Price i belongs to button i + 1, since the first button takes the glasses off: the pair for 20
  // has its button at y = 207 and its label at y = 240.
  for (int i = 0; i < 4; ++i)
    priced(cenyOkularow[std::size_t(i)]->txt, 745, 240 + 92 * i, cenyOkularow[std::size_t(i)]->byl);
  plat::setColor(255, 255, 255);
  for (int i = 0; i < 9; ++i) {
    const int x = i % 2 == 0 ? 43 : 93;
    // Each label sits 18 to the right of its button's corner and 35 below it. The socks use the
    // same offsets, from y = 340 for buttons that start at 305.
    priced(cenaChusty[std::size_t(i)]->txt, x, 40 + 30 * i, cenaChusty[std::size_t(i)]->byl);
  }
  for (int i = 0; i < 9; ++i) {
    const int x = i % 2 == 0 ? 43 : 93;
    priced(cenaSkarpet[std::size_t(i)]->txt, x, 340 + 30 * i, cenaSkarpet[std::size_t(i)]->byl);
  }
  return 0;
}

int TGarderoba::drawWindow() {
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  plat::setAlpha(1);
  rysujPanel(220, 210, 290, 100, 0, 0, 1);
  plat::setImageFont(font);
  const std::string name = farma && farma->kucyk ? farma->kucyk->imie : std::string();
  wyswietlTekst(
      name + (Teksty ? GetTSCStringKey(Teksty, "teksty::strojenie", "infoPowrot", 0) : ""), 220,
      200, 310, 0);
  buttex->Draw(1);
  return 0;
}

// ---- the body texture ----

namespace {

// Lays `overlay` over `base`, both from their top-left corners: where the overlay's alpha a
// is not 0, each colour becomes overlay x a/255 + base x (1 - a/255), truncated.
void blendOver(plat::Pixmap& base, const plat::Pixmap& overlay) {
  // Weights by alpha, each rounded to a float as the blend has always used them.
  static const auto weights = [] {
    std::array<double, 256> w{};
    for (int a = 0; a < 256; ++a) w[std::size_t(a)] = double(float(a) / 255.0f);
    return w;
  }();
  // Only the area both pictures share is blended, so a larger overlay is cut off and a smaller one
  // leaves the rest of the base alone.
  const int w = std::min(base.width(), overlay.width());
  const int h = std::min(base.height(), overlay.height());
  const int bb = base.bytesPerPixel(), ob = overlay.bytesPerPixel();
  // An overlay without an alpha channel counts as fully opaque and replaces the base where it
  // lies.
  const bool overlayAlpha = overlay.format() == plat::PixFormat::RGBA8888;
  for (int y = 0; y < h; ++y) {
    std::uint8_t* b = base.pixels() + std::size_t(y) * std::size_t(base.pitch());
    const std::uint8_t* o = overlay.pixels() + std::size_t(y) * std::size_t(overlay.pitch());
    for (int x = 0; x < w; ++x, b += bb, o += ob) {
      const int alpha = overlayAlpha ? o[3] : 255;
      if (alpha == 0) continue;
      const double a = weights[std::size_t(alpha)];
      // With overlay 200, base 100 and alpha 128 the weight is about 0.502, the sum about 150.2
      // and the stored value 150. Three colour bytes are written; a fourth byte in the base, its
      // own alpha, stays as it was.
      for (int c = 0; c < 3; ++c) b[c] = std::uint8_t(double(o[c]) * a + double(b[c]) * (1.0 - a));
    }
    // Blending a large picture takes a while, so the music is updated after each row instead of
    // once at the end.
    globalMusicUpdate();
  }
  // Rows of the base below the overlay still pass the hook, as the per-row walk did.
  for (int y = h; y < base.height(); ++y) globalMusicUpdate();
}

// The pictures of a look: body colour, tattoo, socks and scarf ("" for none).
std::array<std::string, 4> bodyLayers(int body, int tattoo, int socks, int scarf) {
  // A number outside its table gives an empty name, which composeLayers skips for an overlay.
  const auto entry = [](const auto& table, int i) -> std::string {
    return i >= 0 && std::size_t(i) < table.size() ? table[std::size_t(i)] : std::string();
  };
  // Tattoos count from 1 in a table that starts at 0, so tattoo 3 reads entry 2, while socks 3 and
  // scarf 3 read entry 3. The callers check c3d first, as it is used here without a test.
  return {entry(c3d->bodyTexFile, body), tattoo > 0 ? entry(c3d->tatooTexFile, tattoo - 1) : "",
          socks > 0 ? entry(c3d->socksTexFile, socks) : "",
          scarf > 0 ? entry(c3d->chustyTexFile, scarf) : ""};
}

// The body picture with its overlays laid on; `stamps` receives what the picture cache
// knew of each file it used. Null without the body picture.
std::shared_ptr<plat::Pixmap> composeLayers(const std::array<std::string, 4>& layers,
                                            std::array<plat::FileStamp, 4>& stamps) {
  // The game's pictures are decoded once; the base is a copy of its own to lay over.
  const auto picture = plat::loadPixmapKept(layers[0], &stamps[0]);
  // The body is the one picture that cannot be left out: without it there is no result, whereas a
  // missing overlay is reported and skipped.
  if (!picture) {
    std::printf("Pony body image missing: %s\n", layers[0].c_str());
    return nullptr;
  }
  auto base = picture->converted(picture->format());
  // The order decides what covers what: the tattoo goes on first, socks over it, the scarf last.
  for (std::size_t i = 1; i < layers.size(); ++i) {
    const std::string& file = layers[i];
    if (file.empty()) continue;
    if (auto overlay = plat::loadPixmapKept(file, &stamps[i]))
      blendOver(*base, *overlay);
    else
      std::printf("Pony overlay missing, left out: %s\n", file.c_str());
  }
  return base;
}

// The composed file is used at once and worth nothing after a crash: stored without
// compression (writing at level 5 took most of a pony's load) and written over in place.
constexpr int kComposedLevel = 0;

}  // namespace

// Changes base itself and returns the same picture, so a caller that still needs the plain base
// must pass a copy. Without an overlay the base comes back unchanged.
std::shared_ptr<plat::Pixmap> TGarderoba::polaczObrazki(
    const std::shared_ptr<plat::Pixmap>& base, const std::shared_ptr<plat::Pixmap>& overlay) {
  if (!base || !overlay) return base;
  blendOver(*base, *overlay);
  return base;
}

// One fixed name for every composed look: each new composition overwrites the file, which is why
// the texture list must forget earlier entries for it.
std::string composedBodyFile() { return myDocsFolder + "/data/newbody.png"; }

// Gives just the pixels: no file is written and neither texture cache is touched. Null without the
// shared 3D data or the body picture.
std::shared_ptr<plat::Pixmap> composeBodyPixmap(int body, int tattoo, int socks, int scarf) {
  if (!c3d) return nullptr;
  std::array<plat::FileStamp, 4> stamps;
  return composeLayers(bodyLayers(body, tattoo, socks, scarf), stamps);
}

// Composes the look, writes it to the shared file and returns a texture for it, reusing an upload
// the look cache still has for the same key. The picture is composed and written even then,
// because the key needs the file stamps that composing collects and the file must hold the current
// look.
std::shared_ptr<TTexture> composeBodyTexture(int body, int tattoo, int socks, int scarf) {
  if (!c3d) return nullptr;
  LookCache::Key key;
  key.files = bodyLayers(body, tattoo, socks, scarf);
  const auto base = composeLayers(key.files, key.stamps);
  if (!base) return nullptr;
  const std::string out = composedBodyFile();
  if (!haveUserFolder() || !plat::savePixmapPNG(*base, out, kComposedLevel, true)) {
    // A read-only or full folder: the pixels go to the pony as they are.
    std::printf("Pony body texture not written, used from memory: %s\n", out.c_str());
    // This texture is not entered in the look cache, so the next request for the same look
    // composes it and makes a texture again.
    return TTexture::FromPixmap(base, out, 1);
  }
  globalMusicUpdate();
  // Earlier compositions leave the cache but stay on the bodies that wear them; an entry
  // of the file under another spelling of its path too, as a load would find it.
  const std::string outAbs = TTexture::AbsolutePath(out);
  // erase returns the next entry, so the iterator moves on only when nothing was removed. This has
  // to be done before the new or reused texture is listed, or that entry would go as well.
  for (auto it = TTexture::tex_list.begin(); it != TTexture::tex_list.end();) {
    if (*it && ((*it)->file == out || (*it)->cache_path == outAbs))
      it = TTexture::tex_list.erase(it);
    else
      ++it;
    globalMusicUpdate();
  }
  key.out = out;
  // A relative path names a different file from a different directory, so the current directory is
  // part of what identifies a look.
  key.folder = plat::currentDir();
  if (auto worn = lookCache().worn(key, out)) {
    // The file holds this very look: its cache entry is the shared upload.
    TTexture::tex_list.push_back(worn);
    return worn;
  }
  // The pixels just written are the file's: uploaded without decoding it again.
  auto tex = TTexture::LoadDecoded(out, base, 1);
  if (!tex) std::printf("Pony body texture not loaded: %s\n", out.c_str());
  lookCache().remember(key, tex);
  return tex;
}

// Reads the four choice fields, so they must be set before the call. If no texture can be made,
// the preview keeps the one it wears.
int TGarderoba::uaktualnijTekstury() {
  auto tex = composeBodyTexture(aktywnaTexturaBody, aktywnyTatuaz, aktywneSkarpety, aktywnaChusta);
  if (tex && kucyk) EntityTexture(kucyk, tex, 0, 0);
  return 0;
}

// With charge 0 the tattoo is set and the pending cost left alone, as when pokaz loads the pony's
// own. A refused purchase returns before anything changes.
int TGarderoba::zrobTatuaz(const std::shared_ptr<TEntity>&, int tattoo, int, int charge) {
  if (charge != 0) {
    // The same sum as in affords, written out so that taking the tattoo off (0) is never refused
    // for lack of money; the line below then drops its charge.
    if (tattoo != 0 && garderobaCash() < sumaKosztow() - zakupyTatuaz + cenaTatuaza) {
      zaMaloKasy();
      return 0;
    }
    aktywnyTatuaz = tattoo;
    zakupyTatuaz = tattoo > 0 ? cenaTatuaza : 0;
  } else {
    aktywnyTatuaz = tattoo;
  }
  uaktualnijTekstury();
  return 0;
}
