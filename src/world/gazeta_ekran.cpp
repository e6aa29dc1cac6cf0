// The newspaper's reading screen: opening, the frame loop, the zoom and page turn, the
// buttons riding with the paper, the pages' contents and the hiring lesson's arrows.
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "town/teatr.h"
#include "world/gazeta.h"
#include "world/krzyzowka.h"
#include "world/world_time.h"
#include "world/zatrudnij.h"

namespace {

using plat::keys::kEscape;
using plat::keys::kSpace;

bool gazetaWSamouczku() { return WorldTime && WorldTime->warunek == 4; }

int gazetaEkranWhole(float v) { return static_cast<int>(v); }

std::string gazetaEkranText(const std::string& key) {
  return GetTSCStringKey(Teksty, "teksty", key, 0);
}

// The pony whose career the place's offers are for: none at the wedding party.
std::shared_ptr<TKucyk> ponyOf(const std::string& place) {
  if (place == "PARK") return park ? park->kucyk : nullptr;
  if (place == "WESELE") return nullptr;
  return farma ? farma->kucyk : nullptr;
}

}  // namespace

int TGazeta::dzwiekStrony() {
  playSound2(snd[0]);
  return 0;
}

// Runs the paper as a modal loop until wyjdz is set. koniec() fades the paper away over several
// frames before the last test in the loop sets it, while a hiring or a word search answering
// kZamknieto sets it at once.
int TGazeta::start(const std::string& place) {
  miejsce = place;
  if (gazetaWSamouczku()) {
    // Only the hiring lesson opens the paper.
    if (WorldTime->lekcja != 2 || WorldTime->krokTutoriala != 9) return 0;
    // Must come before kucyk is chosen below, since it may give the farm the pony that ponyOf()
    // then finds.
    startTutorial();
  }
  if (miejsce.empty()) miejsce = "FARMA";
  kucyk = miejsce == "FARMA" || miejsce == "PARK" ? ponyOf(miejsce) : nullptr;
  wyjdz = 0;
  // A closing leaves fade and dFade at 0, which is the loop's end test, so the target has to be
  // set anew before the first frame.
  daneStartowe();
  dzwiekStrony();
  modal::dropEarlierInput();
  while (wyjdz == 0) {
    modal::beginFrame();
    przedRysuj();
    if (mouse) mouse->fetchState();
    update();
    const int id = butt ? butt->State() : 0;
    draw(0);
    if (mouse) mouse->Draw();
    modal::endFrame();
    // Space turns the page; its release, a secondary click of its own, does not close.
    const bool secondary = mouse && mouse->rightPressed && !mouse->spacjaKlik;
    if (secondary || plat::keyHit(kEscape)) koniec();
    if (plat::keyHit(kSpace)) {
      dzwiekStrony();
      stronadA = stronadA == 0 ? 1 : 0;
    }
    int hired = 0;
    switch (id) {
      case 1:
        stronadA = 1;
        dzwiekStrony();
        break;
      case 2:
        stronadA = 0;
        dzwiekStrony();
        break;
      case 3:
      case 4:
        if (!gazetaWSamouczku()) koniec();
        break;
      case 11:
      case 12:
      case 13:
      case 14:
        // Offers count from 1 and the drzewo and stopien arrays from 0: button 12 asks for offer
        // 2, and a hiring then reads drzewo[1] and stopien[1].
        hired = zatrudnijKucyka ? zatrudnijKucyka->start(id - 10, miejsce) : 0;
        modal::clickSound();
        break;
      case 16:
        if (!gazetaWSamouczku()) obslugaKrzyzowek();
        break;
      default:
        break;
    }
    if (hired == 1) {
      plat::moveMouse(400, 300);
      TInfoZatrudnienia notice;
      notice.start(drzewo[id - 11], stopien[id - 11], miejsce);
      wyjdz = 1;
    }
    if (fade == 0 && dFade == 0) wyjdz = 1;
  }
  return 0;
}

// Starts the zoom and the dimming from 0 and sets their targets. The position y is not reset and
// just gets a new target, 310, so the paper slides in from wherever it last stood.
int TGazeta::daneStartowe() {
  s = 0;
  dScale = 1;
  fade = 0;
  dFade = 0.5f;
  dy = 310;
  stronaA = 0;
  stronadA = 0;
  aktStrona = 0;
  return 0;
}

int TGazeta::update() {
  // Steps are scaled by delta. Zoom and slide finish almost together, as 1 / 0.03 and 310 / 9.5
  // are both about 33 units of delta; the dimming needs 50 to reach 0.5 and a page turn 25.
  moveToward(fade, dFade, 0.01f * delta);
  moveToward(s, dScale, 0.03f * delta);
  moveToward(y, dy, 9.5f * delta);
  moveToward(stronaA, stronadA, 0.04f * delta);
  if (!butt) return 0;
  struct Place {
    int id;
    bool secondPage;
    float x, y;
  };
  // Offsets are measured from the paper's centre (400, y) and multiplied by the zoom, so the
  // buttons keep their spots on the page. With s = 0.5 and y = 155 button 11 stands at 400 + 115 =
  // 515 and 155 - 70 = 85.
  const Place places[] = {
      {1, false, 400 + 200 * s, y + 230 * s}, {2, true, 400 - 300 * s, y + 230 * s},
      {3, false, 400 + 140 * s, y + 230 * s}, {4, true, 400 - 210 * s, y + 230 * s},
      {11, true, 400 + 230 * s, y - 140 * s}, {12, true, 400 + 230 * s, y - 45 * s},
      {13, true, 400 + 230 * s, y + 45 * s},  {14, true, 400 + 230 * s, y + 135 * s},
      {16, true, 400 + 200 * s, y + 230 * s},
  };
  const auto adult = ponyOf(miejsce);
  const bool phones = adult && adult->dorosly();
  for (const auto& p : places) {
    auto b = butt->GetItem(p.id);
    if (!b) continue;
    b->alpha = p.secondPage ? stronaA : 1 - stronaA;
    b->scale = s;
    if (b->dim) {
      b->dim->x = p.x;
      b->dim->y = p.y;
    }
    // At rest one page has alpha exactly 0 and its buttons are off, which matters because buttons
    // 1 and 16 share the same spot on different pages. During a turn both pages have alpha above
    // 0.
    int on = b->alpha != 0 ? 1 : 0;
    if (p.id >= 11 && p.id <= 14 && !phones) on = 0;
    b->SetState(on, on);
  }
  if (gazetaWSamouczku()) updateTutorial();
  return 0;
}

// Draws what lies behind the paper: the scene of miejsce, then black over the whole screen at
// alpha fade. A place other than these three gets the dimming alone.
int TGazeta::przedRysuj() {
  const bool scene = miejsce == "FARMA" || miejsce == "PARK" || miejsce == "WESELE";
  // Only a scene that draws them empties the pony layer again.
  if (scene) queuePoniesAt(miejsce);
  if (miejsce == "FARMA" && farma) farma->rysuj(0);
  if (miejsce == "PARK" && park) park->draw(0);
  if (miejsce == "WESELE" && wesele) wesele->draw(0);
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setScale(1, 1);
  plat::setAlpha(fade);
  plat::setColor(0, 0, 0);
  plat::drawRect(0, 0, 800, 600);
  return 0;
}

// Sets only the targets; the loop in start() goes on drawing until fade is back at 0. The sound
// depends on dFade still being set, so a repeated Escape during the fade stays silent.
int TGazeta::koniec() {
  if (dFade != 0) dzwiekStrony();
  dFade = 0;
  dScale = 0;
  dy = 0;
  return 0;
}

int TGazeta::obslugaKrzyzowek() {
  plat::print("JADYMY");
  const int result = krzyzowka ? krzyzowka->start(-1, 0) : 0;
  if (mouse) mouse->leftPressed = 0;
  if (result == TKrzyzowka::kZamknieto) wyjdz = 1;
  return 0;
}

// Drops the arrows of an earlier opening, which makes sprawdzTutorial() build a new pair, and
// gives a farm without a pony the lesson's own.
int TGazeta::startTutorial() {
  listaStrzalek.clear();
  strzalkaNastepnejStrony = nullptr;
  strzalkaPracy = nullptr;
  if (farma && !farma->kucyk && WorldTime) {
    farma->kucyk = WorldTime->kucykTutoriala();
    if (maingui) maingui->updateAvatar();
  }
  return 0;
}

int TGazeta::updateTutorial() { return sprawdzTutorial(); }

// The first call makes the arrows. Later calls keep one and expire the other: the arrow at (625,
// 490) stays while page one lies still, the one at (740, 200) as soon as page two begins to
// appear.
int TGazeta::sprawdzTutorial() {
  if (!strzalkaNastepnejStrony) {
    // Both arrows start expired and transparent, so nothing shows in the first frame.
    strzalkaNastepnejStrony = TStrzalka::dodaj(625, 490, 90);
    strzalkaPracy = TStrzalka::dodaj(740, 200, 180);
    for (const auto& a : {strzalkaNastepnejStrony, strzalkaPracy}) {
      a->fade = 0;
      a->usun();
    }
  } else if (stronaA == 0) {
    strzalkaNastepnejStrony->czas = -1;
    if (strzalkaPracy) strzalkaPracy->usun();
  } else {
    strzalkaNastepnejStrony->usun();
    if (strzalkaPracy) strzalkaPracy->czas = -1;
  }
  return 0;
}

// Page one is drawn at full strength and page two is laid over it at alpha stronaA, which makes
// the turn a cross-fade. A nonzero flag adds the dimming here; start() passes 0 because
// przedRysuj() has already done it.
int TGazeta::draw(int flag) {
  plat::setBlend(plat::kBlendAlpha);
  plat::setRotation(0);
  if (flag != 0) {
    plat::setScale(1, 1);
    plat::setAlpha(fade);
    plat::setColor(0, 0, 0);
    plat::drawRect(0, 0, 800, 600);
  }
  plat::setColor(255, 255, 255);
  plat::setScale(s, s);
  plat::setAlpha(1);
  plat::drawImage(img[0], 400, y);
  rysujTresc1();
  if (stronaA > 0) {
    plat::setAlpha(stronaA);
    plat::setColor(255, 255, 255);
    plat::setScale(s, s);
    plat::drawImage(img[1], 400, y);
    rysujTresc2();
    rysujTresc3();
  }
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  if (butt) butt->Draw(1);
  if (gazetaWSamouczku()) TStrzalka::drawAll();
  return 0;
}

int TGazeta::rysujTresc1() {
  // The page's left edge: with an image 600 wide and s = 0.5 it is 400 - 150 = 250, and the texts
  // start 30 further in.
  const float left = 400 - (img[0] ? img[0]->width() : 0) * s / 2;
  int n = 0;
  for (const auto& item : listaInformacji) {
    if (!item) continue;
    plat::setImageFont(fontTytulDuzy);
    plat::setColor(0, 0, 0);
    if (plat::textWidth(item->tytul) > 350) plat::setImageFont(fontTytulSredni);
    const int x = gazetaEkranWhole(left + 60 * s);
    // With s = 1 and y = 310 the first two items begin at 190 and 380. An empty entry is skipped
    // before n grows, so it leaves no gap.
    const int top = gazetaEkranWhole(y - 310 * s + 190 * s + 190 * n * s);
    plat::drawText(item->tytul, static_cast<float>(x), static_cast<float>(top));
    plat::setImageFont(smallFont);
    wyswietlSkalowanyTekst(item->tresc, static_cast<float>(x), top + 40 * s,
                           gazetaEkranWhole(340 * s), s);
    plat::setImageFont(font);
    for (int i = 0; i < 4; ++i) {
      // A blank place keeps its number and its row: if the second is empty, the third is still
      // numbered 3 and stands 40 below the first at full zoom.
      if (item->miejsce[i].empty()) continue;
      plat::setColor(255, 0, 255);
      plat::drawText(std::to_string(i + 1) + "." + item->miejsce[i], x + 180 * s,
                     top + 90 * s + 20 * i * s);
    }
    ++n;
  }
  plat::setImageFont(fontTytul);
  plat::setColor(0, 0, 0);
  plat::drawText(gazetaEkranText("pogoda"), 400 + 130 * s, y - 100 * s);
  plat::setColor(255, 255, 255);
  plat::drawImage(czyChmurka != 0 ? imgPogody[0] : imgPogody[2], 400 + 200 * s, y - 20 * s);
  if (czyDeszcz != 0) plat::drawImage(imgPogody[1], 400 + 200 * s, y + 80 * s);
  return 0;
}

int TGazeta::rysujTresc2() {
  plat::setImageFont(fontTytul);
  plat::setColor(0, 0, 0);
  plat::drawText("Actual Jobs List", 400, 150);
  const auto job = kucyk ? kucyk->zawod : nullptr;
  int n = 0;
  for (const auto& offer : listaOfertPracy) {
    // Row n belongs to hiring button 11 + n: at full zoom the rows start at y - 140, y - 50, y +
    // 40 and y + 130, beside the buttons. An empty offer is therefore still counted, or later
    // offers would move next to the wrong button.
    if (offer) {
      const bool own = job && job->nrDrzewa == offer->galaz;
      if (own)
        plat::setColor(0, 0, 0);
      else
        plat::setColor(140, 140, 140);
      const int x = gazetaEkranWhole(400 - 80 * s);
      const int top = gazetaEkranWhole(y - 360 * s + 220 * s + 90 * n * s);
      plat::setImageFont(fontTytul);
      plat::drawText(offer->tytul, static_cast<float>(x), static_cast<float>(top));
      plat::setImageFont(smallFont);
      wyswietlSkalowanyTekst(offer->tekst, static_cast<float>(x), top + 20 * s,
                             gazetaEkranWhole(300 * s), s);
    }
    ++n;
  }
  return 0;
}

int TGazeta::rysujTresc3() {
  const float left = 400 - (img[0] ? img[0]->width() : 0) * s / 2;
  const int x = gazetaEkranWhole(left + 30 * s);
  plat::setColor(0, 0, 0);
  plat::setImageFont(fontTytulSredni);
  plat::drawText(gazetaEkranText("repertuar"), static_cast<float>(x),
                 static_cast<float>(gazetaEkranWhole(y - 360 * s + 190 * s)));
  // Lists, titles and today's spektakl ids share the index k, so the four categories must stand in
  // the same order in each.
  const std::list<std::shared_ptr<TSpektakl>>* lists[4] = {&spektakleRodzinne, &sztukiTeatralne,
                                                          &komedie, &dramaty};
  const std::string none;
  const std::string* titles[4] = {&none, &none, &none, &none};
  if (teatr) {
    titles[0] = &teatr->tytul1;
    titles[1] = &teatr->tytul2;
    titles[2] = &teatr->tytul3;
    titles[3] = &teatr->tytul4;
  }
  const int day = WorldTime ? WorldTime->day : 0;
  // Days count from 1, so day 1 reads dzien[0]. Without a clock day is 0 and fails the range test
  // before WorldTime is touched.
  const auto today = day >= 1 && day <= TWorldTime::kDays ? WorldTime->dzien[day - 1] : nullptr;
  for (int k = 0; k < 4; ++k) {
    const int top = gazetaEkranWhole(y - 320 * s + 190 * s + 90 * k * s);
    plat::setColor(60, 60, 60);
    plat::setImageFont(font);
    plat::drawText(*titles[k], static_cast<float>(x), static_cast<float>(top));
    // A show missing from its list leaves the category title alone.
    const auto show = today ? TSpektakl::getById(*lists[k], today->spektakl[k]) : nullptr;
    if (!show) continue;
    plat::setImageFont(smallFont);
    plat::setColor(255, 0, 255);
    wyswietlSkalowanyTekst(show->tytul, static_cast<float>(x), top + 25 * s,
                           gazetaEkranWhole(180 * s), s);
    plat::setColor(60, 60, 60);
    plat::drawText(gazetaEkranText("cena") + std::to_string(show->cena), static_cast<float>(x),
                   top + 40 * s);
  }
  return 0;
}
