// The farm world's step of one frame, its 3D camera and light, and the care tools the
// selected pony works with: shower, brush, watering can and fertiliser.
#include <algorithm>
#include <cmath>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "engine3d/camera.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/procedural.h"
#include "farm/chmura.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/info.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/klasy.h"
#include "ponies/awatar.h"
#include "ponies/kucyk.h"
#include "ponies/pilka.h"
#include "profiles/profile_manager.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/zachcianka.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace farmwin {

// A replaceable handler: the farm code calls it through the variable, so another function can be
// assigned without touching the callers.
std::function<void(const std::string&)> info = [](const std::string& text) {
  auto w = std::make_shared<TInfo>();
  w->start(nullptr, text, "FARMA");
};

// Returns the window's own result. nawoz() takes 1 as consent, and passes yes = 1 with no = 0
// where it ignores the answer.
std::function<int(const std::string&, int, int)> pytanie = [](const std::string& text, int yes,
                                                              int no) {
  auto w = std::make_shared<TInfoYesOrNo>();
  return w->start(text, "FARMA", yes, no);
};

}  // namespace farmwin

namespace {

// The camera and light of the last farm: a farm loaded later takes them over, so the
// engine's eight lights are not used up by loads.
std::weak_ptr<TCamera> g_lastCamera;
std::weak_ptr<TLight> g_lastLite;

// Compares pointers, not contents. A weak pointer can still lock after the engine's list has
// dropped the object, so setup3d() needs this second test before it reuses one.
template <class List, class T>
bool inEngine(const List& list, const std::shared_ptr<T>& e) {
  return std::find(list.begin(), list.end(), e) != list.end();
}

std::string farmaUpdateTekst(const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, "Teksty", key, 0) : std::string();
}

// Without an active profile the result is empty, which matches neither "FARMA" nor "WESELE", so
// UpdateWorld() then starts no fade by itself and forces none.
std::string farmaUpdateStartPlace() {
  if (profileManager && profileManager->actProfile)
    return profileManager->actProfile->miejsceStartu;
  return std::string();
}

bool isCropField(const std::string& typ) {
  return typ == "POLETKO-D" || typ == "POLETKO-M" || typ == "POLETKO-K";
}

// Direction from the pointer toward the pony, 180 up to 540.
float pointerAngle(int dx, int dy) {
  // With the pointer 10 px right of the pony the angle is 0 and the result 180, pointing left.
  // Straight above it, -90 becomes 270 and then 450. The zero case gives a pointer exactly on the
  // pony a fixed 180.
  double a = (dx == 0 && dy == 0) ? 0.0 : plat::atan2Deg(dy, dx);
  if (a < 0) a += 360;
  return static_cast<float>(a + 180);
}

void normalSpeed() {
  if (gornegui)
    gornegui->normalGameTime();
  else if (WorldTime)
    WorldTime->normalTime();
}

void removeItem(TKucyk& k, const std::shared_ptr<TPrzedmiotKuca>& item) {
  k.listaRzeczy.remove(item);
  k.uPrzedmiot.reset();
}

}  // namespace

// Leaves only weak references behind, so a farm that has gone does not by itself keep its camera
// or light alive for the next setup3d().
TFarma::~TFarma() {
  if (camera) g_lastCamera = camera;
  if (lite) g_lastLite = lite;
}

// Moves by 0.05 per unit of delta, about 20 steps from 0 to 1 at delta 1. The min and max make the
// fade land exactly on its target, which the equality tests in UpdateWorld() rely on.
void krokZaslony(float& fade, float cel) {
  if (fade < cel) fade = std::min(fade + 0.05f * delta, cel);
  if (fade > cel) fade = std::max(fade - 0.05f * delta, cel);
}

// Swings alfa between 0.1 and 0.23, turning at each end. At delta 1 one sweep takes about 65 steps
// (0.13 / 0.002).
void pulsujRamke(float& alfa, int& kierunek) {
  alfa += static_cast<float>(kierunek) * 0.002f * delta;
  if (alfa < 0.1f) {
    alfa = 0.1f;
    kierunek = 1;
  } else if (alfa > 0.23f) {
    alfa = 0.23f;
    kierunek = -1;
  }
}

int TFarma::setup3d() {
  auto cam = g_lastCamera.lock();
  if (cam && !inEngine(TCamera::cam_list, cam)) cam.reset();
  if (!cam) {
    cam = CreateCamera();
    if (cam) {
      // Only a new camera gets its viewport, fog mode and tilt; a reused one keeps the state it
      // already has.
      CameraViewport(cam, 0, 0, 800, 600);
      CameraFogMode(cam, 0);
      RotateEntity(cam, 45, 0, 0, 0);
    }
  }
  camera = cam;
  auto light = g_lastLite.lock();
  if (light && !inEngine(TLight::light_list, light)) light.reset();
  if (!light) {
    light = CreateLight(2);
    // Eight lights in use: none is made, and nothing is moved.
    if (light) {
      TranslateEntity(light, -1495, 1825, -2200, 0);
      LightRange(light, 3000);
    }
  }
  lite = light;
  AmbientLight(120, 120, 120);
  g_lastCamera = camera;
  g_lastLite = lite;
  return 0;
}

// ---------------------------------------------------------------- the world step

int TFarma::oczyscZadaniaKucykow() {
  for (const auto& k : listaKucykow)
    if (k) k->oczyscZadania();
  return 0;
}

TWspolrzedne centrujNaKucyka(const std::shared_ptr<TKucyk>& pony) {
  TWspolrzedne at;
  if (!pony) return at;
  // Shifts the view by the pony's distance from (400, 300), the middle of the 800 by 600 viewport.
  // A pony at (500, 250) asks for a move of (100, -50).
  if (farma) farma->moveFarm(pony->screenx - 400, pony->screeny - 300);
  at.x = pony->screenx;
  at.y = pony->screeny;
  return at;
}

// Ponies move first, then are counted and queued for drawing, then tools and clicks are handled.
// The fade comes after that, so a target set earlier in the frame already takes effect in it.
int TFarma::UpdateWorld() {
  if (kucyk && kucyk->lokalizacja != "FARMA") kucyk.reset();
  TKucyk::updateAll();
  TChmura::updateAll(listaChmur);
  // A ball that wears out leaves the list inside its own update.
  if (WorldTime && WorldTime->licznikCzasu != 0) {
    for (auto it = pilki.begin(); it != pilki.end();) {
      // The iterator has already moved on and the copy holds the ball, so the ball can remove
      // itself from the list during update() without breaking the loop.
      const auto ball = *it++;
      if (ball) ball->update();
    }
  }

  liczbaKucykowGracza = 0;
  int sleepers = 0;
  bool anyOwn = false;
  const bool queue = warstwaGotowa(2);
  for (const auto& k : listaKucykow) {
    if (!k) continue;
    if (k->obcy == 0) anyOwn = true;
    // Counts the player's own ponies that are on the farm and not on their way back. Sleepers are
    // a subset of these, while anyOwn also covers ponies that are elsewhere.
    if (k->lokalizacja == "FARMA" && k->obcy == 0 && k->akcja != "powrotNaFarme") {
      ++liczbaKucykowGracza;
      if (k->akcja2 == "spi" || k->akcja2 == "odpoczywa") ++sleepers;
    }
    if (k->lokalizacja == "FARMA") {
      k->makeScreenCoords();
      // The 30 px margin around the 800 by 600 view keeps a pony queued while its anchor point is
      // just off the edge.
      if (queue && k->screenx > -30 && k->screeny > -30 && k->screenx < 830 && k->screeny < 630)
        zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
    }
  }

  if (kucyk && mouse) {
    sprawdzDodatkoweIkony(kucyk);
    if (kucyk->akcja2 == "prysznic") {
      mouse->kapielMouse();
      kat();
    }
    if (kucyk->akcja2 == "szczotka") {
      mouse->szczotkowanieMouse();
      kat();
    }
    for (const char* tool : {"hydrant", "nawoz"}) {
      if (kucyk->akcja2 != tool) continue;
      if (kucyk->akcja2 == "hydrant")
        mouse->konewkaMouse();
      else
        mouse->nawozMouse();
      // Must follow the cursor call above: the search can put the tool away and restore the normal
      // cursor, which a later konewkaMouse() or nawozMouse() would override.
      auto field = najblizszePoletko();
      mouse->moznaKozystac = field ? 1 : 0;
      mouse->obiektPod = field;
    }
    if (kucyk && maingui) {
      // The model parts in the panel all get the same time, converted once from the farm pony's
      // animation, so they stay in step with each other.
      const float at = awatar::poza(kucyk->anim_time);
      for (const auto& e : {maingui->mesh, maingui->wlosy, maingui->ogon})
        if (e) SetAnimTime(e, at, 0);
      if (kucyk->okulary && maingui->okulary) SetAnimTime(maingui->okulary, at, 0);
    }
  }

  TSerduszko::updateAll();
  TZzz::updateAll();
  if (fade == 0 && dFade == 0) pointAndClick();

  if (WorldTime && WorldTime->licznikCzasu > 0) pulsujRamke(alfaRamki, kierunek);

  // Only a farm with no fade asked for starts the time skip or the park, so a target set
  // before (main menu, births, weddings) is never replaced. A game without a pony of the
  // player's has nobody to wait for.
  if (anyOwn && sleepers == liczbaKucykowGracza && farmaUpdateStartPlace() == "FARMA" &&
      celPoFade != 2 && dFade == 0) {
    // With three own ponies on the farm and all three asleep or resting, 3 == 3 starts the fade.
    // With all of them away it is 0 == 0, which also passes; kucWParku() then picks the park (1)
    // or the time skip (5).
    dFade = 1;
    celPoFade = kucWParku() > 0 ? 1 : 5;
  }

  krokZaslony(fade, dFade);

  if (farmaUpdateStartPlace() == "WESELE") {
    // A profile that starts at the wedding party is held fully dark from the first frame. This has
    // to come after krokZaslony(), or the step could lift the fade again.
    fade = 1;
    dFade = 1;
  }

  // These are separate tests, not an else chain, so a branch that set celPoFade to a higher target
  // listed below would run that one in the same frame.
  if (fade == 1 && dFade == 1) {
    if (celPoFade == 1) {
      if (kucyk) kucyk->oczyscZadania();
      if (park) park->start(nullptr);
      playMusic();
    }
    if (celPoFade == 2) {
      if (kucyk) kucyk->oczyscZadania();
      if (park) park->start(kucyk);
      playMusic();
    }
    if (celPoFade == 3) {
      oczyscZadaniaKucykow();
      birthDay();
    }
    if (celPoFade == 4) {
      oczyscZadaniaKucykow();
      rozpocznijWesele();
    }
    if (celPoFade == 5) przewinCzas();
    // Only the target is cleared here. dFade is left at 1, so this branch does not itself bring
    // the farm back into view.
    if (celPoFade == 400) {
      wyczyscKucyki();
      celPoFade = 0;
    }
    if (celPoFade == 500) {
      oczyscZadaniaKucykow();
      // The couple the load took, which names the party's wedding.
      const WeseleDoWznowienia resumed = weseleDoWznowienia(wesele ? wesele->mlodyKucyk1 : nullptr,
                                                            wesele ? wesele->mlodyKucyk2 : nullptr);
      if (resumed.kuc1 && resumed.kuc2) {
        // Held, as a new party's wedding is from its ceremony on: the clock must not bring
        // the ceremony once the party is over.
        if (resumed.slub) resumed.slub->zaliczony = 1;
        // Passes no guest list and ends with 1, where rozpocznijWesele() passes the list and 0 for
        // a new party.
        if (wesele) wesele->start(resumed.kuc1, resumed.kuc2, nullptr, 0, 0, 0, 1);
      } else {
        // A saved party whose couple is gone: its ponies go home and the farm goes on.
        if (wesele) {
          wesele->Kucyki.clear();
          for (const auto& k : listaKucykow)
            if (k && k->lokalizacja == "WESELE") wesele->Kucyki.push_back(k);
          wesele->daneWychodzace();
        }
        // The start place must change along with the fade: left at "WESELE", it would force the
        // screen dark again on the next frame.
        if (profileManager && profileManager->actProfile)
          profileManager->actProfile->miejsceStartu = "FARMA";
        dFade = 0;
        celPoFade = 0;
        farmwin::info("NIE MA SLUBU NA TEJ DACIE!");
      }
    }
  }

  sprawdzZbieractwo();

  if (WorldTime) {
    // The evening tint grows by 1/500 a minute: 20:30 gives 150 / 500 = 0.3, and 0.35 is reached
    // at 20:55. In the morning it holds 0.35 until 4:05, is 0.24 at 5:00 and 0 from 7:00; the
    // clamp catches the negative values after that.
    const float h = static_cast<float>(WorldTime->g), m = static_cast<float>(WorldTime->m);
    if (h >= 18 && h <= 24)
      alphaCalunu = std::min(((h - 18) * 60 + m) / 500, 0.35f);
    else if (h >= 0 && h <= 7)
      alphaCalunu = std::clamp(((7 - h) * 60 - m) / 500, 0.0f, 0.35f);
    else
      alphaCalunu = 0;
  }
  return 0;
}

// ---------------------------------------------------------------- shower and brush

int TFarma::prysznicTutorial() {
  if (!WorldTime) return 0;
  // Leaving step 7 also makes the test in prysznic() fail from now on, so the four-second deadline
  // is not pushed back by each further call.
  WorldTime->krokTutoriala = 8;
  WorldTime->czasTutoriala = plat::millis() + 4000;
  return 0;
}

int TFarma::kat() {
  if (!kucyk || !mouse) return 0;
  mouse->obrot = pointerAngle(mouse->x - kucyk->screenx, mouse->y - kucyk->screeny);
  return 0;
}

// One step of the shower, scaled by delta where values change. It works without an item too,
// unlike szczotkowanie().
int TFarma::prysznic() {
  if (!kucyk || !mouse) return 0;
  normalSpeed();
  centrujNaKucyka(kucyk);
  mouse->kapielMouse();
  if (WorldTime && WorldTime->warunek == 4 && WorldTime->krokTutoriala == 7) prysznicTutorial();
  const int dx = mouse->x - kucyk->screenx, dy = mouse->y - kucyk->screeny;
  const float a = pointerAngle(dx, dy);
  // Whole pixels, with the fraction cut off: dx = 30 and dy = 40 give 50. The drops receive it
  // together with the angle toward the pony.
  const float d =
      static_cast<float>(static_cast<int>(std::sqrt(double(dx) * dx + double(dy) * dy)));
  for (int i = 0; i < 150; ++i) {
    const float spread = static_cast<float>(plat::randFloat(-8, 8));
    const int offY = plat::randInt(-3, 3);
    const int offX = plat::randInt(-3, 3);
    TWoda::dodaj(mouse->x + offX, mouse->y + offY, a + spread, d);
  }
  if (globalSnd) globalSnd->shower();
  mouse->obrot = a;
  // 70 is the limit without an item; an item with a wskaznik sets its own. Once the item wears
  // out, later calls fall back to 70.
  float ceiling = 70;
  if (auto item = kucyk->uPrzedmiot.as<TPrzedmiotKuca>()) {
    if (item->wskaznik) ceiling = static_cast<float>(item->wskaznik->adCecha[5][0]);
    item->stan -= 0.006f * delta;
    if (item->stan < 0) removeItem(*kucyk, item);
  }
  // The test comes before the addition, so the value passed can go slightly over the ceiling:
  // 69.99 becomes 70.05 at delta 1, and then the rise stops.
  if (kucyk->Cechy[5] < ceiling) kucyk->UstawCechyKucyka(kucyk->Cechy[5] + 0.06f * delta, 5);
  // 0 means not chosen yet; the value drawn, 1 or 2, then stays for the following calls.
  if (kucyk->pomocniczyPrzelacznik == 0) kucyk->pomocniczyPrzelacznik = plat::randInt(1, 2);
  return 0;
}

int TFarma::szczotkowanie() {
  if (!kucyk || !mouse) return 0;
  auto brush = kucyk->uPrzedmiot.as<TPrzedmiotKuca>();
  // Moving out of range or having no brush ends the action itself, so the caller need not check
  // for either.
  if (mouse->pozaZasiegiem != 0 || !brush) {
    kucyk->akcja2 = "noaction";
    return 0;
  }
  // The local copy keeps the whole step on one pony, even if the selection changes while the
  // message window is handled.
  auto pony = kucyk;
  normalSpeed();
  centrujNaKucyka(pony);
  mouse->szczotkowanieMouse();
  kat();
  if (globalSnd) globalSnd->szczotka();
  // Read before the brush can be removed, so its last stroke still counts. Without a wskaznik both
  // caps stay 0 and values of 0 or more do not rise.
  float beautyCap = 0, comfortCap = 0;
  if (brush->wskaznik) {
    beautyCap = static_cast<float>(brush->wskaznik->adCecha[3][0]);
    comfortCap = static_cast<float>(brush->wskaznik->adCecha[5][0]);
  }
  brush->stan -= 0.003f * delta;
  if (brush->stan < 0) {
    pony->listaRzeczy.remove(brush);
    pony->odblokujPrzedmiot();
    pony->uPrzedmiot.reset();
    mouse->normalMouse();
    farmwin::info(farmaUpdateTekst("zurzycieSzczotki"));
  }
  if (pony->Cechy[3] < beautyCap) pony->UstawCechyKucyka(pony->Cechy[3] + 0.03f * delta, 3);
  if (pony->Cechy[5] < comfortCap) pony->UstawCechyKucyka(pony->Cechy[5] + 0.02f * delta, 5);
  if (pony->pomocniczyPrzelacznik == 0) pony->pomocniczyPrzelacznik = plat::randInt(1, 2);
  return 0;
}

// ---------------------------------------------------------------- watering and fertilising

std::shared_ptr<TObiekt> TFarma::najblizszePoletko() {
  if (!mouse) return nullptr;
  for (const auto& o : specjale) {
    if (!o) continue;
    auto s = TSpecjalny::getById(o->id);
    if (!s) continue;
    // Turns a map position into a screen one by subtracting the scroll, whole 128 px tiles plus a
    // pixel remainder. With o->x = 1000, ox = 5 and osx = 20 it gives 1070 - 660 = 410.
    const int sx = o->x + 70 - (128 * ox + osx);
    const int sy = o->y - 20 - (128 * oy + osy);
    const int dx = std::abs(mouse->x - sx), dy = std::abs(mouse->y - sy);
    if (isCropField(s->typ) && dx < 80 && dy < 60) return o;
    const bool inStationBox = mouse->leftPressed && dx < 60 && dy < 80;
    if ((s->typ == "HYDRANT" && mouse->nrWskaznika == 15 && inStationBox) ||
        (s->typ == "NAWOZ" && mouse->nrWskaznika == 17 && inStationBox)) {
      zlikwidujPodlewanieLubNawozenie();
      return nullptr;
    }
  }
  return nullptr;
}

// Each part is checked separately, so the sound stops and the cursor is reset even when no pony is
// selected.
int TFarma::zlikwidujPodlewanieLubNawozenie() {
  if (globalSnd) globalSnd->stopShower();
  if (kucyk) {
    kucyk->akcja2 = "noaction";
    kucyk->odblokujPrzedmiot();
  }
  if (mouse) {
    mouse->normalMouse();
    mouse->clearMouse();
  }
  return 0;
}

int TFarma::podlej(const std::shared_ptr<TObiekt>& field) {
  if (!field) return 0;
  // At delta 1 an empty field counts as watered after 46 calls, when it reaches 92, and is full at
  // 100 after 50.
  field->woda += 2.0f * delta;
  if (field->woda > 100) {
    field->woda = 100;
    // A time one millisecond in the past makes the tutorial's deadline already due, rather than
    // waiting for it.
    if (WorldTime && WorldTime->warunek == 4 && WorldTime->krokTutoriala == 25)
      WorldTime->czasTutoriala = plat::millis() - 1;
  }
  if (field->woda > 90) field->podlany = 1;
  return 0;
}

std::shared_ptr<TObiekt> TFarma::uzywanyNawoz() {
  return kucyk ? kucyk->dPrzedmiot.as<TObiekt>() : nullptr;
}

// A full field returns early and costs nothing. At delta 1, filling one from 0 takes 50 calls and
// 2.5 from the store, so a store of 100 covers about 40 fields.
int TFarma::nawozuj(const std::shared_ptr<TObiekt>& field) {
  if (!field || field->nawoz >= 100) return 0;
  auto store = uzywanyNawoz();
  if (!store) return 0;
  store->nawoz -= 0.05f * delta;
  // The step that empties the store gives the field nothing; nawoz() then offers the refill on its
  // next call.
  if (store->nawoz <= 0) {
    store->nawoz = 0;
    return 0;
  }
  field->nawoz = std::min(field->nawoz + 2.0f * delta, 100.0f);
  if (field->nawoz > 90) field->nawozony = 1;
  return 0;
}

int TFarma::nawoz() {
  auto store = uzywanyNawoz();
  if (!store || !mouse) return 0;
  if (store->nawoz > 0) {
    normalSpeed();
    centrujNaKucyka(kucyk);
    mouse->nawozMouse();
    auto field = najblizszePoletko();
    if (field) {
      for (int i = 0; i < 3; ++i) {
        const int offX = plat::randInt(-3, 3);
        const int offY = plat::randInt(-3, 3);
        // 90 points straight down the screen: pointerAngle() gives 450, the same direction, for a
        // pointer right above the pony.
        TNawoz::dodaj(mouse->x + offX, mouse->y + offY,
                      90 + static_cast<float>(plat::randFloat(-25, 25)), 70);
      }
      if (globalSnd) globalSnd->shower();
      mouse->moznaKozystac = 1;
      nawozuj(field);
    } else {
      mouse->moznaKozystac = 0;
    }
    return 0;
  }
  mouse->moznaKozystac = 0;
  if (globalSnd) globalSnd->stopShower();
  // The refill costs 250: it is offered only to a wallet that can pay it.
  const int cash = KasaGracza ? KasaGracza->cash : 0;
  if (cash >= 250) {
    // Store and wallet change only after the answer 1; any other answer leaves both as they were.
    if (farmwin::pytanie(farmaUpdateTekst("brakNawozu1"), 1, 1) == 1) {
      store->nawoz = 100;
      if (KasaGracza) KasaGracza->dodajKase(-250);
      farmwin::pytanie(farmaUpdateTekst("napelnione"), 1, 0);
    }
  } else {
    farmwin::info(farmaUpdateTekst("brakNawozu2"));
  }
  return 0;
}

// Same flow as nawoz(), but the water comes from no store, so nothing runs out and no refill is
// asked for.
int TFarma::hydrant() {
  if (!kucyk || !mouse) return 0;
  normalSpeed();
  centrujNaKucyka(kucyk);
  mouse->konewkaMouse();
  auto field = najblizszePoletko();
  if (field) {
    for (int i = 0; i < 150; ++i)
      TWoda::dodaj(mouse->x, mouse->y, 90 + static_cast<float>(plat::randFloat(-10, 10)), 70);
    if (globalSnd) globalSnd->shower();
    mouse->moznaKozystac = 1;
    podlej(field);
  } else {
    mouse->moznaKozystac = 0;
  }
  // Once watering over a field has begun in tutorial step 25, the arrows have done their job and
  // are cleared; the emptiness test skips repeats.
  if (mouse->moznaKozystac == 1 && WorldTime && WorldTime->warunek == 4 &&
      WorldTime->krokTutoriala == 25 && !listaStrzalek.empty())
    listaStrzalek = {};
  return 0;
}

// Gives 1 only while the selected pony's current action is "nawoz"; with no pony selected it gives
// 0.
int TFarma::nawozenie() { return kucyk && kucyk->akcja2 == "nawoz" ? 1 : 0; }
