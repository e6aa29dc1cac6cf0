/*
 * Shows one pony's statistics in a modal loop. start stores the pony and the only flag, then runs
 * update and draw each frame until the button or a key ends it. draw paints the place, the frame
 * and the captions from the fixed table in sections, and dane then writes the values beside them
 * at its own fixed coordinates. happinessKey and starRow turn raw numbers into a text key and star
 * positions, and need no window.
 */
#include "ponies/statystyki.h"

#include <algorithm>
#include <cmath>

#include "economy/budowanie.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/pasek.h"
#include "ponies/pony_places.h"
#include "shell/gorne_gui.h"
#include "shell/tutorial.h"
#include "town/znajomosc.h"
#include "world/kariera.h"
#include "world/world_time.h"

std::shared_ptr<TStatystyki> statystyki;

namespace {

std::string statystykiText(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

void drawAt(const std::string& s, int x, int y) { plat::drawText(s, float(x), float(y)); }

// The header is centred on hx, and the captions, pairs of text key and y, end at x edge. Without
// captions edge is unused.
struct Section {
  int x, y, w, h;
  const char* header;
  int hx, hy;
  int edge;
  std::vector<std::pair<const char*, int>> captions;
};

// The order matters: draw counts the sections and ties the sex icon to the first and the trait
// bars to the third. The caption rows are repeated as plain numbers in dane, so the two must be
// moved together.
const std::vector<Section>& sections() {
  static const std::vector<Section> s = {
      {80,
       130,
       310,
       90,
       "osobowosc",
       230,
       120,
       255,
       {{"plec", 145}, {"wiek", 165}, {"aspiracje", 185}, {"zadowolenie", 205}}},
      {80,
       260,
       310,
       105,
       "znajomi",
       230,
       250,
       230,
       {{"liczbaZnajomych", 270},
        {"lubi", 290},
        {"ulubiony", 310},
        {"nielubiany", 330},
        {"atrakcyjnosc", 350}}},
      {80, 405, 310, 85, "potrzeby", 230, 400, 0, {}},
      {430,
       130,
       290,
       130,
       "osiagniecia",
       570,
       115,
       620,
       {{"udzialKonkursy", 135},
        {"zwyciestwaKonkursy", 154},
        {"udzialQuizy", 173},
        {"wygraneQuizy", 192},
        {"udzialWyscigi", 211},
        {"zwyciestwaWyscigi", 230},
        {"zarobione", 250}}},
      {430,
       300,
       290,
       110,
       "kariera",
       570,
       290,
       580,
       {{"zawod", 315},
        {"statusPraca", 335},
        {"awanse", 355},
        {"przychod", 375},
        {"godziny", 395}}},
      {430, 450, 290, 40, "status", 570, 440, 580, {{"stanCywilny", 460}, {"zdrowie", 480}}},
  };
  return s;
}

}  // namespace

std::string happinessKey(const TKucyk& pony) {
  // Traits kept outside 0..100 (older saves) read as the nearest end.
  const float v = std::fmin(std::fmax(pony.Cechy[4], 0.0f), 100.0f);
  // The tests run from the lowest level to the highest without else, so where two accept the same
  // value the later one wins. The key stays empty when none does.
  std::string key;
  if (pony.poziomKrytyczny(v)) key = "krytyczny";
  if (pony.poziomNiski(v)) key = "niski";
  if (pony.poziomSredni(v)) key = "sredni";
  if (pony.poziomNormalny(v)) key = "normalny";
  if (pony.poziomWysoki(v)) key = "wysoki";
  return key;
}

// Gives one red star for each ten and one white star for each unit left, with fractions dropped; a
// value below 1 gives a single yellow star. So 23.7 becomes two red and three white.
std::vector<Star> starRow(float a, int starWidth) {
  std::vector<Star> row;
  if (a < 1) {
    row.push_back({240, 0});
    return row;
  }
  // Past 140 stars the step is 0 and every star stands on the first. A pile of one star is
  // kept to kDeepestPile: each draw moves an 8-bit channel at least one step toward the star
  // or leaves it there for good, so a deeper pile shows the same picture.
  const int tens = std::min(plat::trunc32(a / 10), kDeepestPile);
  // Taken from the whole value and not from the capped tens, so 3004 still gives 4 units beside
  // its 255 red stars.
  const int units = plat::trunc32(std::fmod(a, 10.0f));
  int step = starWidth;
  // More than six stars share 140 pixels. For 47 there are 11 stars and the step is 12: red from
  // 240 to 276, white from 288 to 360.
  if (tens + units > 6) step = 140 / (tens + units);
  for (int k = 0; k < tens; ++k) row.push_back({240 + k * step, 1});
  for (int k = 0; k < units; ++k) row.push_back({240 + (tens + k) * step, 2});
  return row;
}

int TStatystyki::setup() {
  // The strip picture is shared with budowanie and not loaded here, so budowanie must already hold
  // it when setup runs.
  if (budowanie) listwa = budowanie->listwa;
  panelix = stworzPanel(40, 70, 670, 480, 1, 0, 1, 0);
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateAnimButton(1, "gfx/budowanie/but-ok-s.png", {0, 1},
                                 CreateDim(60, 508, 0, 0, 0, 1, 1, 0), 1));
  tytul = statystykiText("teksty::statystyki", "tytul");
  plec[0] = plat::loadImage("gfx/gui/man.png");
  plec[1] = plat::loadImage("gfx/gui/woman.png");
  star = plat::loadImage("gfx/gui/gwiazdka.png");
  return 0;
}

// The pony is stored before the loop because the STATYSTYKI scene in pony_places.cpp calls draw on
// this same object when a tip opens over it.
int TStatystyki::start(const std::shared_ptr<TKucyk>& pony, int onlyFlag) {
  only = onlyFlag;
  kucyk = pony;
  bool done = false;
  modal::dropEarlierInput();
  while (!done) {
    modal::beginFrame();
    const int id = butt ? butt->State() : 0;
    if (mouse) mouse->fetchState();
    update();
    Use2D();
    draw();
    if (mouse) mouse->Draw();
    if (id == 1) {
      done = true;
      modal::clickSound();
    }
    if (plat::keyHit(37) && kucyk) {
      kucyk->atrakcyjnosc -= 1.0f;
      // Written as a negated test so that a NaN also ends at 0; 0.4 lowered by 1 becomes 0 too.
      if (!(kucyk->atrakcyjnosc >= 0)) kucyk->atrakcyjnosc = 0;
    }
    if (plat::keyHit(39) && kucyk) kucyk->atrakcyjnosc += 1.0f;
    if (plat::keyHit(27)) done = true;
    modal::endFrame();
  }
  // update has moved the tutorial to step 7 by now; closing the window sets its time half a second
  // ahead.
  if (WorldTime && WorldTime->warunek == 4 && WorldTime->krokTutoriala == 7)
    WorldTime->czasTutoriala = plat::millis() + 500;
  return 0;
}

int TStatystyki::update() {
  // update runs every frame, and moving the step on to 7 is what keeps the tip from opening again.
  if (WorldTime && WorldTime->warunek == 4 && WorldTime->krokTutoriala == 6) {
    if (tutorial) tutorial->start(44, "STATYSTYKI", nullptr, 0);
    if (gornegui) gornegui->ustawHint(0);
    WorldTime->krokTutoriala = 7;
  }
  return 0;
}

int TStatystyki::draw() {
  const std::string place = kucyk ? kucyk->lokalizacja : std::string();
  if (kucyk) queuePoniesAt(place);
  if (place == "PARK") {
    if (park) park->rysuj(1);
    Use2D();
    if (gornegui) gornegui->rysuj("PARK");
  }
  if (place == "FARMA" && farma) farma->rysuj(1);
  Use2D();
  if (panelix) panelix->draw();
  plat::drawImage(listwa, 400, 53);
  plat::setImageFont(fontTytul);
  const std::string title = statystykiText("Teksty::statystyki", "tytul");
  drawAt(title, 400 - plat::textWidth(title) / 2, 45);
  if (butt) butt->Draw(1.0f);
  // The frame, the title and the button are already drawn here, so a window without pony content
  // can still be closed.
  if (only == 0 || !kucyk) return 0;
  plat::setColor(255, 0, 255);
  plat::setImageFont(fontTytulDuzy);
  drawAt(kucyk->imie, 400 - plat::textWidth(kucyk->imie) / 2, 77);
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  plat::setImageFont(font);
  int n = 0;
  for (const Section& s : sections()) {
    ++n;
    rysujPanel(s.x, s.y, float(s.w), float(s.h), 0, 0, 0);
    if (n == 1) {
      if (kucyk->plec == "M") plat::drawImage(plec[0], 80, 135);
      if (kucyk->plec == "K") plat::drawImage(plec[1], 80, 135);
    }
    const std::string header = statystykiText("Teksty::statystyki", s.header);
    plat::setColor(255, 0, 255);
    drawAt(header, s.hx - plat::textWidth(header) / 2, s.hy);
    plat::setColor(255, 255, 255);
    if (n == 3) cechy();
    // Chosen again because the bars drawn by cechy for section 3 may leave another font set.
    if (n == 4) plat::setImageFont(font);
    for (const auto& [key, y] : s.captions) {
      const std::string c = statystykiText("Teksty::statystyki", key);
      // With edge 255 a 60 wide caption starts at 195, and dane puts the value at 265, leaving a
      // gap of 10.
      drawAt(c, s.edge - plat::textWidth(c), y);
    }
  }
  dane();
  return 0;
}

int TStatystyki::obliczZnajomych(const std::list<std::shared_ptr<TZnajomosc>>& list) {
  return int(list.size());
}

// Only a stan above 5 counts, and on a tie the earlier entry stays: of 6, 8 and 8 the first 8 is
// named. With no name found the brakTekst text is returned.
std::string TStatystyki::najbardziejLubianyKuc() {
  int best = 5;
  std::string name;
  if (kucyk)
    for (const auto& z : kucyk->listaZnajomych)
      if (z && z->stan > 5 && z->stan > best) {
        best = z->stan;
        name = z->kucyk ? z->kucyk->imie : std::string();
      }
  return name.empty() ? statystykiText("teksty::statystyki", "brakTekst") : name;
}

// Mirrors najbardziejLubianyKuc for a stan below 5, so exactly 5 counts for neither. Of 4, 2 and 2
// the first 2 is named.
std::string TStatystyki::nielubianyKuc() {
  int worst = 10;
  std::string name;
  if (kucyk)
    for (const auto& z : kucyk->listaZnajomych)
      if (z && z->stan < 5 && z->stan < worst) {
        worst = z->stan;
        name = z->kucyk ? z->kucyk->imie : std::string();
      }
  return name.empty() ? statystykiText("teksty::statystyki", "brakTekst") : name;
}

int TStatystyki::cechy() {
  if (pasek && kucyk) pasek->drawAll(*kucyk, 110, 250, 505);
  return 0;
}

int TStatystyki::dane() {
  if (!kucyk) return 0;
  const TKucyk& k = *kucyk;
  plat::setImageFont(font);
  plat::setColor(255, 255, 0);
  if (k.plec == "K") drawAt(statystykiText("Teksty", "kobieta"), 265, 145);
  if (k.plec == "M") drawAt(statystykiText("Teksty", "mezczyzna"), 265, 145);
  // Ages 0 and 1 take the singular text, 2 and above the plural.
  drawAt(std::to_string(k.wiek) + statystykiText("teksty", k.wiek <= 1 ? "day" : "days"), 265, 165);
  drawAt(statystykiText("Teksty::aspiracje", "a" + std::to_string(k.aspiracje)), 265, 185);
  // An empty key means that no level matched, and it is drawn as nothing without a lookup.
  const std::string hk = happinessKey(k);
  drawAt(hk.empty() ? std::string() : statystykiText("Teksty::Szczescie", hk), 265, 205);
  drawAt(std::to_string(obliczZnajomych(k.listaZnajomych)), 240, 270);
  drawAt(statystykiText("Teksty::aspiracje", "r" + std::to_string(k.aspiracje)), 240, 290);
  drawAt(najbardziejLubianyKuc(), 240, 310);
  drawAt(nielubianyKuc(), 240, 330);
  // The one star picture is tinted by the current colour, so the colour has to be set before each
  // drawing and put back to yellow after the row.
  for (const Star& s : starRow(k.atrakcyjnosc, star ? star->width() : 0)) {
    if (s.colour == 0) plat::setColor(255, 255, 0);
    if (s.colour == 1) plat::setColor(255, 0, 0);
    if (s.colour == 2) plat::setColor(255, 255, 255);
    plat::drawImage(star, float(s.x), 350);
  }
  plat::setColor(255, 255, 0);
  // ach and achY run in parallel and follow the caption order of the achievements section; a new
  // value needs a place in both and a caption.
  const int ach[7] = {k.udzialKonkursy, k.wygraneKonkursy, k.udzialQuizy,       k.wygraneQuizy,
                      k.udzialWyscigi,  k.WygraneWyscigi,  k.zarobionePieniadze};
  const int achY[7] = {135, 154, 173, 192, 211, 230, 250};
  for (int i = 0; i < 7; ++i) drawAt(std::to_string(ach[i]), 630, achY[i]);
  // Without a zawod the career values stay blank beside their captions.
  if (k.zawod) {
    const TZawod& z = *k.zawod;
    // The job title depends on the sex and is shown to adults only; a younger pony gets the
    // zaMlody text instead.
    if (k.dorosly())
      drawAt(k.plec == "K" ? z.tytulK : k.plec == "M" ? z.tytulM : std::string(), 590, 315);
    else
      drawAt(statystykiText("Teksty", "zaMlody"), 590, 315);
    drawAt(k.pracuje ? statystykiText("Teksty", "pracuje")
                     : statystykiText("Teksty", "bezrobotny" + k.plec),
           590, 335);
    drawAt(std::to_string(k.liczbaAwansow), 590, 355);
    drawAt(k.pracuje ? std::to_string(z.pensja) : "0", 590, 375);
    // Whole division drops the remainder, so a czasPracy of 450 shows 7.
    drawAt(k.pracuje ? std::to_string(z.czasPracy / 60) : "0", 590, 395);
  }
  // The sex letter completes the key: a stanCywilny of 1 with plec K reads slubK, any other value
  // singleK.
  drawAt(statystykiText("teksty::statystyki", (k.stanCywilny == 1 ? "slub" : "single") + k.plec),
         590, 460);
  drawAt(statystykiText("teksty::zdrowie", "z" + std::to_string(k.zdrowie)), 590, 480);
  return 0;
}
