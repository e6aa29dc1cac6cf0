/*
 * Runs the ring of conversation options in which kuc1 is the pony that acts and kuc2 is the
 * partner. start stores both, and daneStartowe resets the fade, builds the options and centres the
 * scene on the partner. In each frame update moves b toward db, and draw leaves the number of a
 * pressed option in wybor. The loop then sets db to 0 and hands the number to wykonaj, and it ends
 * once b is back at 0.
 */
#include "town/panel_rozmowy.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "economy/zakupy.h"
#include "farm/effects/serduszko.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/places/places.h"
#include "foundation/text/fonts.h"
#include "foundation/windows/info.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "shell/gorne_gui.h"
#include "town/okno.h"
#include "town/znajomosc.h"

std::shared_ptr<TPanelRozmowy> panelRozmowy;

namespace {

using Rec = std::shared_ptr<TZnajomosc>;

// The option number of a key; 0 for an unknown key.
int numberOf(const std::string& key) {
  if (key == "zapoznanie") return 1;
  if (key.rfind("pogawedka", 0) == 0) {
    // The prefix has 9 characters, so the number starts there: "pogawedka4" gives option 5. A
    // missing number, or one outside 1 to 12, gives 0.
    const std::string n = key.substr(9);
    const int k = n.empty() ? 0 : std::atoi(n.c_str());
    return k >= 1 && k <= 12 ? k + 1 : 0;
  }
  if (key == "komplement") return 14;
  if (key == "obraz") return 15;
  if (key == "prezent") return 16;
  if (key == "przepros") return 17;
  // The three jokes share one number, so they differ in title but not in icon or effect.
  if (key == "dowcip1" || key == "dowcip2" || key == "dowcip3") return 18;
  if (key == "oswiadczyny") return 19;
  if (key == "pociesz") return 20;
  if (key == "milosc") return 21;
  if (key == "wesele") return 22;
  if (key == "dzieci") return 23;
  return 0;
}

// Both ponies start the talk, the first one first.
void talk(TKucyk& a, int m1, const std::string& t1, TKucyk& b, int m2, const std::string& t2) {
  a.rozpocznijRozmowe(m1, t1);
  b.rozpocznijRozmowe(m2, t2);
}

}  // namespace

// Nine passes: eight black copies, each shifted by one pixel, then the coloured one last so that
// it lies on top. The colour stays at (r, g, b) afterwards.
int drawOutlinedText(const std::string& text, int x, int y, int r, int g, int b) {
  plat::setColor(0, 0, 0);
  static const int around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  for (const auto& d : around)
    plat::drawText(text, static_cast<float>(x + d[0]), static_cast<float>(y + d[1]));
  plat::setColor(r, g, b);
  plat::drawText(text, static_cast<float>(x), static_cast<float>(y));
  return 0;
}

TPanelRozmowy::TPanelRozmowy()
    : obr(plat::loadImage("gfx/maingui/epod.png", plat::kDefaultFlags)),
      talking(plat::loadImage("gfx/emotiony/friends.png", plat::kDefaultFlags)) {
  if (obr) obr->midHandle();
  if (talking) talking->midHandle();
}

int TPanelRozmowy::dodajOpcjeRozmowy(const std::string& key, const std::string& suffix) {
  auto option = std::make_shared<TOpcjaRozmowy>();
  option->tytul = town::tekst("Teksty::Rozmowa" + suffix, key);
  // The angle comes from the list's size before the option is added: the first stands at 36
  // degrees, the fifth at 180 and the tenth at 360, which makes ten distinct places.
  option->r = 36 * (static_cast<int>(listaMozliwosci.size()) + 1);
  option->nr = numberOf(key);
  option->img = plat::loadImage("gfx/rozmowy/" + std::to_string(option->nr) + ".png",
                                plat::kDefaultFlags);
  if (option->img) option->img->midHandle();
  listaMozliwosci.push_back(option);
  return 0;
}

int TPanelRozmowy::przygotujOpcjeRozmowy() {
  listaMozliwosci.clear();
  // Added before any test, so the ring has a way out even when a pony is missing or kuc1 is too
  // young to talk. Its key is unknown to numberOf and gets 0, for which wykonaj has no branch:
  // choosing it just closes the panel.
  dodajOpcjeRozmowy("koniecRozmowy", "");
  if (!kuc1 || !kuc2 || kuc1->mlody()) return 0;
  TKucyk& a = *kuc1;
  TKucyk& b = *kuc2;
  // Two of the player's ponies always know each other, both ways.
  if (a.obcy == 0 && b.obcy == 0) {
    if (!a.znajomy(kuc2)) a.dodajZnajomego(kuc2);
    if (!b.znajomy(kuc1)) b.dodajZnajomego(kuc1);
  }
  // A missing record passes no test.
  const Rec r = TZnajomosc::getByKucyk(a, &b);
  // r is what a holds about b, and r2 is the reverse. Topics and jokes need the consent of both
  // records; the other choices ask r alone.
  const Rec r2 = TZnajomosc::getByKucyk(b, &a);
  const bool adult = a.dorosly() != 0;
  if (a.znajomy(kuc2) && b.obcy == 1 && r) {
    // Being offended takes away only the chats; the joke, the apology and the rest below have
    // their own tests.
    if (r->obrazony == 0) {
      dodajOpcjeRozmowy("pogawedka1", "");
      dodajOpcjeRozmowy("pogawedka3", "");
      // Keys 4 to 12 stand for topics 1 to 9. For k = 7, lubiTemat is asked about topic 4, the
      // option gets number 8, and wykonaj subtracts 4 to reach subject "4" again. A change to one
      // of these offsets needs the others changed too.
      if (r2 && r->mozliwaPogawedka() && r2->mozliwaPogawedka() && adult && a.aspiracje >= 1 &&
          a.aspiracje <= 4)
        for (int k = 4; k <= 12; ++k)
          if (TZnajomosc::lubiTemat(a, k - 3)) dodajOpcjeRozmowy("pogawedka" + std::to_string(k), "");
    }
    // The list is built once per opening, so the joke drawn here keeps its title until the panel
    // closes.
    if (r2 && r->mozliwyDowcip() && r2->mozliwyDowcip())
      dodajOpcjeRozmowy("dowcip" + std::to_string(plat::randInt(1, 3)), "");
    if (r->mozliwePrzeprosiny()) dodajOpcjeRozmowy("przepros", "");
    if (r->mozliwaGadkaOweselu(a, b)) dodajOpcjeRozmowy("wesele", "");
    if (r->mozliwaObraza()) dodajOpcjeRozmowy("obraz", "");
    if (adult && r->mozliweOswiadczyny(a, b)) dodajOpcjeRozmowy("oswiadczyny", "");
    if (adult && r->mozliwyPrezent(a)) dodajOpcjeRozmowy("prezent", "");
    if (adult && r->mozliwyKomplement(a, b)) dodajOpcjeRozmowy("komplement", "");
  }
  if (!a.znajomy(kuc2) && b.obcy == 1) dodajOpcjeRozmowy("zapoznanie", "");
  // This branch needs b.obcy to be 0 and the one for acquaintances above needs 1, so the chats
  // they have in common are never added twice.
  if (b.obcy == 0 && r) {
    if (r->moznaPocieszyc(a, b)) dodajOpcjeRozmowy("pociesz", "");
    if (r->mozliwaPogawedka()) {
      dodajOpcjeRozmowy("pogawedka1", "");
      dodajOpcjeRozmowy("pogawedka2", "");
      dodajOpcjeRozmowy("pogawedka3", "");
    }
    if (r->moznaUkochac(a, b)) dodajOpcjeRozmowy("milosc", "");
    if (r->moznaMiecDzieci(a, b)) dodajOpcjeRozmowy("dzieci", "");
  }
  return 0;
}

int TPanelRozmowy::update() {
  // A fixed step per frame, about 20 frames for a full fade. The clamps make b land on exactly 0
  // or 1; the loop in start waits for an exact 0.
  if (b < db) b = std::min(1.0f, b + 0.05f);
  if (b > db) b = std::max(0.0f, b - 0.05f);
  return 0;
}

int TPanelRozmowy::daneStartowe() {
  b = 0;
  db = 1;
  if (mouse) mouse->tekst.clear();
  przygotujOpcjeRozmowy();
  const std::string place = kuc1 ? kuc1->lokalizacja : std::string();
  // Centring moves the view, so the ponies' world and screen positions are worked out again
  // afterwards. Without this, srodek would place the ring by the partner's old screen point.
  auto refresh = [](const std::string& only) {
    for (const auto& k : listaKucykow)
      if (k && (only.empty() || k->lokalizacja == only)) {
        k->updateWorldPosition();
        k->makeScreenCoords();
      }
  };
  if (place == "PARK") {
    parkCentrujNaKucyka(kuc2);
    refresh("");
  } else if (place == "FARMA") {
    centrujNaKucyka(kuc2);
    refresh("");
  } else if (place == "WESELE") {
    weseleCentrujNaKucyka(kuc2);
    refresh("WESELE");
  }
  wybor = -1;
  if (mouse) mouse->normalMouse();
  return 0;
}

void TPanelRozmowy::srodek(int& cx, int& cy) const {
  // The largest radius is 80, so a centre kept 100 from the edge leaves every icon's middle on the
  // screen: a partner at screenx 30 gives centre 100, and the leftmost possible point is 20.
  cx = std::clamp(kuc2 ? kuc2->screenx : 0, 100, 700);
  cy = std::clamp(kuc2 ? kuc2->screeny : 0, 100, 500);
}

int TPanelRozmowy::promien() const { return listaMozliwosci.size() >= 4 ? 80 : 60; }

void TPanelRozmowy::punkt(const TOpcjaRozmowy& option, int& x, int& y) const {
  int cx = 0, cy = 0;
  srodek(cx, cy);
  const double radius = promien();
  x = static_cast<int>(cx + radius * plat::cosDeg(option.r));
  y = static_cast<int>(cy + radius * plat::sinDeg(option.r));
}

int TPanelRozmowy::draw() {
  const std::string place = kuc1 ? kuc1->lokalizacja : std::string();
  // sceneBehind draws only the farm and the park, so the wedding queues its ponies and draws its
  // scene and top bar here.
  if (place == "WESELE") {
    queuePoniesAt(place);
    if (wesele) wesele->rysuj(1);
    Use2D();
    if (gornegui) gornegui->rysuj("WESELE");
  } else {
    town::sceneBehind(place, true);
  }
  Use2D();
  int cx = 0, cy = 0;
  srodek(cx, cy);
  // rysujOpcjeRozmowy sets colour and scale but not alpha, so this value fades the icons and
  // titles as well. It goes back to 1 at the end, before start draws the pointer.
  plat::setAlpha(b);
  plat::setColor(255, 255, 255);
  plat::drawImage(talking, static_cast<float>(cx), static_cast<float>(cy));
  rysujOpcjeRozmowy();
  plat::setAlpha(1);
  return 0;
}

int TPanelRozmowy::rysujOpcjeRozmowy() {
  // Cleared on every draw, so a press counts only for the frame in which it is seen.
  wybor = -1;
  plat::setImageFont(smallFont);
  // Titles go over the whole ring: drawn with their icon, the icons after it would hide them.
  struct Title {
    // Points into the option's own title, which is valid because listaMozliwosci does not change
    // while this method runs.
    const std::string* text;
    int x, y;
  };
  std::vector<Title> titles;
  for (const auto& option : listaMozliwosci) {
    int x = 0, y = 0;
    punkt(*option, x, y);
    float scale = 0.5f;
    plat::setColor(255, 255, 255);
    bool under = false, pressed = false;
    // An option reacts when the pointer is less than 15 pixels from its point on both axes,
    // whatever the size of its picture.
    if (mouse && mouse->x > x - 15 && mouse->x < x + 15 && mouse->y > y - 15 &&
        mouse->y < y + 15) {
      under = true;
      pressed = plat::mouseDown(1);
    }
    const bool lit = under && !pressed;
    if (lit) scale = 0.7f;
    if (option->img) {
      // An icon of its own is drawn at full size and grows to 1.1 when lit; the substitute obr
      // uses 0.5 and 0.7 instead.
      const float s = lit ? 1.1f : 1.0f;
      plat::setScale(s, s);
      plat::drawImage(option->img, static_cast<float>(x), static_cast<float>(y));
    } else {
      plat::setScale(scale, scale);
      plat::drawImage(obr, static_cast<float>(x), static_cast<float>(y));
    }
    plat::setScale(1, 1);
    if (lit) {
      const int own = kuc2 ? kuc2->screenx : 0;
      // The title goes on the side away from the partner. With the partner at 400, an icon at 320
      // and a title 100 wide, the text starts at 205 and ends 15 pixels left of the icon's point.
      const int tx = x < own ? x - 15 - plat::textWidth(option->tytul) : x + 15;
      titles.push_back({&option->tytul, tx, y - 8});
    }
    if (pressed) wybor = option->nr;
  }
  plat::setScale(1, 1);
  for (const Title& t : titles) drawOutlinedText(*t.text, t.x, t.y, 255, 255, 255);
  return 0;
}

int TPanelRozmowy::sprawdzPrezent(const std::shared_ptr<TKucyk>& receiver,
                                  const std::shared_ptr<TKucyk>& giver) {
  // It is the receiver's record of the giver that counts, not the giver's own. A missing record
  // refuses the gift just as a stan below 6 does.
  const Rec back = receiver && giver ? TZnajomosc::getByKucyk(*receiver, giver.get()) : nullptr;
  if (back && back->stan >= 6) return 1;
  auto window = std::make_shared<TInfo>();
  // The message stands over the place of the talk.
  window->start(nullptr, town::tekst("teksty::rozmowa", "nieMozna"),
                giver ? giver->lokalizacja : std::string());
  return 0;
}

void TPanelRozmowy::wykonaj(int nr) {
  // By now start has already set db to 0, so the panel fades out whatever happens here, even when
  // a gift is refused.
  if (!kuc1 || !kuc2) return;
  TKucyk& a = *kuc1;
  TKucyk& p = *kuc2;
  if (nr == 1) {
    talk(a, 2, "zapoznanie", p, 2, "zapoznanie");
  } else if (nr >= 2 && nr <= 4) {
    // Drawn once and passed to both, so that the two ponies get the same number.
    const int m = plat::randInt(4, 6);
    talk(a, m, "dupaMaryny", p, m, "dupaMaryny");
  } else if (nr >= 5 && nr <= 13) {
    const int m = plat::randInt(6, 8);
    const std::string subject = std::to_string(nr - 4);
    talk(a, m, subject, p, m, subject);
  } else if (nr == 14) {
    talk(a, 4, "komplement", p, 4, "komplementowany");
  } else if (nr == 15) {
    talk(a, 4, "obraz", p, 4, "obrazany");
  } else if (nr == 16) {
    // Unlike the other talks, this one starts on the giver alone, and only if the receiver's
    // record allows it.
    if (sprawdzPrezent(kuc2, kuc1)) a.rozpocznijRozmowe(4, "prezent");
  } else if (nr == 17) {
    talk(a, 6, "przepros", p, 6, "przepraszany");
  } else if (nr == 18) {
    talk(a, 7, "opowiadaDowcip", p, 7, "sluchaDowcipu");
  } else if (nr == 19) {
    talk(a, 7, "oswiadczyny", p, 7, "oswiadczany");
  } else if (nr == 20) {
    talk(a, 4, "pociesza", p, 4, "pocieszany");
  } else if (nr == 21) {
    TSerduszko::wyemituj(kuc2);
  } else if (nr == 22) {
    talk(a, 3, "wesele", p, 3, "wesele");
  } else if (nr == 23) {
    talk(a, 4, "dzieci", p, 4, "o dzieciach");
  }
}

int TPanelRozmowy::start(const std::shared_ptr<TKucyk>& first,
                         const std::shared_ptr<TKucyk>& second) {
  kuc1 = first;
  kuc2 = second;
  daneStartowe();
  modal::dropEarlierInput();
  do {
    modal::frameStart();
    plat::cls();
    // The pointer is read before draw, because the hit test is made while the ring is drawn.
    if (mouse) mouse->fetchState();
    update();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    // One option per opening: a button held through the fade-out acts no more.
    if (wybor != -1 && db != 0) {
      const int chosen = wybor;
      wybor = -1;
      // Set before wykonaj: from here on the condition above rejects further presses while b runs
      // down.
      db = 0;
      wykonaj(chosen);
    }
  } while (db != 0 || b != 0);
  // The button that chose an option must not click the scene below.
  modal::releaseMouse();
  return 0;
}
