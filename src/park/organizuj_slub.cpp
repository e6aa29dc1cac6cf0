/*
 * Runs the modal window that arranges a wedding: one of three options in each of three rows,
 * guests from the pony's acquaintances, and a total held against the player's cash. start resets
 * the window through otworz and loops. update steps the list, the total and the fade, while draw
 * also takes the clicks on options and guests, because their hit tests sit beside their drawing.
 * The choices gather in wybrane and wybraneKucyki, which zarezerwuj books and charges. dFade is 1
 * while the window is open and 0 while it closes.
 */
#include "park/organizuj_slub.h"

#include <string>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/suwak.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_file.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/info_slubu.h"
#include "park/park.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "ponies/statystyki.h"
#include "shell/pause.h"
#include "town/znajomosc.h"
#include "world/world_time.h"

std::shared_ptr<TOrganizujSlub> organizowanieSlubu;

// Held as a replaceable function. The default runs the notice's own loop, so zarezerwuj goes on
// only after the notice has closed.
std::function<void(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&)>
    TOrganizujSlub::ogloszenie = [](const std::shared_ptr<TKucyk>& a,
                                    const std::shared_ptr<TKucyk>& b) {
      std::make_shared<TInfoSlubu>()->start(a, b, 1);
    };

namespace {

using plat::keys::kEscape;
constexpr int kOrganizujSlubF1 = 112;
constexpr float kOrganizujSlubKrok = 0.05f;
constexpr float kKrokPopUp = 0.04f;
// Top of the option frames and the caption of each row.
constexpr int kRamkaY[3] = {108, 263, 403};
constexpr int kPodpisY[3] = {75, 240, 380};
constexpr const char* kPodpis[3] = {"jedzenie", "gdzie", "muzyka"};
// Where each music picture sits in its frame.
constexpr int kMuzaX[3] = {30, 20, 6};
constexpr int kMuzaY[3] = {6, 7, 11};

std::shared_ptr<plat::Image> organizujSlubLoad(const std::string& path) {
  return plat::loadImage(path, plat::kDefaultFlags);
}

// Row 1 with option 2 gives teksty::slub::a12, the group that holds the option's title,
// description and price.
std::string grupa(int row, int option) {
  return "teksty::slub::a" + std::to_string(row) + std::to_string(option);
}

std::string organizujSlubText(const std::string& group, const std::string& key) {
  return Teksty ? Teksty->GetStringKey(group, key, 0) : std::string();
}

void organizujSlubCentred(const std::string& s, int x, int y) {
  plat::drawText(s, static_cast<float>(x - plat::textWidth(s) / 2), static_cast<float>(y));
}

int organizujSlubCash() { return KasaGracza ? KasaGracza->cash : 0; }

// The three prices summed in single precision, each sum cut to a whole number.
int organizujSlubSuma(const std::array<int, 3>& wybrane) {
  float s = static_cast<float>(TOrganizujSlub::cena(0, wybrane[0]));
  s = static_cast<float>(plat::trunc32(static_cast<float>(TOrganizujSlub::cena(1, wybrane[1])) + s));
  s = static_cast<float>(plat::trunc32(static_cast<float>(TOrganizujSlub::cena(2, wybrane[2])) + s));
  return plat::trunc32(s);
}

int imageWidth(const std::shared_ptr<plat::Image>& img) { return img ? img->width() : 0; }
int imageHeight(const std::shared_ptr<plat::Image>& img) { return img ? img->height() : 0; }

}  // namespace

// Widgets and pictures are made once here; what belongs to a single opening is reset in otworz.
TOrganizujSlub::TOrganizujSlub()
    : panelix(stworzPanel(30, 50, 740, 520, 0, 0, 1, 0)),
      panel1(stworzPanel(60, 80, 300, 422, 0, 0, 1, 0)),
      panel2(stworzPanel(420, 80, 320, 130, 0, 0, 1, 0)),
      panel3(stworzPanel(420, 250, 320, 105, 0, 0, 1, 0)),
      panel4(stworzPanel(420, 395, 320, 105, 0, 0, 1, 0)),
      butt(std::make_shared<TMenu>()) {
  butt->AddItem(CreateAnimButton(1, "gfx/budowanie/cancel-s.png", {0, 1},
                                 CreateDim(20, 527, 0, 0, 0, 1, 1, 0), 1));
  butt->AddItem(CreateAnimButton(2, "gfx/budowanie/but-ok-s.png", {0, 1},
                                 CreateDim(730, 527, 0, 0, 0, 1, 1, 0), 1));
  listwa = organizujSlubLoad("gfx/gui/panel01.png");
  // Centred on the point it is drawn at, like every window's title strip, so the title
  // centred on the same x stands on it.
  if (listwa) listwa->midHandle();
  panelik2 = organizujSlubLoad("gfx/gui/panel2.png");
  for (int i = 0; i < 3; ++i)
    tort[i] = organizujSlubLoad("gfx/gui/wesele/tort" + std::to_string(i + 1) + ".png");
  for (int i = 0; i < 3; ++i)
    miejsceSlubu[i] = organizujSlubLoad("gfx/gui/wesele/slub-gw" + std::to_string(i + 1) + ".png");
  static const char* const music[3] = {"gfx/gui/wesele/glos1i.png", "gfx/gui/wesele/glos2i.png",
                                       "gfx/gui/wesele/glos4i.png"};
  for (int i = 0; i < 3; ++i) muza[i] = organizujSlubLoad(music[i]);
}

int TOrganizujSlub::cena(int row, int option) {
  // The price comes from the same key that rysujCeny prints, so the label and the charge agree.
  // Without the texts every option costs 0.
  return Teksty ? plat::trunc32(Teksty->GetNumberKey(grupa(row, option), "cena", 0)) : 0;
}

int TOrganizujSlub::zerujAlpha() {
  for (auto& row : alpha) row.fill(0);
  return 0;
}

// Resets what belongs to one opening: the couple, the guests, the pop-ups, the fade and the click
// lock that the notice leaves set. wybrane is not touched, so the options chosen earlier still
// stand.
int TOrganizujSlub::otworz(const std::shared_ptr<TKucyk>& pony,
                           const std::shared_ptr<TKucyk>& partner) {
  kuc1 = pony;
  kuc2 = partner;
  zabronKlikania = 0;
  nr = 0;
  wybraneKucyki = std::make_shared<std::list<std::shared_ptr<TKucyk>>>();
  zerujAlpha();
  fade = 0;
  dFade = 1;
  listaPotencjalnychZaproszonych = std::make_shared<std::list<std::shared_ptr<TZnajomosc>>>();
  if (kuc1)
    for (const auto& z : kuc1->listaZnajomych)
      if (z && z->kucyk != kuc2) listaPotencjalnychZaproszonych->push_back(z);
  // Guests beyond the panels get a bar: past six acquaintances, the fiance among them, or
  // six of a pony whose fiance is not among them.
  const int count = kuc1 ? static_cast<int>(kuc1->listaZnajomych.size()) : 0;
  const auto guests = static_cast<long long>(listaPotencjalnychZaproszonych->size());
  // With eight acquaintances, the fiance among them, seven guests remain, more than fit, and the
  // bar is made with 8 - 5 = 3.
  suwaczek = guests > kPanele ? stworzSuwak(50, 100, 390, count - 5) : nullptr;
  // A new bar has its thumb at the top: the list shows its first guests.
  scroll_.reset(guests, kPanele);
  if (mouse) {
    mouse->normalMouse();
    mouse->Clear();
  }
  return 0;
}

// Blocks until the window has faded out or Escape is hit. The button state is read early in the
// frame and acted on after endFrame, once update and draw have run.
int TOrganizujSlub::start(const std::shared_ptr<TKucyk>& pony,
                          const std::shared_ptr<TKucyk>& partner) {
  otworz(pony, partner);
  const std::string place = kuc1 ? kuc1->lokalizacja : std::string();
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    const int clicked = butt->State();
    if (mouse) mouse->fetchState();
    update();
    if (place == "PARK" && park)
      park->rysuj(0);
    else if (place == "FARMA" && farma)
      farma->rysuj(0);
    Use2D();
    draw();
    if (mouse) mouse->Draw();
    if (plat::keyHit(kOrganizujSlubF1)) makescreenshot();
    modal::endFrame();
    // Escape leaves at once, with no fade-out and no booking.
    if (plat::keyHit(kEscape)) break;
    // The buttons answer only while the window stands open, so a booking happens once.
    if (dFade == 1) {
      if (clicked == 1) dFade = 0;
      if (clicked == 2) zarezerwuj();
    }
    // fade is 0 at the opening too, so dFade is needed to tell a closed window from one about to
    // appear.
    if (fade == 0 && dFade == 0) break;
  }
  return 0;
}

// Books at most once for each opening: it does nothing unless dFade is 1, and a booking sets dFade
// to 0.
int TOrganizujSlub::zarezerwuj() {
  if (dFade != 1) return 0;
  // The choices may have changed since the last total.
  suma = organizujSlubSuma(wybrane);
  // Exactly enough cash is accepted; only a larger total is refused, the same test that sets the
  // OK button and the red total.
  if (suma > organizujSlubCash()) return 0;
  // The default notice calls draw on the organiser but not update, so the organiser keeps its
  // opacity beneath it and fades only after this returns.
  if (ogloszenie) ogloszenie(kuc1, kuc2);
  dFade = 0;
  if (kuc1) kuc1->dataSlubu = 1;
  // wybrane counts options from 0 and the call passes them from 1: choices 0, 2, 1 go out as 1, 3,
  // 2.
  if (WorldTime && wybraneKucyki)
    WorldTime->slub(kuc1, kuc2, *wybraneKucyki, wybrane[0] + 1, wybrane[1] + 1, wybrane[2] + 1);
  if (KasaGracza) KasaGracza->pay(suma);
  return 0;
}

int TOrganizujSlub::update() {
  if (suwaczek) {
    // The first guest shown is the window's own, not the bar's `wybor` (see ListScroll).
    scroll_.update(*suwaczek);
    nr = static_cast<int>(scroll_.first());
  }
  // This uses the total of the previous update, as suma is renewed just below. zarezerwuj sums
  // again before charging, so it does not depend on this value.
  if (auto ok = butt->GetItem(2)) {
    if (suma > organizujSlubCash())
      ok->SetState(0, 0);
    else
      ok->SetState(1, 1);
  }
  // Each button carries its own alpha, so the fade is handed to them one by one.
  for (const auto& b : butt->items)
    if (b) b->alpha = fade;
  suma = organizujSlubSuma(wybrane);

  // The step is cut at the target, so fade reaches 0 exactly and the loop in start can end.
  if (fade < dFade) {
    fade += kOrganizujSlubKrok * delta;
    if (fade > dFade) fade = dFade;
  } else if (fade > dFade) {
    fade -= kOrganizujSlubKrok * delta;
    if (fade < dFade) fade = dFade;
  }
  return 0;
}

int TOrganizujSlub::draw() {
  Use2D();
  plat::setAlpha(fade);
  for (const auto& p : {panelix, panel1, panel2, panel3, panel4})
    if (p) p->draw();
  plat::drawImage(listwa, 400, 32, 0);
  plat::setImageFont(fontTytul);
  organizujSlubCentred(organizujSlubText("Teksty::Slub", "tytul"), 400, 20);
  organizujSlubCentred(organizujSlubText("Teksty::Slub", "zaproszenia"), 200, 75);
  for (int r = 0; r < 3; ++r)
    organizujSlubCentred(organizujSlubText("Teksty::Slub", kPodpis[r]), 580, kPodpisY[r]);
  plat::setImageFont(smallFont);
  plat::drawText(organizujSlubText("Teksty::Slub", "wsumie") + std::to_string(cena(0, wybrane[0])),
                 450, 200);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const int x = 440 + 100 * c, y = kRamkaY[r];
      // Must come before the pictures, as it leaves the colour they are drawn in: 230 for the
      // chosen option, 255 for another one under the mouse, 120 for the rest.
      onOverowanie(x, y, r, c);
      plat::drawImage(panelik2, static_cast<float>(x), static_cast<float>(y), 0);
      if (r == 0)
        plat::drawImage(tort[c], static_cast<float>(463 + 100 * c), 118, 0);
      else if (r == 1)
        plat::drawImage(miejsceSlubu[c], static_cast<float>(x + 4), static_cast<float>(y + 3), 0);
      else
        plat::drawImage(muza[c], static_cast<float>(x + kMuzaX[c]),
                        static_cast<float>(y + kMuzaY[c]), 0);
    }
  rysujZnajomych();
  plat::setColor(255, 255, 255);
  butt->Draw(1);
  // Drawn after the guests and buttons so that the pop-ups lie over them. The columns form the
  // outer loop because a pop-up reaches left over earlier options: that of option 2 starts at x
  // 440 and is 180 wide, over the prices of options 0 and 1, which are already drawn by then.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) {
      // rysujPopUp leaves the alpha at 1, so it is set again before each price.
      plat::setAlpha(fade);
      rysujCeny(r, c);
      rysujPopUp(r, c);
    }
  plat::setAlpha(fade);
  plat::setImageFont(fontTytul);
  if (suma > organizujSlubCash())
    plat::setColor(255, 0, 0);
  else
    plat::setColor(255, 255, 255);
  organizujSlubCentred(organizujSlubText("Teksty::Slub", "koszt") + std::to_string(suma), 400, 540);
  plat::setColor(255, 255, 255);
  if (suwaczek) suwaczek->draw();
  return 0;
}

// Does the hit test, the click, the pop-up's opacity and the colour for one option. The frame's
// edges do not count as inside. A missing mouse is put at (-1, -1) and a missing frame picture has
// size 0, so neither gives a hit.
int TOrganizujSlub::onOverowanie(int x, int y, int row, int option) {
  const int mx = mouse ? mouse->x : -1, my = mouse ? mouse->y : -1;
  const bool over =
      x < mx && mx < x + imageWidth(panelik2) && y < my && my < y + imageHeight(panelik2);
  auto& chosen = wybrane[static_cast<std::size_t>(row)];
  // A click on the chosen option changes nothing, so a row cannot be left without a choice.
  if (chosen == option) {
    if (over)
      popUp(row, option);
    else
      removePopUp(row, option);
    plat::setColor(230, 230, 230);
    return 0;
  }
  if (over) {
    plat::setColor(255, 255, 255);
    popUp(row, option);
    // chosen refers into wybrane, so the click takes effect at once and the next update adds the
    // new price. The notice sets zabronKlikania because it draws this window under itself, and the
    // click would otherwise count here as well.
    if (mouse && mouse->leftPressed && zabronKlikania == 0) chosen = option;
  } else {
    removePopUp(row, option);
    plat::setColor(120, 120, 120);
  }
  return 0;
}

int TOrganizujSlub::popUp(int row, int option) {
  float& a = alpha[static_cast<std::size_t>(row)][static_cast<std::size_t>(option)];
  // Growth stops once the window is closing, while removePopUp shrinks at any time. With delta 1 a
  // pop-up needs 25 steps from 0 to full.
  if (dFade > 0) a += kKrokPopUp * delta;
  if (a > 1) a = 1;
  return 0;
}

int TOrganizujSlub::removePopUp(int row, int option) {
  float& a = alpha[static_cast<std::size_t>(row)][static_cast<std::size_t>(option)];
  a -= kKrokPopUp * delta;
  if (a < 0) a = 0;
  plat::setAlpha(fade);
  return 0;
}

// Called for every option in each frame; one that has not been pointed at has alpha 0 and does not
// show.
int TOrganizujSlub::rysujPopUp(int row, int option) {
  plat::setColor(255, 255, 255);
  plat::setAlpha(alpha[static_cast<std::size_t>(row)][static_cast<std::size_t>(option)]);
  rysujPanel(240 + 100 * option, 128 + 140 * row, 180, 90, 0, 0, 0);
  plat::setImageFont(smallFont);
  plat::setColor(255, 0, 255);
  organizujSlubCentred(organizujSlubText(grupa(row, option), "tytul"), 315 + 100 * option,
                       118 + 140 * row);
  plat::setColor(255, 255, 255);
  wyswietlTekst(organizujSlubText(grupa(row, option), "opis"), 240 + 100 * option, 135 + 140 * row,
                190, 0);
  plat::setAlpha(1);
  return 0;
}

int TOrganizujSlub::rysujCeny(int row, int option) {
  // The first two rows give 165 and 325; the third does not follow the step of 160 and has its own
  // 465.
  const int y = row < 2 ? 165 + 160 * row : 465;
  organizujSlubCentred(organizujSlubText(grupa(row, option), "cena") + "$", 485 + 100 * option, y);
  return 0;
}

int TOrganizujSlub::rysujZnajomych() {
  if (listaPotencjalnychZaproszonych) {
    // i counts all guests and k only the panels drawn. With nr 2, guests 2 to 6 stand at y 100,
    // 181, 262, 343 and 424. An empty entry uses up an index but leaves no gap.
    int i = 0, k = 0;
    for (const auto& z : *listaPotencjalnychZaproszonych) {
      if (i >= nr && i < nr + kPanele && z) PanelikKucyka(80, 100 + 81 * k++, z->kucyk);
      ++i;
    }
  }
  plat::setColor(255, 255, 255);
  return 0;
}

// Draws one guest's panel and takes the click on it. A null pony gets only the empty frame and
// cannot be invited.
int TOrganizujSlub::PanelikKucyka(int x, int y, const std::shared_ptr<TKucyk>& pony) {
  const int mx = mouse ? mouse->x : -1, my = mouse ? mouse->y : -1;
  const bool over = x < mx && mx < x + 290 && y < my && my < y + 80;
  plat::setAlpha(0.7f);
  if (over && mouse && mouse->leftHolded == 0 && zabronKlikania == 0)
    plat::setColor(170, 170, 170);
  else
    plat::setColor(130, 130, 150);
  // Handled before the test below, so the panel turns yellow, or loses it, in the very frame of
  // the click.
  if (over && mouse && mouse->leftPressed && zabronKlikania == 0 && pony) zaprosKucyka(pony);
  if (pony && jestWybrany(pony)) plat::setColor(255, 255, 0);
  plat::drawRect(static_cast<float>(x), static_cast<float>(y), 290, 80);
  plat::setAlpha(fade);
  plat::setColor(0, 0, 0);
  const float l = static_cast<float>(x), t = static_cast<float>(y);
  plat::drawLine(l, t, l + 290, t);
  plat::drawLine(l + 290, t, l + 290, t + 80);
  plat::drawLine(l + 290, t + 80, l, t + 80);
  plat::drawLine(l, t + 80, l, t);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  if (!pony) return 0;
  if (statystyki) {
    if (pony->plec == "M") plat::drawImage(statystyki->plec[0], l + 10, t + 20, 0);
    if (pony->plec == "K") plat::drawImage(statystyki->plec[1], l + 10, t + 20, 0);
  }
  plat::setImageFont(fontTytulSredni);
  plat::drawText(pony->imie, l + 100, t + 8);
  plat::setImageFont(smallFont);
  // Stays 0 when kuc1 has no record of this pony, and picks the text: level 3 reads key z3.
  int level = 0;
  if (kuc1)
    if (auto z = TZnajomosc::getByKucyk(*kuc1, pony.get())) level = z->stan;
  wyswietlTekst(organizujSlubText("teksty::znajomosc", "z" + std::to_string(level)), x + 100,
                y + 40, 190, 0);
  return 0;
}

// Compares the objects themselves, so two ponies of the same name stay distinct.
int TOrganizujSlub::jestWybrany(const std::shared_ptr<TKucyk>& pony) {
  if (!wybraneKucyki) return 0;
  for (const auto& k : *wybraneKucyki)
    if (k == pony) return 1;
  return 0;
}

// A second click takes the invitation back. As a pony is added only when absent, the list handed
// to WorldTime holds nobody twice.
int TOrganizujSlub::zaprosKucyka(const std::shared_ptr<TKucyk>& pony) {
  if (!wybraneKucyki) wybraneKucyki = std::make_shared<std::list<std::shared_ptr<TKucyk>>>();
  if (jestWybrany(pony))
    wybraneKucyki->remove(pony);
  else
    wybraneKucyki->push_back(pony);
  return 0;
}
