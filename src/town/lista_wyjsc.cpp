/*
 * Runs the town map. setup builds two button menus from the data files, and start loops until
 * wyjdz is set or no pony is selected. Each frame reads clicks into wybor for places, work and
 * return and into wybr for farms, draws, and only then acts on them. Places go through
 * sprawdzWybor, work through doPracy, and farms through sprawdzFarmy, sprawdzZnajomych and
 * odwiedz, which share wybr and so must finish before the next frame overwrites it. An accepted
 * outing sets wyjdz itself, except places 1, 13 and 14, which wait for the black veil.
 */
#include "town/lista_wyjsc.h"

#include <algorithm>
#include <iostream>

#include "contests/memory_game.h"
#include "contests/powrot.h"
#include "contests/rzucanie.h"
#include "economy/list_length.h"
#include "farm/farma.h"
#include "farm/selected_pony.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "town/apteka.h"
#include "town/info_wyjscia.h"
#include "town/kawiarnia.h"
#include "town/odwiedziny.h"
#include "town/okno.h"
#include "town/restauracja.h"
#include "town/teatr.h"
#include "town/town_places.h"
#include "town/wyjscia.h"
#include "town/zaproszenie.h"
#include "world/kariera.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TButton>> listaFarm;
std::shared_ptr<TListaWyjsc> Wyjscie;

namespace {

// Place ids are recognised by being above 0 and below kReturn, so both ids here must stay outside
// that range; work, at 514, is tested on its own.
constexpr int kReturn = 500;
constexpr int kWork = 514;
// Message boxes for place and farm buttons whose picture does not load, at most.
constexpr int kMissingButtonBoxes = 3;

std::string listaWyjscMapText(const char* key) { return town::tekst("teksty::mapaMiasta", key); }

// A message with OK over the town map.
void message(const std::string& text) {
  auto window = std::make_shared<TInfoWyjscia>();
  window->start(text, 0, "");
}

std::shared_ptr<TDim> listaWyjscAt(int x, int y) {
  return CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0);
}

// Return times are counted from this stamp. Without a clock it is 0, and a return time is then
// just the length of the outing.
int stamp() { return WorldTime ? WorldTime->liczbaMinut() : 0; }

void listaWyjscClearMouse() {
  if (mouse) mouse->Clear();
}

}  // namespace

// With atHome false this tells who lives there, with true who can be visited now. A friend whose
// lokalizacja is "PRACA" is in the first list but not in the second.
std::list<std::shared_ptr<TKucyk>> przyjacieleZFarmy(const TKucyk& pony, int n, bool atHome) {
  std::list<std::shared_ptr<TKucyk>> out;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 1 && k->numerFarmy == n && pony.znajomy(k) &&
        (!atHome || k->lokalizacja == "NIGDZIE"))
      out.push_back(k);
  return out;
}

int TListaWyjsc::setup() {
  registerTownPlaces();
  but = std::make_shared<TMenu>();
  but2 = std::make_shared<TMenu>();
  but->AddItem(CreateSimpleButton(kReturn, std::string("gfx/maingui/return.png"),
                                  listaWyjscAt(726, 540), 1, 1, 0));
  nrr = 1;
  panelik = plat::loadImage("gfx/gui/panelix.png", plat::kDefaultFlags);
  wybr = -1;
  fade = dfade = 0;
  // Must come before the hot spots are made, because they are built from listaOdwiedzin.
  TOdwiedziny::wczytaj();
  // A damaged file may give thousands of buttons without a picture: the widget kit's
  // message box reports the first few, the others are only counted in the output.
  int boxes = kMissingButtonBoxes;
  {
    EntryLines lines("dane/lang/" + lang + "/odwiedziny.tsc");
    for (const auto& place : listaOdwiedzin) {
      GuiObject image = place->przycisk;
      // This load only tests the picture. The first three failures find boxes at 3, 2 and 1 and
      // keep the path, so the button reports it; from the fourth on the image is emptied. The farm
      // loop below continues with whatever is left of the same budget.
      if (!plat::loadImage(place->przycisk, plat::kDefaultFlags)) {
        lines.print("NIE MA PRZYCISKU : " + place->przycisk);
        if (boxes-- <= 0) image = nullptr;
      }
      but->AddItem(CreateSimpleButton(place->id, image, listaWyjscAt(place->x, place->y), 1, 1, 0));
    }
  }
  auto farms = CreateTSCFile();
  const std::string path = "dane/farmy.tsc";
  LoadTSCFile(farms, path);
  const MissingKeyLines capped(farms, path);
  // A farm missing from the file is one of id 0, which the map never acts on.
  const int n = listCount(farms, path, "farmy", "ilosc");
  listaFarm.clear();
  EntryLines lines(path);
  for (int i = 1; i <= n; ++i) {
    const std::string g = "farmy::f" + std::to_string(i);
    const std::string gfx = GetTSCStringKey(farms, g, "gfx", 0);
    lines.print("_na " + std::to_string(i) + " : " + gfx);
    GuiObject image = gfx;
    if (auto pm = plat::loadPixmap(gfx))
      image = pm;
    else if (boxes-- <= 0)
      image = plat::createPixmap(0, 0);  // cuts into no image, without a box
    auto button = CreateAnimButton(plat::trunc32(GetTSCNumberKey(farms, g, "id", 0)), image, {0, 1},
                                   listaWyjscAt(plat::trunc32(GetTSCNumberKey(farms, g, "pos", 0)),
                                                plat::trunc32(GetTSCNumberKey(farms, g, "pos", 1))),
                                   1);
    // The menu draws the button and reads its clicks, while the size of listaFarm is the upper
    // bound for a farm click in start. Farm ids therefore have to run from 1 to n: with five farms
    // a click on id 6 would be ignored.
    but2->AddItem(button);
    listaFarm.push_back(button);
  }
  but->AddItem(CreateAnimButton(kWork, std::string("gfx/odwiedziny/ramki/praca.png"), {0, 1},
                                listaWyjscAt(692, 74), 1));
  tlo = plat::loadImage("gfx/city.jpg", plat::kDefaultFlags);
  if (!tlo) std::cout << "JEST NULL NA CITY\n";
  pracaTytul = listaWyjscMapText("pracaTytul");
  pracaOpis = listaWyjscMapText("pracaOpis");
  pracaGfx = plat::loadImage("gfx/odwiedziny/work.png", plat::kDefaultFlags);
  return 0;
}

int TListaWyjsc::updateTutorial() { return 0; }

int TListaWyjsc::update() {
  // Both values move toward their targets by a step scaled with delta, so the speed does not
  // depend on the frame rate. Other methods compare them with exactly 0 and 1, so they must land
  // on the target and not stop near it.
  town::approach(fade, dfade, 0.05f * delta);
  if (WorldTime && WorldTime->warunek == 4) updateTutorial();
  town::approach(alpha, dAlpha, 0.04f * delta);
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  updatePanelPracy();
  return 0;
}

int TListaWyjsc::updatePanelPracy() {
  const auto work = but ? but->GetItem(kWork) : nullptr;
  // Follows the pointer with no easing, so the work panel appears and vanishes at once.
  workFade = work && work->over ? 1.0f : 0.0f;
  return 0;
}

std::string TListaWyjsc::opisFarmy(int n) {
  const auto pony = selectedPony();
  const auto friends =
      pony ? przyjacieleZFarmy(*pony, n, false) : std::list<std::shared_ptr<TKucyk>>{};
  if (friends.empty()) return listaWyjscMapText("farmaNieznana");
  if (friends.size() == 1) return friends.front()->imie + listaWyjscMapText("t1") + ".";
  std::string text;
  // The separator goes before each name but the first: three friends give name, t2, name, t2,
  // name, and then t5 with a full stop.
  for (const auto& k : friends) text += (text.empty() ? "" : listaWyjscMapText("t2")) + k->imie;
  return text + listaWyjscMapText("t5") + ".";
}

int TListaWyjsc::rysujPanelFarmy(int id, int x, int y) {
  const std::string text = opisFarmy(id);
  plat::setColor(255, 255, 255);
  // The font has to be set before textWidth below, since the box is made as wide as the measured
  // text.
  plat::setImageFont(font);
  plat::setAlpha(0.7f);
  rysujPanel(x, y, static_cast<float>(plat::textWidth(text)), 40, 0, 0, 0);
  plat::setAlpha(0.8f);
  plat::drawText(text, static_cast<float>(x), static_cast<float>(y + 10));
  return 0;
}

int TListaWyjsc::rysujPanelPracy() {
  if (workFade == 0) return 0;
  // Keeps the panel's right edge at 780: one 400 wide starts at 380, and its picture at 390.
  const int a = 780 - (panelik ? panelik->width() : 0);
  plat::setColor(255, 255, 255);
  plat::setAlpha(0.7f);
  plat::drawImage(panelik, static_cast<float>(a), 70);
  plat::setAlpha(1);
  plat::drawImage(pracaGfx, static_cast<float>(a + 10), 75);
  plat::setAlpha(0.7f);
  plat::setImageFont(smallFont);
  wyswietlTekst(pracaOpis, a + 100, 90, 270, 0);
  plat::setAlpha(0.8f);
  plat::setColor(255, 255, 0);
  plat::setImageFont(font);
  plat::drawText(pracaTytul, static_cast<float>(a + 100), 73);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  return 0;
}

// Centres the panel above the place's picture, then keeps it on the screen. For a panel of 380 by
// 100 and a picture 60 wide at 700, 80, px starts as 700 + 30 - 190 = 540, is over 430 and becomes
// 790 - 380 = 410; py starts as -20 and becomes 10.
void TListaWyjsc::miejscePanelu(const TOdwiedziny& place, int panelW, int panelH, int& px,
                                int& py) {
  px = place.x + (place.img ? place.img->width() : 0) / 2 - panelW / 2;
  py = place.y - panelH;
  if (px > 430) px = 790 - panelW;
  if (px < 10) px = 10;
  if (py < 10) py = 10;
}

bool TListaWyjsc::poza(const TOdwiedziny& place) {
  const int cash = KasaGracza ? KasaGracza->cash : 0;
  const bool priced = place.kosztTxt != "0" && place.kosztTxt != "???";
  // Both tests are needed: NieMoznaPokazac ignores the price of a place with equal hours, so a
  // priced one open all day turns red only through the first test.
  return (priced && cash < place.koszt) || place.NieMoznaPokazac() == 1;
}

int TListaWyjsc::rysujPaneliki() {
  const int pw = panelik ? panelik->width() : 0, ph = panelik ? panelik->height() : 0;
  for (const auto& p : listaOdwiedzin) {
    int px = 0, py = 0;
    miejscePanelu(*p, pw, ph, px, py);
    const bool red = poza(*p);
    const auto hot = but ? but->GetItem(p->id) : nullptr;
    // Set anew each frame from the pointer; 0.7 is also the opacity the panel's background is
    // drawn with.
    p->fade = hot && hot->over ? 0.7f : 0.0f;
    plat::setScale(1, 1);
    plat::setAlpha(std::max(p->fade, 0.0f));
    if (p->fade <= 0) continue;
    if (red)
      plat::setColor(255, 0, 0);
    else
      plat::setColor(255, 255, 255);
    plat::drawImage(panelik, static_cast<float>(px), static_cast<float>(py));
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    plat::drawImage(p->img, static_cast<float>(px + 10), static_cast<float>(py + 10));
    plat::setImageFont(smallFont);
    plat::setAlpha(0.8f);
    wyswietlTekst(p->opis, px + 100, py + 20, 270, 0);
    if (p->kosztTxt != "0")
      plat::drawText(town::tekst("teksty", "koszt") + p->kosztTxt, static_cast<float>(px + 280),
                     static_cast<float>(py + 82));
    // Equal hours mean open all day, so there are none to show.
    if (p->minH != p->maxH)
      town::centredText(town::tekst("teksty", "godzinyOtwarcia") + " " + std::to_string(p->minH) +
                            " - " + std::to_string(p->maxH),
                        px + 160, py + 82);
    // The second assignment wins, so a game already played today outweighs a short wallet. When
    // only the hour closes the place, the notice stays empty and the red tint and the hours tell
    // it.
    if (p->NieMoznaPokazac() == 1 && p->typ == "GAME") {
      std::string notice;
      if (KasaGracza && KasaGracza->cash < 25) notice = town::tekst("teksty", "zaMaloKasy");
      if (dzisGrano()) notice = town::tekst("teksty", "juzGrales");
      town::centredText(notice, px + 220, py + 70);
    }
    plat::setColor(255, 255, 0);
    plat::setImageFont(font);
    plat::drawText(p->tytul, static_cast<float>(px + 100), static_cast<float>(py + 3));
  }
  return 0;
}

int TListaWyjsc::draw(int) {
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  plat::setAlpha(1);
  plat::drawImage(tlo, 0, 0);
  if (but2) {
    but2->Draw(1);
    for (const auto& b : but2->items)
      if (b && b->over && b->dim)
        rysujPanelFarmy(b->id, static_cast<int>(b->dim->x), static_cast<int>(b->dim->y));
  }
  plat::setScale(1, 1);
  if (but)
    for (const auto& b : but->items) {
      if (!b) continue;
      // Places are part of the city picture, so their buttons are not drawn, only a frame under
      // the pointer. Return and work have no place record and draw themselves.
      if (const auto place = TOdwiedziny::getObjectByID(b->id)) {
        if (b->over && place->img2) place->drawnext();
      } else if (b->id == kReturn || b->id == kWork) {
        plat::setScale(1, 1);
        b->Draw();
      }
    }
  rysujPaneliki();
  rysujPanelPracy();
  plat::setColor(255, 255, 255);
  TStrzalka::drawAll();
  plat::setRotation(0);
  plat::setScale(1, 1);
  // The veil goes over everything else, so at fade 1 it hides the whole map. Colour and alpha are
  // put back afterwards because they would carry over to the pointer, which start draws next.
  plat::setAlpha(fade);
  plat::setColor(0, 0, 0);
  plat::drawRect(0, 0, 800, 600);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  return 0;
}

int TListaWyjsc::wybrano() {
  if (alpha == 1 && fade == 0) wybor = 2;
  return 0;
}

int TListaWyjsc::oczyscWybor() {
  // Resets the place choice and the panels but not wybr; a caller that must drop a farm click
  // clears it separately.
  for (const auto& p : listaOdwiedzin) p->fade = p->dFade = 0;
  wybor = 0;
  return 0;
}

int TListaWyjsc::start() {
  wyjdz = 0;
  oczyscWybor();
  fade = dfade = 0;
  alpha = 0;
  dAlpha = 1;
  celPoFade = 0;
  // Drops the click that opened the map, which could otherwise count as a choice in the first
  // frame.
  if (mouse) {
    mouse->leftPressed = 0;
    mouse->leftHolded = 0;
    mouse->update();
  }
  // Read once for the whole loop. When true it also proves that WorldTime exists, which the
  // tutorial block at the end of the loop relies on.
  const bool tutorialGame = WorldTime && WorldTime->warunek == 4;
  // Every outing needs the farm's selected pony; once an outing took it the map closes.
  modal::dropEarlierInput();
  while (wyjdz == 0 && selectedPony()) {
    modal::beginFrame();
    if (mouse) mouse->update();
    update();
    wybor = but ? but->State() : 0;
    wybr = but2 ? but2->State() : 0;
    draw(0);
    if (mouse) mouse->Draw();
    if (wybor != 0 || wybr != 0) modal::clickSound();
    modal::endFrame();
    if (wybor == kReturn && !tutorialGame) wyjdz = 1;
    if (WorldTime) {
      const int lekcja = WorldTime->lekcja, step = WorldTime->krokTutoriala;
      // At step 1, lesson 2 lets only place 1 through and lesson 3 only work. A farm click leaves
      // wybor at 0, so it is dropped as well.
      if ((lekcja == 2 && step == 1 && wybor != 1) || (lekcja == 3 && step == 1 && wybor != kWork))
        wybor = wybr = 0;
    }
    if (wybor == kWork) {
      // Keeps the farm branch further down from acting in the same frame.
      wybr = 0;
      doPracy();
    }
    // While the veil is closing for one place, fade is above 0 and no other can be picked. A click
    // on a closed place is ignored without a message.
    if (wybor > 0 && wybor < kReturn && fade == 0) {
      const auto place = TOdwiedziny::getObjectByID(wybor);
      if (place && place->NieMoznaPokazac() == 0) sprawdzWybor();
    }
    // An outing above may have taken the pony, as doPracy does by clearing farma->kucyk, and the
    // farm check below needs one.
    if (!selectedPony()) break;
    if (wybr > 0 && wybr <= static_cast<int>(listaFarm.size())) sprawdzFarmy();
    // The farm starts from full black with its own target 2, so the change from map to farm
    // happens unseen.
    if (fade == 1 && celPoFade == 1 && farma) {
      farma->fade = 1;
      farma->dFade = 1;
      farma->celPoFade = 2;
      wyjdz = 1;
    }
    // Moves the lesson from step 0 to 1, so this block runs once and the click filter above takes
    // effect from the next frame. The arrow points at place 1 in lesson 2 and at the work button
    // in lesson 3.
    if (tutorialGame && WorldTime->krokTutoriala == 0 &&
        (WorldTime->lekcja == 2 || WorldTime->lekcja == 3)) {
      const bool park = WorldTime->lekcja == 2;
      WorldTime->krokTutoriala = 1;
      if (tutorial) tutorial->start(park ? 29 : 38, "MAPKA", nullptr, 0);
      if (gornegui) gornegui->ustawHint(0);
      if (const auto b = but ? but->GetItem(park ? 1 : kWork) : nullptr; b && b->dim) {
        const int bx = static_cast<int>(b->dim->x), by = static_cast<int>(b->dim->y);
        strzalkaParku = park ? TStrzalka::dodaj(bx + 10, by - 20, 90)
                             : TStrzalka::dodaj(bx + 10, by + 10, 90);
      }
    }
  }
  // The arrows sit in a global list and would outlast the map if it were not emptied.
  listaStrzalek = {};
  strzalkaParku.reset();
  if (maingui) maingui->wybranaIkona = 0;
  return 0;
}

int TListaWyjsc::sprawdzWybor() {
  plat::flushMouse();
  const auto pony = selectedPony();
  if (!pony) return 0;
  switch (wybor) {
    case 1:
    case 13:
    case 14:
      // wyjdz stays 0 here: start goes on drawing until the veil is full and then leaves.
      // numerMiejsca becomes 0, 1 or 2 for ids 1, 13 and 14.
      celPoFade = 1;
      dfade = 1;
      pony->numerMiejsca = wybor == 1 ? 0 : wybor == 13 ? 1 : 2;
      break;
    case 11: {
      // Only while the place is open; one open at all hours lets in an empty wallet too.
      const auto place = TOdwiedziny::getObjectByID(11);
      if (!place || place->NieMoznaPokazac()) break;
      if (memoryGame) memoryGame->start(pony, 1);
      oczyscWybor();
      wyjdz = 1;
      if (farma) {
        farma->fade = 1;
        farma->dFade = 0;
      }
      // The same 25 that NieMoznaPokazac asks for at a place of typ "GAME"; a change to one needs
      // the other.
      if (KasaGracza) KasaGracza->dodajKase(-25);
      powrotZKonkursu(pony, 120);
      oczyscWybor();
      break;
    }
    case 2:
      wyjdz = 1;
      wybor = 0;
      if (rzucanie) rzucanie->start(pony);
      listaWyjscClearMouse();
      break;
    case 3:
      garderobianka("FRYZJER");
      wybr = 0;
      wyjdz = 1;
      listaWyjscClearMouse();
      break;
    case 4:
    case 15:
      garderobianka(wybor == 4 ? "KOSMETYCZKA" : "SALON");
      oczyscWybor();
      wyjdz = 1;
      listaWyjscClearMouse();
      break;
    case 5:
      oczyscWybor();
      wyjdz = 1;
      listaWyjscClearMouse();
      if (kawiarnia) kawiarnia->start();
      break;
    case 9: {
      wyjdz = 1;
      wybor = 0;
      listaWyjscClearMouse();
      const auto partner = zaproszenie ? zaproszenie->start() : nullptr;
      if (teatr) teatr->start(partner);
      break;
    }
    case 12:
    case 10:
    case 8:
    case 6:
    case 7: {
      // wybor is cleared before the venue opens, so the tests below need their own copy of the id.
      const int id = wybor;
      wyjdz = 1;
      wybor = 0;
      listaWyjscClearMouse();
      if (id == 12 && skatepark) skatepark->start();
      if (id == 10 && apteka) apteka->start();
      if (id == 8 && biblioteka) biblioteka->start();
      if (id == 6 && restauracja) restauracja->start();
      if (id == 7) {
        plat::flushMouse();
        if (dyskoteka) dyskoteka->start();
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

int TListaWyjsc::doPracy() {
  const auto pony = selectedPony();
  if (!pony) return 0;
  // Either refusal returns before the pony is changed, and the map stays open.
  if (pony->pracuje == 0) {
    message(pony->imie + listaWyjscMapText("niePracuje"));
    return 0;
  }
  if (pony->bylDzisiajWPracy != 0) {
    message(listaWyjscMapText("juzByl"));
    return 0;
  }
  // From here on the pony no longer counts as at home. With a stamp of 600 and a shift of 480 it
  // is due back at 1080; without a zawod the shift is 0 and it is due at once.
  pony->lokalizacja = "PRACA";
  // The shift's length comes from the career file: summed as the clock's stamps are.
  pony->czasPowrotu = plat::add32(stamp(), pony->zawod ? pony->zawod->czasPracy : 0);
  oczyscWybor();
  wyjdz = 1;
  if (farma) farma->kucyk = nullptr;
  listaWyjscClearMouse();
  return 0;
}

int TListaWyjsc::czyZnajomiMieszkaja(int n) {
  const auto pony = selectedPony();
  return pony && !przyjacieleZFarmy(*pony, n, false).empty() ? 1 : 0;
}

int TListaWyjsc::czySaObecni() {
  const auto pony = selectedPony();
  return pony && !przyjacieleZFarmy(*pony, wybr, true).empty() ? 1 : 0;
}

int TListaWyjsc::sprawdzFarmy() {
  // Knowing nobody on the farm and finding nobody at home give different messages, so residence is
  // tested first and presence after it in sprawdzZnajomych.
  if (czyZnajomiMieszkaja(wybr)) {
    sprawdzZnajomych();
  } else if (const auto pony = selectedPony()) {
    message(pony->imie + listaWyjscMapText("brakZnajomych"));
  }
  return 0;
}

int TListaWyjsc::sprawdzZnajomych() {
  if (czySaObecni())
    odwiedz();
  else
    message(listaWyjscMapText("niemanikogo"));
  return 0;
}

int TListaWyjsc::odwiedz() {
  const auto pony = selectedPony();
  if (!pony) return 0;
  auto window = std::make_shared<TInfoWyjscia>();
  // A result of 0 calls the visit off before anything about the pony has changed. Otherwise the
  // same window opens again with the farewell text.
  if (window->start("", wybr, "") == 0) return 0;
  window->start(pony->imie + listaWyjscMapText("odwiedziny"), 0, "");
  pony->lokalizacja = "GOSCIE";
  // Counted from the clock after both windows have closed: a stamp of 840 gives 960.
  pony->czasPowrotu = stamp() + 120;
  oczyscWybor();
  wyjdz = 1;
  listaWyjscClearMouse();
  return 0;
}
