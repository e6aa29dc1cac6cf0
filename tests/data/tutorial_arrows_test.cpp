// Every tutorial arrow on the shipped data: its tip, found in the shipped arrow picture and
// turned and placed as the arrow draws itself, reaches the button or object that its tip
// names while it bobs, as that screen's own hit test sees a click there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "economy/artykuly.h"
#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/obiekt.h"
#include "economy/sklep.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/catalogues/catalogue_lists.h"
#include "farm/farma.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/places/places.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/wybieranie_jedzenia.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "shell/zachcianka.h"
#include "town/lista_wyjsc.h"
#include "world/gazeta.h"
#include "world/world_time.h"

namespace tutorial_arrows_test {

namespace {

// A tip that is only counted: the window itself is not part of these checks.
class NoWindowTip : public TTutorial {
 public:
  std::shared_ptr<TTutorialTip> start(int id, const std::string&, const std::shared_ptr<TKucyk>&,
                                      int) override {
    auto tip = std::make_shared<TTutorialTip>();
    tip->id = id;
    return tip;
  }
};

// The tip of the shipped picture: the middle of its rightmost opaque column.
struct Tip {
  float x = 0, y = 0;
};

Tip pictureTip(const plat::Image& img) {
  const plat::Pixmap& pm = img.frame(0);
  int right = -1, top = 0, bottom = 0;
  for (int x = 0; x < pm.width(); ++x)
    for (int y = 0; y < pm.height(); ++y)
      if ((pm.readPixel(x, y) >> 24) > 128) {
        if (x > right) right = x, top = bottom = y;
        if (x == right) bottom = y;
      }
  return {static_cast<float>(right), (top + bottom) / 2.0f};
}

struct Point {
  int x, y;
};

class TutorialArrows : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* p : kPlaces)
      if (const auto* scene = places::find(p)) keptPlaces.emplace_back(p, *scene);
    game = std::make_unique<InGameFolder>(GAME_BUILD_DIR);
    ASSERT_TRUE(game->entered);
    plat::setClockSource([this] { return now; });
    delta = 1;
    mouse = std::make_shared<TKucykiMouse>();
    KasaGracza = std::make_shared<TKasa>();
    KasaGracza->cash = 5000;
    WorldTime = std::make_shared<TWorldTime>();
    tutorial = std::make_shared<NoWindowTip>();
    testing::internal::CaptureStdout();
    ASSERT_EQ(farma->reloadElements(), 0);
    std::string unit;
    readArticles("dane/lang/eng/artykuly.tsc", unit);
    farma->loadScenario("tutorialscenario.tsc", nullptr);
    budowanie = std::make_shared<TBudowanie>();
    budowanie->setup();
    Sklep = std::make_shared<TSklep>();
    Sklep->setup();
    gornegui = std::make_shared<TGorneGui>();
    gornegui->setup();
    maingui = std::make_shared<TMainGui>();
    maingui->stworzgui();
    keptWishTexts = TZachcianka::trescZachcianki;
    keptWishImages = TZachcianka::images;
    TZachcianka::loadGfx();
    testing::internal::GetCapturedStdout();
    WorldTime->warunek = 4;
    WorldTime->setupTutorial();
    farma->ox = farma->oy = farma->osx = farma->osy = 0;
    pony = WorldTime->kucykTutoriala();
    ASSERT_TRUE(pony);
    farma->kucyk = pony;
    // Room in the storage for whatever the shop's clicks put in the basket.
    farma->pojemnosc = 1000;
    TStrzalka::setup();
    ASSERT_TRUE(TStrzalka::img);
    tip = pictureTip(*TStrzalka::img);
    listaStrzalek = {};
    modal::frameHook = watchdog;
  }
  // A window these checks do not expect would wait for ever.
  static void watchdog() {
    static int frames = 0;
    if (++frames > 2000) {
      std::fprintf(stderr, "a window stayed open\n");
      std::_Exit(3);
    }
  }
  void TearDown() override {
    listaStrzalek = {};
    modal::frameHook = {};
    plat::setDrawRecorder({});
    TStrzalka::img.reset();
    Sklep.reset();
    budowanie.reset();
    gornegui.reset();
    maingui.reset();
    tutorial.reset();
    wybierzJedzenie.reset();
    gazeta.reset();
    Wyjscie.reset();
    park.reset();
    parkGui.reset();
    konstrukt.reset();
    wyczyscKucyki();
    listaZywnosci.clear();
    listaZabawek.clear();
    listaUpominkow.clear();
    listaRzeczyOsobistych.clear();
    WorldTime.reset();
    KasaGracza.reset();
    mouse.reset();
    plat::setClockSource({});
    game.reset();
    TZachcianka::trescZachcianki = keptWishTexts;
    TZachcianka::images = keptWishImages;
    // The screens set up here registered their places: the ones before come back.
    for (const char* p : kPlaces) places::remove(p);
    for (const auto& [name, scene] : keptPlaces) places::add(name, scene);
  }
  static constexpr const char* kPlaces[] = {"BUDOWANIE", "SKLEP", "MAPA", "MAPKA"};
  std::vector<std::pair<std::string, places::Scene>> keptPlaces;
  decltype(TZachcianka::trescZachcianki) keptWishTexts;
  decltype(TZachcianka::images) keptWishImages;

  // The tip on the screen at each point of the arrow's bob, as the arrow draws itself.
  std::vector<Point> tips(TStrzalka& a) const {
    std::vector<Point> out;
    plat::setDrawRecorder([&](const plat::DrawRecord& d) {
      if (d.kind != plat::DrawRecord::kImage || d.img != TStrzalka::img.get()) return;
      const double r = d.rotation * 3.14159265358979323846 / 180.0;
      const double u = tip.x - d.img->handleX(), v = tip.y - d.img->handleY();
      out.push_back({static_cast<int>(std::lround(d.x + u * std::cos(r) - v * std::sin(r))),
                     static_cast<int>(std::lround(d.y + u * std::sin(r) + v * std::cos(r)))});
    });
    for (int d = 0; d <= 15; ++d) {
      a.kat = a.pomKat;
      a.aktOd = static_cast<float>(d);
      a.draw();
    }
    plat::setDrawRecorder({});
    return out;
  }

  // A left click at the point, as a menu polls it: the button that takes it, 0 for none.
  static int clickOn(TMenu& menu, int x, int y) {
    mouse->x = x, mouse->y = y;
    mouse->leftPressed = 1;
    menu.setstate(1, 1);
    const int id = menu.State();
    mouse->leftPressed = 0;
    return id;
  }
  static void pointAt(int x, int y) { mouse->x = x, mouse->y = y; }

  // The lesson's step run by the script; the last arrow it made.
  std::shared_ptr<TStrzalka> scriptArrow(int lesson, int step) {
    WorldTime->lekcja = lesson;
    WorldTime->krokTutoriala = step;
    WorldTime->czasTutoriala = now - 1;
    listaStrzalek = {};
    WorldTime->sprawdzTutorial("FARMA");
    return listaStrzalek.empty() ? nullptr : listaStrzalek.back();
  }

  std::shared_ptr<TObiekt> placeEquipment(int id, int x, int y) {
    return farma->dodajSpecjalne(id, x, y);
  }

  // Food `id` bought into the storage.
  static void stock(int id, int count) {
    auto a = std::make_shared<TArt>();
    a->id = id;
    a->liczba = count;
    farma->listaKupionejZywnosci.push_back(a);
  }

  // A left click over the shop's articles: the article it puts in the basket, 0 for none.
  static int shopArticle(int x, int y) {
    Sklep->listaWybranych.clear();
    mouse->x = x, mouse->y = y;
    mouse->leftPressed = 1;
    Sklep->draw();
    mouse->leftPressed = 0;
    return Sklep->listaWybranych.empty() ? 0 : Sklep->listaWybranych.back()->id;
  }

  // A left click over the building window's articles of the tab: the article chosen, -1 none.
  static int buildingArticle(int tab, int x, int y) {
    budowanie->aktCat = tab;
    budowanie->nr = 1;
    budowanie->wybranyArt = -1;
    mouse->x = x, mouse->y = y;
    mouse->leftPressed = 1;
    budowanie->draw();
    mouse->leftPressed = 0;
    return budowanie->wybranyArt;
  }

  // The building window's step run; its arrow in the field.
  std::shared_ptr<TStrzalka> windowArrow(int krok, std::shared_ptr<TStrzalka> TBudowanie::*field) {
    budowanie->krok = krok;
    budowanie->czas = now - 1;
    budowanie->updateTutorial();
    return (*budowanie).*field;
  }

  // The article confirmed in the building window at the lesson's step: the farm arrow over
  // where it goes; the step moves on to the one at which it is placed.
  std::shared_ptr<TStrzalka> confirmed(int step, int id) {
    WorldTime->lekcja = 1;
    WorldTime->krokTutoriala = step;
    budowanie->aktCat = TBudowanie::kTabEquipment;
    budowanie->wybranyArt = id;
    listaStrzalek = {};
    budowanie->executeTutorial();
    return listaStrzalek.empty() ? nullptr : listaStrzalek.back();
  }

  // The building tool holding equipment `id` takes the pointer's spot.
  static bool toolPlaces(int id, int x, int y) {
    konstrukt = std::make_shared<TKonstrukt>();
    konstrukt->specjal = TSpecjalny::getById(id);
    konstrukt->Kat = 3;
    mouse->x = x, mouse->y = y;
    konstrukt->update();
    return konstrukt->nieMoznaStawiac == 0;
  }

  // The town map's first frames in the lesson: the arrow it puts up.
  std::shared_ptr<TStrzalka> mapArrow(int lesson) {
    Wyjscie = std::make_shared<TListaWyjsc>();
    Wyjscie->setup();
    WorldTime->lekcja = lesson;
    WorldTime->krokTutoriala = 0;
    std::shared_ptr<TStrzalka> arrow;
    int frames = 0;
    modal::frameHook = [&] {
      if (Wyjscie->strzalkaParku) arrow = Wyjscie->strzalkaParku;
      if (++frames >= 3) Wyjscie->wyjdz = 1;
    };
    Wyjscie->start();
    modal::frameHook = watchdog;
    return arrow;
  }

  // The newspaper open at its first or second page, its tutorial arrows made.
  void openPaper(int page) {
    if (!gazeta) {
      gazeta = std::make_shared<TGazeta>();
      gazeta->setup();
    }
    gazeta->miejsce = "FARMA";
    gazeta->s = gazeta->dScale = 1;
    gazeta->y = gazeta->dy = 310;
    gazeta->stronaA = gazeta->stronadA = static_cast<float>(page);
    gazeta->update();
  }

  int now = 100000;
  std::unique_ptr<InGameFolder> game;
  std::shared_ptr<TKucyk> pony;
  Tip tip;
};

struct Case {
  const char* name;
  // Sets the screen up and runs the code that makes the arrow.
  std::function<std::shared_ptr<TStrzalka>()> arrow;
  // Whether a click at the screen point reaches what the tip names.
  std::function<bool(int, int)> hits;
};

// The tip reaches its target for a few pixels of the bob at least.
constexpr int kMinHits = 4;

// A picture on the screen; a point well on it stays 8 pixels clear of its edges.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool wellOn(int px, int py) const {
    constexpr int kClear = 8;
    return px >= x + kClear && px < x + w - kClear && py >= y + kClear && py < y + h - kClear;
  }
};

Box pictureAt(const plat::Image* img, int fx, int fy) {
  if (!img) return {};
  return {fx - int(img->handleX()) - (farma->ox * 128 + farma->osx),
          fy - int(img->handleY()) - (farma->oy * 128 + farma->osy), img->width(), img->height()};
}

// The standing picture of placed equipment: its first decoration piece, as the farm draws it.
Box equipmentPicture(const TObiekt& o) {
  const auto rec = TSpecjalny::getById(o.id);
  if (!rec || rec->dekory.empty() || !rec->dekory.front()) return {};
  const auto& part = *rec->dekory.front();
  return pictureAt(TObrazek::getImgByID(listaScenerii, part.id).get(), o.x + part.x - rec->hx,
                   o.y + part.y - rec->hy);
}

// The bed laid in the first stable whose picture lies well under the screen point.
std::shared_ptr<TObiekt> stableBedUnder(int px, int py) {
  const auto stable = farma->stajnie.empty() ? nullptr : farma->stajnie.front();
  for (const auto& o : farma->podlogi) {
    const auto rec = o ? TObrazek::getObiektByID(listaPodlog, o->id) : nullptr;
    if (!rec || !stable || o->wskaznik != stable || (rec->typ != "leze" && rec->typ != "leze-S"))
      continue;
    if (pictureAt(rec->img.get(), o->x, o->y).wellOn(px, py)) return o;
  }
  return nullptr;
}

// The walk step's arrow marks an area the pony is to reach, not something clicked.

TEST_F(TutorialArrows, EveryTipReachesWhatItNames) {
  auto topBar = [](int id) {
    return [id](int x, int y) { return clickOn(*gornegui->gorneMenu, x, y) == id; };
  };
  auto ponyPanel = [](int id) {
    return [id](int x, int y) { return clickOn(*maingui->belkaDolna, x, y) == id; };
  };
  auto equipmentAt = [](std::shared_ptr<TObiekt>* o) {
    return [o](int x, int y) {
      pointAt(x, y);
      return farma->wskazanySpecial() == *o;
    };
  };
  auto fieldHit = [](int x, int y) {
    pointAt(x, y);
    const auto o = farma->wskazanySpecial();
    return o && o->id == 5;
  };
  // A click that reaches the object, with the tip well on its picture, not at an edge of
  // it or on the ground beside it.
  auto onPicture = [](std::function<bool(int, int)> reaches, std::function<Box()> picture) {
    return [reaches, picture](int x, int y) { return reaches(x, y) && picture().wellOn(x, y); };
  };
  std::shared_ptr<TObiekt> storage, umbrella, shower, tap, pointedBed;
  std::shared_ptr<TKucyk> companion = WorldTime->kucykPomocnik;
  ASSERT_TRUE(companion);
  const Case cases[] = {
      // Before any equipment stands in the yard the lesson builds in.
      {"where the crop field goes", [&] { return confirmed(20, 5); },
       [&](int x, int y) { return toolPlaces(5, x, y); }},
      {"where the water tap goes", [&] { return confirmed(22, 10); },
       [&](int x, int y) { return toolPlaces(10, x, y); }},
      {"where the storage goes", [&] { return confirmed(25, 4); },
       [&](int x, int y) { return toolPlaces(4, x, y); }},
      {"tip 3: the pony",
       [&] {
         pony->screenx = 400, pony->screeny = 330;
         farma->kucyk = nullptr;
         return scriptArrow(0, 0);
       },
       [&](int x, int y) {
         pointAt(x, y);
         return farma->_kliknietyKucyk() == pony;
       }},
      {"tip 4: the pony's hunger wish",
       [&] { return scriptArrow(0, 2); },
       [&](int x, int y) {
         // The first wish icon, where the panel's arc puts it.
         TZachcianka wish;
         wish.typ = 1;
         wish.k = 120;
         wish.obliczxy();
         pointAt(x, y);
         wish.RysujIkone(0);
         TZachcianka::Overed = nullptr;
         return wish.onOver == 1;
       }},
      {"tip 5: Shop", [&] { return scriptArrow(0, 3); }, topBar(TGorneGui::kShop)},
      {"tip 8: Shop", [&] { return scriptArrow(0, 5); }, topBar(TGorneGui::kShop)},
      {"tip 12: the collectible",
       [&] {
         const auto a = scriptArrow(0, 8);
         // The view scrolled to bring it in.
         farma->moveFarm(400, 0);
         return a;
       },
       [&](int x, int y) {
         pointAt(x, y);
         const auto c = farma->wskazanyKolektor(0);
         return c && c == farma->listaKolektorow.back();
       }},
      {"tip 17: Build", [&] { return scriptArrow(1, 1); }, topBar(TGorneGui::kBuilding)},
      {"tip 21: Build", [&] { return scriptArrow(1, 3); }, topBar(TGorneGui::kBuilding)},
      {"tip 23: Build", [&] { return scriptArrow(1, 5); }, topBar(TGorneGui::kBuilding)},
      {"tip 46: Build", [&] { return scriptArrow(1, 20); }, topBar(TGorneGui::kBuilding)},
      {"tip 48: Build", [&] { return scriptArrow(1, 22); }, topBar(TGorneGui::kBuilding)},
      {"tip 51: Build", [&] { return scriptArrow(1, 25); }, topBar(TGorneGui::kBuilding)},
      {"tip 27: the crop field",
       [&] {
         placeEquipment(5, 120, 160);
         return scriptArrow(1, 26);
       },
       fieldHit},
      {"the water tap's can: the crop field",
       [&] {
         WorldTime->lekcja = 1;
         WorldTime->krokTutoriala = 24;
         listaStrzalek = {};
         pony->AKCJA_2_hydrant();
         return listaStrzalek.empty() ? nullptr : listaStrzalek.back();
       },
       fieldHit},
      {"tip 50: the water tap",
       [&] {
         tap = placeEquipment(10, 320, 150);
         return scriptArrow(1, 24);
       },
       onPicture(equipmentAt(&tap), [&] { return equipmentPicture(*tap); })},
      {"tip 53: the storage",
       [&] {
         storage = placeEquipment(4, 460, 120);
         return scriptArrow(1, 27);
       },
       equipmentAt(&storage)},
      {"tip 25: the shower just placed",
       [&] {
         shower = placeEquipment(1, 300, 300);
         konstrukt = std::make_shared<TKonstrukt>();
         konstrukt->Kat = 3;
         konstrukt->specjal = TSpecjalny::getById(1);
         WorldTime->lekcja = 1;
         WorldTime->krokTutoriala = 6;
         listaStrzalek = {};
         konstrukt->executeTutorial(1);
         return listaStrzalek.empty() ? nullptr : listaStrzalek.back();
       },
       onPicture(equipmentAt(&shower), [&] { return equipmentPicture(*shower); })},
      {"tip 9: the trough, the view brought to it", [&] { return scriptArrow(0, 6); },
       [&](int x, int y) {
         pointAt(x, y);
         return farma->wskazaneKoryto() != nullptr;
       }},
      {"tip 28: Town", [&] { return scriptArrow(2, 0); }, ponyPanel(TMainGui::kTown)},
      {"tip 29: the park on the town map", [&] { return mapArrow(2); },
       [&](int x, int y) { return clickOn(*Wyjscie->but, x, y) == 1; }},
      {"tip 31: the companion",
       [&] {
         park = std::make_shared<TPark>();
         companion->screenx = 420, companion->screeny = 300;
         return scriptArrow(2, 3);
       },
       [&](int x, int y) {
         pointAt(x, y);
         return park->_kliknietyKucyk1() == companion;
       }},
      {"tip 34: the park panel's return icon",
       [&] {
         parkGui = std::make_shared<TGuiPark>();
         parkGui->stworzgui();
         return scriptArrow(2, 7);
       },
       [&](int x, int y) { return clickOn(*parkGui->belkaDolna, x, y) == TGuiPark::kPowrot; }},
      {"tip 35: News", [&] { return scriptArrow(2, 9); }, topBar(TGorneGui::kNewspaper)},
      {"tip 37: Town", [&] { return scriptArrow(3, 0); }, ponyPanel(TMainGui::kTown)},
      {"tip 38: the work button on the town map", [&] { return mapArrow(3); },
       [&](int x, int y) { return clickOn(*Wyjscie->but, x, y) == 514; }},
      {"tip 40: the fast button", [&] { return scriptArrow(3, 2); }, topBar(TGorneGui::kFast)},
      {"tip 43: Stats", [&] { return scriptArrow(3, 5); }, ponyPanel(TMainGui::kStatistics)},
      // The arrow stands on a bed of the first stable; its tip, ahead of it, comes down in
      // front of the stable, where a click still takes that same bed.
      {"tip 42: a bed in the stable",
       [&] {
         const auto a = scriptArrow(3, 7);
         pointedBed = a ? stableBedUnder(a->x, a->y) : nullptr;
         return a;
       },
       [&](int x, int y) {
         pointAt(x, y);
         return pointedBed && farma->wskazaneLeze() == pointedBed;
       }},
      // The shop's visits.
      {"tip 6: the apple",
       [&] {
         Sklep->krok = 0;
         Sklep->czas = now - 1;
         Sklep->updateTutorial();
         return Sklep->strzalkaJablka;
       },
       [&](int x, int y) { return shopArticle(x, y) == 1; }},
      {"the shop's OK, once the apple is in the basket",
       [&] {
         Sklep->krok = 1;
         Sklep->strzalkaOk.reset();
         Sklep->listaWybranych = {TObjectSprzedazy::getById(listaZywnosci, 1)};
         Sklep->sprawdzTutorial();
         return Sklep->strzalkaOk;
       },
       [&](int x, int y) { return clickOn(*Sklep->butt, x, y) == TSklep::kOk; }},
      {"the shop's OK, after a while",
       [&] {
         Sklep->krok = 1;
         Sklep->czas = now - 1;
         Sklep->updateTutorial();
         return Sklep->strzalkaOk;
       },
       [&](int x, int y) { return clickOn(*Sklep->butt, x, y) == TSklep::kOk; }},
      {"tip 7: the bananas",
       [&] {
         Sklep->krok = 2;
         Sklep->czas = now - 1;
         Sklep->updateTutorial();
         return Sklep->StrzalkaBananow;
       },
       [&](int x, int y) { return shopArticle(x, y) == 3; }},
      {"tip 7: the pumpkin",
       [&] {
         Sklep->krok = 2;
         Sklep->czas = now - 1;
         Sklep->updateTutorial();
         return Sklep->strzalkaDyni;
       },
       [&](int x, int y) { return shopArticle(x, y) == 13; }},
      // The food window.
      {"tip 10: a food",
       [&] {
         stock(3, 2);
         stock(13, 1);
         wybierzJedzenie = std::make_shared<TWybieranieJedzenia>();
         wybierzJedzenie->setup();
         wybierzJedzenie->krok = 0;
         wybierzJedzenie->czas = now - 1;
         wybierzJedzenie->updateTutorial();
         return wybierzJedzenie->strzalkaJedzenia;
       },
       [&](int x, int y) {
         wybierzJedzenie->listaWybranych.clear();
         wybierzJedzenie->fade = 1;
         mouse->x = x, mouse->y = y;
         mouse->leftPressed = 1;
         wybierzJedzenie->draw();
         mouse->leftPressed = 0;
         return !wybierzJedzenie->listaWybranych.empty();
       }},
      {"the food window's OK",
       [&] {
         wybierzJedzenie->strzalkaPotwierdzenia.reset();
         wybierzJedzenie->listaWybranych = {farma->listaKupionejZywnosci.front()};
         wybierzJedzenie->sprawdzTutorial();
         wybierzJedzenie->butt->GetItem(2)->SetState(1, 1);
         return wybierzJedzenie->strzalkaPotwierdzenia;
       },
       [&](int x, int y) { return clickOn(*wybierzJedzenie->butt, x, y) == 2; }},
      // The building window and the tool.
      {"tip 18: the umbrella", [&] { return windowArrow(0, &TBudowanie::strzalkaParasolki); },
       [&](int x, int y) { return buildingArticle(TBudowanie::kTabDecorations, x, y) == 2; }},
      {"the building window's OK",
       [&] {
         const auto a = windowArrow(0, &TBudowanie::strzalkaOk);
         budowanie->butt->GetItem(TBudowanie::kOk)->SetState(1, 1);
         return a;
       },
       [&](int x, int y) { return clickOn(*budowanie->butt, x, y) == TBudowanie::kOk; }},
      {"the removal tab", [&] { return windowArrow(2, &TBudowanie::strzalkaParasolki); },
       [&](int x, int y) { return clickOn(*budowanie->butt, x, y) == TBudowanie::kRemoval; }},
      {"tip 24: the equipment tab", [&] { return windowArrow(10, &TBudowanie::strzalkaParasolki); },
       [&](int x, int y) { return clickOn(*budowanie->butt, x, y) == TBudowanie::kEquipment; }},
      {"tip 24: the shower", [&] { return windowArrow(10, &TBudowanie::strzalkaPrysznica); },
       [&](int x, int y) { return buildingArticle(TBudowanie::kTabEquipment, x, y) == 1; }},
      {"tip 47: the crop field", [&] { return windowArrow(20, &TBudowanie::strzalkaPrysznica); },
       [&](int x, int y) { return buildingArticle(TBudowanie::kTabEquipment, x, y) == 5; }},
      {"tip 49: the water tap", [&] { return windowArrow(30, &TBudowanie::strzalkaPrysznica); },
       [&](int x, int y) { return buildingArticle(TBudowanie::kTabEquipment, x, y) == 10; }},
      {"tip 52: the storage", [&] { return windowArrow(40, &TBudowanie::strzalkaPrysznica); },
       [&](int x, int y) { return buildingArticle(TBudowanie::kTabEquipment, x, y) == 4; }},
      {"tip 21: the umbrella to take away",
       [&] {
         // The window's Remove tab, clicked at the lesson's step 3, closes it and points at
         // the last decoration placed.
         farma->dodajDekor(2, 300, 320);
         umbrella = farma->dekory.back();
         konstrukt = std::make_shared<TKonstrukt>();
         WorldTime->lekcja = 1;
         WorldTime->krokTutoriala = 3;
         listaStrzalek = {};
         modal::frameHook = [] {
           const auto& tab = *budowanie->butt->GetItem(TBudowanie::kRemoval)->dim;
           mouse->x = int(tab.x) + 10, mouse->y = int(tab.y) + 10;
           mouse->leftPressed = 1;
         };
         budowanie->start();
         modal::frameHook = watchdog;
         return listaStrzalek.empty() ? nullptr : listaStrzalek.back();
       },
       [&](int x, int y) {
         mouse->x = x, mouse->y = y;
         konstrukt->update();
         return konstrukt->obiekcior == umbrella;
       }},
      // The newspaper.
      {"the newspaper's next page",
       [&] {
         openPaper(0);
         return gazeta->strzalkaNastepnejStrony;
       },
       [&](int x, int y) { return clickOn(*gazeta->butt, x, y) == 1; }},
      {"the first job offer's call button",
       [&] {
         pony->wiek = 30;
         openPaper(1);
         return gazeta->strzalkaPracy;
       },
       [&](int x, int y) { return clickOn(*gazeta->butt, x, y) == 11; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    farma->ox = farma->oy = farma->osx = farma->osy = 0;
    farma->kucyk = pony;
    testing::internal::CaptureStdout();
    const auto a = c.arrow();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(a);
    const auto path = tips(*a);
    ASSERT_EQ(path.size(), 16u);
    int hits = 0;
    for (const Point& p : path) hits += c.hits(p.x, p.y);
    EXPECT_GE(hits, kMinHits) << "the tip runs from (" << path.front().x << ", "
                              << path.front().y << ") to (" << path.back().x << ", "
                              << path.back().y << ")";
  }
}

}  // namespace

}  // namespace tutorial_arrows_test
