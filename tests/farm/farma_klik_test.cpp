// Clicks on the farm: pickers, the pointer choice, pony orders, the grabber, crops and
// collectables, scrolling, next/previous pony, clouds and rockets.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "economy/artykuly.h"
#include "economy/konstrukt.h"
#include "economy/zakupy.h"
#include "farm/chmura.h"
#include "farm/farm_fixture.h"
#include "farm/stawiacz.h"
#include "foundation/places/places.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "park/park.h"
#include "ponies/klasy.h"
#include "ponies/mucha.h"
#include "ponies/pilka.h"
#include "ponies/podreczne_menu.h"
#include "shell/gorne_gui.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "world/gazeta.h"

namespace farma_klik_test {

namespace {

using farmdraw::FarmTest;

// A context menu that answers with a fixed entry and counts its openings.
class ScriptedMenu : public TPodreczneMenu {
 public:
  // The tests use -1 for a menu closed without a choice and 0 for its first entry.
  int answer = -1;
  int opened = 0;
  int start(const ObjRef&, const std::shared_ptr<TKucyk>&) override {
    ++opened;
    return answer;
  }
};

// The farm's click code reaches its menu, placer, marker, purse and texts through globals, so
// SetUp gives each test fresh ones. What the game would play or show is caught in sounds and
// popUps.
class ClickTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    farm->szerokosc = farm->wysokosc = 20;
    // The grid has to be rebuilt after the size is set: walking and dropping look cells up in it.
    farm->sprawdzVA();
    Teksty = CreateTSCFile();
    // The real English texts are loaded because some tests look for words from them in the
    // messages.
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    globalSnd = std::make_shared<TGlobalSnd>();
    TGlobalSnd::playWatcher = [this](int s) { sounds.push_back(s); };
    menu = std::make_shared<ScriptedMenu>();
    podreczneMenu = menu;
    konstrukt = std::make_shared<TKonstrukt>();
    stawiacz = std::make_shared<TStawiacz>();
    gornegui = std::make_shared<TGorneGui>();
    cel = std::make_shared<TCelTrasy>();
    KasaGracza = std::make_shared<TKasa>();
    oldPopUp = farmwin::popUp;
    // This hook and the sound watcher capture this fixture, so TearDown must take both out before
    // the fixture is destroyed; otherwise a later call would use a dead object.
    farmwin::popUp = [this](const std::string& t, const std::string&) { popUps.push_back(t); };
    // Noon keeps a click on a bed on its daytime path unless a test sets another hour.
    WorldTime->g = 12;
  }
  void TearDown() override {
    farmwin::popUp = oldPopUp;
    TGlobalSnd::playWatcher = nullptr;
    // A test may have fixed the clock source; a null source takes that out again for the tests
    // that follow.
    plat::setClockSource(nullptr);
    globalSnd.reset();
    podreczneMenu.reset();
    konstrukt.reset();
    stawiacz.reset();
    gornegui.reset();
    cel.reset();
    KasaGracza.reset();
    Teksty.reset();
    listaPorad.clear();
    listaZabawek.clear();
    listaStrzalek.clear();
    gazeta.reset();
    FarmTest::TearDown();
  }
  std::shared_ptr<TKucyk> at(int sx, int sy, const std::string& place = "FARMA") {
    auto k = pony(sx, sy, place);
    // The pickers compare the pointer with screen coordinates, so these are worked out at once and
    // not left to the first update.
    k->makeScreenCoords();
    return k;
  }
  // Sounds 18 to 21 count as refusals, so the count does not depend on which of the four was
  // picked.
  int nopes() const {
    int n = 0;
    for (int s : sounds) n += s >= 18 && s <= 21;
    return n;
  }
  void pointer(int x, int y) {
    mouse->x = x;
    mouse->y = y;
  }
  void leftClick(int x, int y) {
    pointer(x, y);
    // The press lasts for one pointAndClick and is then cleared, so two calls are two separate
    // clicks and later direct calls see the button up.
    mouse->leftPressed = 1;
    farm->pointAndClick();
    mouse->leftPressed = 0;
  }
  std::shared_ptr<TPilka> ballAt(float x, float y) {
    auto b = std::make_shared<TPilka>();
    b->x = x;
    b->y = y;
    farm->pilki.push_back(b);
    return b;
  }
  std::shared_ptr<TKonstrukcja> troughRecord(int id) {
    auto r = std::make_shared<TKonstrukcja>();
    r->id = id;
    r->typ = "KORYTO";
    // hx and hy are taken off the object's position to find the picture's corner, and cx and cy
    // lead from there to the middle: a trough at (200, 200) has its middle at (220, 205). px and
    // py shift the place where a pony eats.
    r->hx = 20;
    r->hy = 10;
    r->cx = 40;
    r->cy = 15;
    r->px = 3;
    r->py = 4;
    r->img = farmdraw::image(80, 30);
    listaKonstrukcji.push_back(r);
    return r;
  }
  std::shared_ptr<TObrazek> bedRecord(int id) {
    auto r = std::make_shared<TObrazek>();
    r->id = id;
    r->typ = "leze";
    r->cx = 30;
    r->cy = 40;
    listaPodlog.push_back(r);
    return r;
  }

  std::vector<int> sounds;
  std::vector<std::string> popUps;
  std::shared_ptr<ScriptedMenu> menu;
  std::function<void(const std::string&, const std::string&)> oldPopUp;
};

// ---------------------------------------------------------------- pickers

TEST_F(ClickTest, PickersUseStrictBoxesAndTheFirstMatch) {
  auto w = std::make_shared<TWyrzutnia>();
  w->x = 300;
  w->y = 300;
  farm->wyrzutnie.push_back(w);
  // The launcher's box reaches 20 to the side with its edge left out, so 320 misses and 319 hits;
  // 339 is still inside it downward.
  pointer(320, 300);
  EXPECT_FALSE(farm->wskazanaWyrzutnia());
  pointer(319, 339);
  EXPECT_EQ(farm->wskazanaWyrzutnia(), w);

  troughRecord(1);
  auto t1 = place(farm->konstrukcje, 1, 200, 200);
  auto t2 = place(farm->konstrukcje, 1, 200, 200);
  pointer(200 - 20 + 40, 200 - 10 + 15);
  EXPECT_EQ(farm->wskazaneKoryto(), t1);
  // A trough nobody eats from is freed on the way.
  t1->uzywany = 1;
  EXPECT_EQ(farm->wskazaneKoryto(), t1);
  EXPECT_EQ(t1->uzywany, 0);
  (void)t2;

  // The view origin shifts every picker.
  farm->osx = 100;
  pointer(219, 339);
  EXPECT_EQ(farm->wskazanaWyrzutnia(), w);
}

TEST_F(ClickTest, PonyPickerLabelsOthersAndStopsAtThePanelLineWhenOneIsSelected) {
  auto a = at(300, 520);
  a->imie = "Apple";
  pointer(300, 520);
  // With no pony selected, y = 520 still counts. Once one is selected the panel covers that part
  // of the screen, so the same point finds nothing.
  EXPECT_EQ(farm->_kliknietyKucyk(), a);
  EXPECT_EQ(mouse->tekst, "Apple");
  farm->kucyk = at(100, 100);
  EXPECT_FALSE(farm->_kliknietyKucyk());
  // Here the pointer is back above the panel line, so it is the returning pony's action that keeps
  // it from being picked.
  a->akcja = "powrotNaFarme";
  pointer(300, 499);
  EXPECT_FALSE(farm->_kliknietyKucyk());
}

// ---------------------------------------------------------------- pointer choice

TEST_F(ClickTest, PointerChoiceByWhatLiesUnderIt) {
  farm->kucyk = at(600, 100);
  troughRecord(1);
  bedRecord(2);
  auto shower = equipment(3, "PRYSZNIC");
  shower->szerokosc = shower->wysokosc = 60;
  // The objects overlap under (240, 205), and some are removed between the steps to show which one
  // gives way: the bed wins over the trough, the trough over the ball, and the shower over the
  // ball.
  place(farm->konstrukcje, 1, 220, 200);  // trough centre (240, 205)
  place(farm->podlogi, 2, 200, 160);      // bed 200..290, 160..250
  pointer(240, 205);
  farm->updateWskaznikMyszy();
  EXPECT_EQ(mouse->nrWskaznika, 9);

  farm->podlogi.clear();
  auto ball = ballAt(240, 205);
  farm->updateWskaznikMyszy();
  EXPECT_EQ(mouse->nrWskaznika, 3);

  farm->konstrukcje.clear();
  place(farm->specjale, 3, 200, 180);
  farm->updateWskaznikMyszy();
  EXPECT_EQ(mouse->nrWskaznika, 6);
  // Choosing a pointer over a ball must not pick the ball up.
  EXPECT_FALSE(farm->chwytak);

  // An eating stranger offers no talk.
  farm->specjale.clear();
  farm->pilki.clear();
  auto s = at(400, 300);
  s->obcy = 1;
  pointer(400, 300);
  farm->updateWskaznikMyszy();
  EXPECT_EQ(mouse->nrWskaznika, 4);
  s->akcja2 = "wpieprza";
  farm->updateWskaznikMyszy();
  EXPECT_NE(mouse->nrWskaznika, 4);
}

// Everything that can lie under one pointer point, (300, 300): each case puts some of it
// there and names what the choice must leave. Things after a branch that stops (a bed, a
// stranger) show whether it stopped; the trough or bed left in the mouse shows which
// branches ran.
TEST_F(ClickTest, PointerChoiceTakesWhatLiesUnderItInItsOrder) {
  // The values are single bits, so a case can put several things under the pointer with |.
  enum Thing { kBall = 1, kLauncher = 2, kHop = 4, kTrough = 8, kFind = 16, kBed = 32 };
  enum Other { kNone, kOwn, kStranger, kEating, kSelf };
  enum Held { kNothing, kTheTrough, kTheBed };
  struct Case {
    int things;
    std::string equipment;  // the type of a piece of equipment under the pointer, or none
    Other other;
    std::string action;  // the selected pony's sub-action; "" for no selected pony
    int pointer;
    Held held;
    int badgeSteps;
  };
  // badgeSteps is how far the mouse's klatka moves: one step for each of ball, launcher and
  // hopscotch hit, even when a trough or a stranger then takes over the pointer. Equipment that
  // ends the choice leaves the bed unheld and the stranger's 4 unset.
  const std::string idle = "noaction";
  const Case cases[] = {
      {kBall, "", kNone, idle, 2, kNothing, 1},
      {kLauncher, "", kNone, idle, 2, kNothing, 1},
      {kHop, "", kNone, idle, 2, kNothing, 1},
      {kBall | kLauncher | kHop, "", kNone, idle, 2, kNothing, 3},
      {kBall | kHop | kTrough, "", kNone, idle, 3, kTheTrough, 2},
      {kTrough | kFind, "", kNone, idle, 5, kTheTrough, 0},
      {kFind | kBed, "SZCZOTKOWNIA", kStranger, idle, 11, kNothing, 0},
      {kBed, "PRYSZNIC", kStranger, idle, 6, kNothing, 0},
      {kBed, "POLETKO-M", kStranger, idle, 13, kNothing, 0},
      {kBed, "POLETKO-K", kStranger, idle, 13, kNothing, 0},
      {kBed, "POLETKO-D", kStranger, idle, 13, kNothing, 0},
      // A crop plot while watering or fertilising: on to the bed, the pony and the tool.
      {kBed, "POLETKO-M", kStranger, "hydrant", 15, kTheBed, 0},
      {kBed, "POLETKO-D", kStranger, "nawoz", 17, kTheBed, 0},
      {kBed, "HYDRANT", kStranger, idle, 14, kNothing, 0},
      {kBed, "HYDRANT", kStranger, "hydrant", 14, kNothing, 0},
      {kBed, "NAWOZ", kStranger, idle, 16, kNothing, 0},
      {kBed, "NAWOZ", kStranger, "nawoz", 16, kNothing, 0},
      {kBed, "MAGAZYN", kStranger, idle, 12, kNothing, 0},
      {kBed, "MAGAZYN", kStranger, "nawoz", 12, kNothing, 0},
      // The storage while showering or brushing: on to the bed; the tool's pointer stays.
      {kBed, "MAGAZYN", kStranger, "prysznic", 7, kTheBed, 0},
      {kBed, "MAGAZYN", kStranger, "szczotka", 8, kTheBed, 0},
      {kBed, "KORYTO", kStranger, idle, 4, kTheBed, 0},
      {kTrough | kBed, "", kNone, idle, 9, kTheBed, 0},
      {kFind | kBed, "", kNone, idle, 9, kTheBed, 0},
      {kBed, "", kStranger, idle, 4, kTheBed, 0},
      {kBed, "", kOwn, idle, 0, kTheBed, 0},
      {kBed, "", kEating, idle, 9, kTheBed, 0},
      {kBall, "", kStranger, idle, 4, kNothing, 1},
      {0, "", kStranger, idle, 4, kNothing, 0},
      {0, "", kOwn, idle, 0, kNothing, 0},
      {0, "", kEating, idle, 0, kNothing, 0},
      {0, "", kSelf, idle, 0, kNothing, 0},
      // No selected pony: only the storage has a pointer of its own.
      {kTrough | kFind | kBed | kLauncher, "", kStranger, "", 0, kNothing, 0},
      {0, "PRYSZNIC", kNone, "", 0, kNothing, 0},
      {kBed, "MAGAZYN", kNone, "", 12, kNothing, 0},
  };
  troughRecord(1);
  bedRecord(2);
  auto find = std::make_shared<TPrzedmiotZbierania>();
  find->id = 3;
  find->hx = find->hy = 20;
  listaZbieractwa.push_back(find);
  // KORYTO is in the list although it has no pointer of its own; its case shows that the choice
  // then goes on to the bed and the pony.
  const char* kinds[] = {"SZCZOTKOWNIA", "PRYSZNIC", "POLETKO-M", "POLETKO-K", "POLETKO-D",
                         "HYDRANT",      "NAWOZ",    "MAGAZYN",   "KORYTO"};
  int id = 10;
  for (const char* k : kinds) {
    auto e = equipment(id++, k);
    // Placed at (270, 270), a 60 x 60 piece has the test point (300, 300) in its middle.
    e->szerokosc = e->wysokosc = 60;
  }
  const auto equipmentId = [&](const std::string& typ) {
    for (const auto& e : listaSpecjalnych)
      if (e->typ == typ) return e->id;
    return 0;
  };
  // The selected pony stands away from the pointer, so in the cases other than kSelf it cannot
  // itself be what is found there.
  auto selected = at(600, 100);
  auto other = at(300, 300);

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "things " << c.things << " " << c.equipment << " other "
                                    << c.other << " " << c.action);
    farm->pilki.clear();
    farm->wyrzutnie.clear();
    farm->polaKlasy.clear();
    farm->konstrukcje.clear();
    farm->listaKolektorow.clear();
    farm->podlogi.clear();
    farm->specjale.clear();
    if (c.things & kBall) ballAt(300, 300);
    if (c.things & kLauncher) {
      auto w = std::make_shared<TWyrzutnia>();
      w->x = 300;
      w->y = 290;
      farm->wyrzutnie.push_back(w);
    }
    if (c.things & kHop) {
      auto h = std::make_shared<TKlasy>();
      h->x = h->y = 300;
      farm->polaKlasy.push_back(h);
    }
    std::shared_ptr<TObiekt> trough, bed;
    if (c.things & kTrough) trough = place(farm->konstrukcje, 1, 280, 295);  // centre (300, 300)
    if (c.things & kFind) place(farm->listaKolektorow, 3, 300, 300);
    if (c.things & kBed) bed = place(farm->podlogi, 2, 250, 250);
    if (!c.equipment.empty()) place(farm->specjale, equipmentId(c.equipment), 270, 270);
    // Taking the pony out first keeps it from being listed twice; it goes back in only where the
    // case wants one under the pointer.
    listaKucykow.remove(other);
    if (c.other != kNone && c.other != kSelf) {
      listaKucykow.push_back(other);
      other->obcy = c.other == kOwn ? 0 : 1;
      other->akcja2 = c.other == kEating ? "wpieprza" : "noaction";
    }
    if (c.action.empty()) {
      farm->kucyk = nullptr;
    } else {
      farm->kucyk = c.other == kSelf ? other : selected;
      if (c.other == kSelf) listaKucykow.push_back(other);
      farm->kucyk->akcja2 = c.action;
    }
    // The held object is cleared because a branch that does not run leaves the previous case's
    // value standing.
    mouse->obj = nullptr;
    // klatka keeps counting from case to case, so the steps are measured as a difference.
    const int badge = mouse->klatka;
    pointer(300, 300);
    farm->updateWskaznikMyszy();
    EXPECT_EQ(mouse->nrWskaznika, c.pointer);
    EXPECT_EQ(mouse->obj, c.held == kTheTrough ? trough : c.held == kTheBed ? bed : nullptr);
    EXPECT_EQ(mouse->klatka - badge, c.badgeSteps);
    farm->kucyk = selected;
    selected->akcja2 = idle;
    other->akcja2 = idle;
  }

  // In the tutorial a bed ends the choice unless the lesson is at its bed: what was set
  // before it stays, and the steps after it (the tool's pointer among them) are skipped.
  struct Lesson {
    int lekcja, krok;
    std::string action;
    int pointer;
    bool bedHeld;
  };
  // The trough sets 3 in all four rows. Off lesson 3, step 7 the bed stops the choice there, so
  // even the hydrant's 15 does not appear; at that step the choice goes on to the stranger's 4 and
  // then to the tool's 15.
  const Lesson lessons[] = {{2, 7, idle, 3, false},
                            {3, 6, "hydrant", 3, false},
                            {3, 7, idle, 4, true},
                            {3, 7, "hydrant", 15, true}};
  farm->pilki.clear();
  farm->specjale.clear();
  farm->listaKolektorow.clear();
  farm->konstrukcje.clear();
  farm->podlogi.clear();
  const auto trough = place(farm->konstrukcje, 1, 280, 295);
  const auto bed = place(farm->podlogi, 2, 250, 250);
  listaKucykow.remove(other);
  listaKucykow.push_back(other);
  other->obcy = 1;
  // The value 4 switches the tutorial rules on, and without it the lesson and step numbers would
  // not matter here. It is set back to 0 at the end.
  WorldTime->warunek = 4;
  for (const Lesson& l : lessons) {
    SCOPED_TRACE(testing::Message() << "lesson " << l.lekcja << " step " << l.krok << " " << l.action);
    WorldTime->lekcja = l.lekcja;
    WorldTime->krokTutoriala = l.krok;
    selected->akcja2 = l.action;
    mouse->obj = nullptr;
    farm->updateWskaznikMyszy();
    EXPECT_EQ(mouse->nrWskaznika, l.pointer);
    EXPECT_EQ(mouse->obj, l.bedHeld ? bed : trough);
  }
  WorldTime->warunek = 0;
}

TEST_F(ClickTest, WateringOverTheStorageShowsItOnlyWithTheButtonUp) {
  farm->kucyk = at(600, 100);
  farm->kucyk->akcja2 = "hydrant";
  auto store = equipment(4, "MAGAZYN");
  store->szerokosc = store->wysokosc = 100;
  place(farm->specjale, 4, 200, 200);
  pointer(250, 250);
  // The button is up at first, so the storage's pointer 12 shows; holding the button over the same
  // spot means watering, and the hydrant's 15 takes its place.
  farm->updateWskaznikMyszy();
  EXPECT_EQ(mouse->nrWskaznika, 12);
  mouse->leftHolded = 1;
  farm->updateWskaznikMyszy();
  EXPECT_EQ(mouse->nrWskaznika, 15);
}

// With the can or the fertiliser in hand, a frame in which the button is held or clicked
// waters or fertilises and ends there: a secondary click of the same frame neither puts
// the tool away nor moves the tutorial on. With the button up it does both.
TEST_F(ClickTest, ASecondaryClickPutsTheToolAwayOnlyWithTheButtonUp) {
  struct Case {
    const char* tool;
    int held, clicked;
    bool keeps;
  } cases[] = {
      {"hydrant", 1, 0, true},  {"hydrant", 0, 1, true}, {"hydrant", 1, 1, true},
      {"hydrant", 0, 0, false}, {"nawoz", 1, 0, true},   {"nawoz", 0, 1, true},
      {"nawoz", 0, 0, false},
  };
  // With the tutorial on, step 201 moving to 202 serves as a trace of whether the secondary click
  // was handled.
  WorldTime->warunek = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " held " + std::to_string(c.held) + " clicked " +
                 std::to_string(c.clicked));
    auto k = at(600, 100);
    farm->kucyk = k;
    k->akcja2 = c.tool;
    WorldTime->krokTutoriala = 201;
    pointer(400, 300);
    mouse->leftHolded = c.held;
    mouse->leftPressed = c.clicked;
    mouse->rightPressed = 1;
    farm->pointAndClick();
    EXPECT_EQ(k->akcja2, c.keeps ? c.tool : "noaction");
    // Putting the tool away uses up the secondary click: the pony stays selected, whereas the same
    // click without a tool deselects it.
    EXPECT_EQ(farm->kucyk, k);
    EXPECT_EQ(WorldTime->krokTutoriala, c.keeps ? 201 : 202);
  }
  mouse->leftHolded = mouse->leftPressed = mouse->rightPressed = 0;
  WorldTime->warunek = 0;
}

// ---------------------------------------------------------------- walking

TEST_F(ClickTest, ClickOnAPonySelectsItWithItsSound) {
  auto a = at(300, 300);
  leftClick(300, 300);
  EXPECT_EQ(farm->kucyk, a);
  // Sound 9 marks a selection by a direct click, and it must be heard exactly once.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 9), 1);
}

TEST_F(ClickTest, WalkingTakesOnlyTheBandBelowTheTopBarAndAboveThePanel) {
  auto a = at(300, 300);
  farm->kucyk = a;
  // Both ends are left out: 33 and 499 are the outermost rows that start a walk, while 32 and 500
  // are not taken.
  struct Case {
    int y;
    bool taken;
  } cases[] = {{32, false}, {33, true}, {500, false}, {499, true}};
  for (const Case& c : cases) {
    a->akcja = "noaction";
    // A taken click sets cdx to the middle of a cell, which is not 0 at x = 450, so 0 can stand
    // for a click that was not taken.
    a->cdx = 0;
    pointer(450, c.y);
    farm->chodzenieKucykiem();
    EXPECT_EQ(a->cdx != 0, c.taken) << c.y;
  }
  // An away pony's icon slot takes the click.
  auto away = at(0, 0, "PARK");
  (void)away;
  a->cdx = 0;
  // The point (40, 60) is inside the walking band, so it is the icon slot of the pony in the park
  // that keeps cdx at 0.
  pointer(40, 60);
  farm->chodzenieKucykiem();
  EXPECT_EQ(a->cdx, 0);
}

// The route planner refuses aloud only for the player's own pony; the walk command
// refuses for any.
TEST_F(ClickTest, UnreachableCellRefusesTwiceAndShowsNoMarker) {
  // Walled in: free ground but no way there.
  const int tx = (450) / 15, ty = 300 / 15;
  // The wall is the ring of cells two away from (30, 20), around a free 3 x 3. The clicked cell is
  // therefore free, and the refusal comes from the search for a way and not from the cell test.
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (std::max(std::abs(dx), std::abs(dy)) == 2) farm->VA[tx + dx][ty + dy] = -1;
  for (int obcy : {0, 1}) {
    wyczyscKucyki();
    auto a = at(300, 300);
    a->obcy = obcy;
    farm->kucyk = a;
    sounds.clear();
    // -1 is the marker's hidden state; a walk that is accepted sets it to 0.
    cel->frame = -1;
    pointer(450, 300);
    farm->chodzenieKucykiem();
    EXPECT_EQ(nopes(), obcy == 0 ? 2 : 1) << obcy;
    EXPECT_EQ(cel->frame, -1) << obcy;
    EXPECT_EQ(a->akcja, "noaction") << obcy;
  }
}

TEST_F(ClickTest, ASleeperSentAwayGetsUpAndTheMarkerShowsTheClickedPixel) {
  auto a = at(300, 300);
  a->akcja2 = "spi";
  farm->kucyk = a;
  pointer(452, 301);
  farm->chodzenieKucykiem();
  EXPECT_EQ(a->akcja, "wstan");
  EXPECT_EQ(a->akcja2, "noaction");
  // The marker keeps the exact pixel, while the walk aims at the middle of the cell: 452 falls in
  // column 30, whose middle is 30 * 15 + 7 = 457.
  EXPECT_EQ(cel->x, 452);
  EXPECT_EQ(cel->y, 301);
  EXPECT_EQ(a->cdx, 450 / 15 * 15 + 7);
}

// ---------------------------------------------------------------- eat, sleep, talk

TEST_F(ClickTest, EatingPointIsBelowTheTroughShiftedByTheRecord) {
  auto a = at(300, 300);
  farm->kucyk = a;
  auto rec = troughRecord(1);
  auto t = place(farm->konstrukcje, 1, 500, 200);
  mouse->obj = t;
  farm->kucykJesc();
  // X is 523, in column 34, so the pony goes to 517; Y is 229, in row 15, so it goes to 232. The
  // 30 is the picture's height and the 5 a fixed gap below it; the last terms are the record's px
  // and py.
  const int X = 500 - 20 + 40 + 3, Y = 200 - 10 + 30 + 5 + 4;
  EXPECT_EQ(a->cdx, X / 15 * 15 + 7);
  EXPECT_EQ(a->cdy, Y / 15 * 15 + 7);
  EXPECT_EQ(a->akcja2, "idzieJesc");
  EXPECT_EQ(a->dPrzedmiot.as<TObiekt>(), t);
  EXPECT_EQ(a->akcja, "goto");
}

TEST_F(ClickTest, TutorialLetsThePonyEatOnlyAtLessonZeroStepSixAfterTipNine) {
  auto a = at(300, 300);
  farm->kucyk = a;
  troughRecord(1);
  mouse->obj = place(farm->konstrukcje, 1, 500, 200);
  auto tip = std::make_shared<TTutorialTip>();
  tip->id = 9;
  listaPorad.push_back(tip);
  WorldTime->warunek = 4;
  // The first four rows each break one condition: the step, the step again, the tip not shown yet,
  // and the lesson. The last row meets all of them.
  struct Case {
    int lesson, step, shown;
    bool goes;
  } cases[] = {{0, 5, 1, false}, {0, 7, 1, false}, {0, 6, 0, false}, {1, 6, 1, false}, {0, 6, 1, true}};
  for (const Case& c : cases) {
    a->akcja2 = "noaction";
    WorldTime->lekcja = c.lesson;
    WorldTime->krokTutoriala = c.step;
    tip->byla = c.shown;
    farm->kucykJesc();
    EXPECT_EQ(a->akcja2 == "idzieJesc", c.goes) << c.lesson << " " << c.step << " " << c.shown;
  }
  // A tutorial file without tip 9 does not stall the lesson.
  listaPorad.remove(tip);
  a->akcja2 = "noaction";
  // The last row left lesson 0 at step 6, so the missing tip is the one thing that differs from
  // the case that worked.
  farm->kucykJesc();
  EXPECT_EQ(a->akcja2, "idzieJesc");
}

TEST_F(ClickTest, TalkStartsAtOnceUpToTwoHundredAndTheWaitingPartnerLetsGoOfItsBed) {
  auto a = at(300, 300);
  farm->kucyk = a;
  auto b = at(300, 300);
  b->x = a->x;
  // Fractions are cut off, so 200.9 still counts as 200 and the talk starts at once; the 201
  // further down makes the pony walk.
  b->z = a->z + 200.9f;
  farm->kucykRozmawiaj(b);
  EXPECT_EQ(a->akcja2, "noaction");
  EXPECT_EQ(b->akcja2, "noaction");
  EXPECT_EQ(a->dPrzedmiot.as<TKucyk>(), b);

  auto bed = place(farm->podlogi, 2, 0, 0);
  // The waiting partner's pointer is about to be turned from the bed to the walker. The bed's used
  // mark has to be cleared at that moment, or nothing would lead back to it.
  bed->uzywany = 1;
  b->dPrzedmiot = bed;
  b->akcja2 = "noaction";
  b->x = a->x + 201;
  b->z = a->z;
  b->makeScreenCoords();
  farm->kucykRozmawiaj(b);
  EXPECT_EQ(a->akcja2, "idzieRozmawiac");
  EXPECT_EQ(b->akcja2, "czekaNaRozmowe");
  EXPECT_EQ(b->dPrzedmiot.as<TKucyk>(), a);
  EXPECT_EQ(bed->uzywany, 0);
}

// Ponies far beyond the int range (where the console's SETPOSITION can send one) are
// measured by their cut coordinates, each held at the int's end beyond it: two at the two ends
// stand far apart, two beyond one end stand together, and one just past the end talks at once with
// one 127 short of it.
TEST_F(ClickTest, TalkBetweenPoniesPastTheIntRangeMeasuresTheirHeldCoordinates) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float ax, bx;
    bool atOnce;
  } cases[] = {
      {1e32f, -1e32f, false}, {inf, -inf, false},
      {-inf, 1e32f, false},   {1e32f, inf, true},
      {-1e32f, -inf, true},   {2147483648.0f, 2147483520.0f, true},
      {300, 501, false},      {-2147483648.0f, -2147483520.0f, true},
  };
  auto a = at(300, 300);
  auto b = at(300, 300);
  farm->kucyk = a;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ax << " and " << c.bx);
    for (auto* k : {a.get(), b.get()}) {
      // The previous case left a walk or a talk behind, which would otherwise decide how this one
      // starts.
      k->akcja = k->akcja2 = "noaction";
      k->dPrzedmiot.reset();
      k->z = 0;
    }
    a->x = c.ax;
    b->x = c.bx;
    a->makeScreenCoords();
    b->makeScreenCoords();
    farm->kucykRozmawiaj(b);
    EXPECT_EQ(a->akcja2, c.atOnce ? "noaction" : "idzieRozmawiac");
    EXPECT_EQ(a->dPrzedmiot.as<TKucyk>(), b);
  }
}

// The walker stops where the talk begins, a little under 260 from its partner, and neither

// pony moves while they talk; the partner never leaves its place.
TEST_F(ClickTest, AWalkerStopsShortOfItsPartnerWhenTheTalkBegins) {
  // Across the farm on both axes.
  auto a = at(150, 450);
  auto b = at(650, 150);
  const float bx = b->x, bz = b->z;
  farm->kucyk = a;
  farm->kucykRozmawiaj(b);
  ASSERT_EQ(a->akcja, "goto");
  // -1 stands for a talk that has not begun. If the walker does not arrive within 600 frames it
  // stays so, and the lower bound below fails instead of the loop running on.
  float atStart = -1;
  for (int f = 0; f < 600 && atStart < 0; ++f) {
    a->Update("");
    b->Update("");
    if (a->akcja2 != "idzieRozmawiac") atStart = std::hypot(a->x - b->x, a->z - b->z);
  }
  EXPECT_GT(atStart, 200);
  EXPECT_LT(atStart, 260);
  // What the talk panel starts when a subject is chosen.
  a->rozpocznijRozmowe(30, "1");
  b->rozpocznijRozmowe(30, "1");
  for (int f = 0; f < 120; ++f) {
    a->Update("");
    b->Update("");
  }
  EXPECT_EQ(a->akcja2, "rozmawia");
  // The distance is compared again after 120 frames of talk, so a slow drift of either pony would
  // show.
  EXPECT_FLOAT_EQ(std::hypot(a->x - b->x, a->z - b->z), atStart);
  EXPECT_EQ(b->x, bx);
  EXPECT_EQ(b->z, bz);
}

// Wherever around the partner the walk's cell is drawn, it is never one the partner itself
// stands on, so the walk is never refused.
TEST_F(ClickTest, ATalkFromAfarAlwaysSetsTheWalkerOnItsWay) {
  // The generator's state is global; it is kept here and put back so that the seeds used below do
  // not change what later code draws.
  const auto kept = plat::randState();
  auto a = at(150, 450);
  auto b = at(650, 150);
  farm->kucyk = a;
  for (int seed = 0; seed < 100; ++seed) {
    // The cell near the partner is drawn at random, so a hundred seeds try many different cells.
    // No update runs in between, which keeps both ponies on their starting places.
    plat::seedRandom(seed);
    for (auto* k : {a.get(), b.get()}) {
      k->akcja = k->akcja2 = "noaction";
      k->path.clear();
    }
    farm->kucykRozmawiaj(b);
    EXPECT_EQ(a->akcja, "goto") << "seed " << seed << " cell " << int(a->cdx) / 15 << ","
                                << int(a->cdy) / 15;
    EXPECT_EQ(b->akcja2, "czekaNaRozmowe") << "seed " << seed;
  }
  EXPECT_EQ(nopes(), 0);
  plat::setRandState(kept);
}

TEST_F(ClickTest, BrokenStationIsRepairedForFiftyOrThePlayerIsToldWhy) {
  farm->kucyk = at(300, 300);
  equipment(3, "PRYSZNIC");
  auto s = place(farm->specjale, 3, 400, 300);
  s->sprawny = 0;
  // 49 is one short of the price: the player is told so and the station stays broken.
  KasaGracza->cash = 49;
  farm->kucykKozystaj(s);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_NE(infos[0].find("not have enough"), std::string::npos);
  EXPECT_EQ(s->sprawny, 0);

  // Exactly 50 is enough and leaves the purse at 0. The repair does not send the pony to the
  // station, so it is still idle afterwards.
  KasaGracza->cash = 50;
  answer = 1;
  farm->kucykKozystaj(s);
  EXPECT_EQ(KasaGracza->cash, 0);
  EXPECT_EQ(s->sprawny, 1);
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(farm->kucyk->akcja2, "noaction");
}

// ---------------------------------------------------------------- point and click

TEST_F(ClickTest, ABedOffersTheMenuByDayAndSleepAtNight) {
  farm->kucyk = at(600, 100);
  bedRecord(2);
  place(farm->podlogi, 2, 200, 200);
  // Night runs from 20:00 up to and including 5:59. The rows stand on both sides of each change,
  // so a wrong comparison of the hour fails one of them.
  struct Case {
    int g, m;
    int menus;
    const char* a2;
  } cases[] = {{19, 59, 1, "noaction"}, {20, 0, 0, "idzieSpac"}, {5, 59, 0, "idzieSpac"},
               {6, 0, 1, "noaction"}};
  for (const Case& c : cases) {
    farm->kucyk->akcja2 = "noaction";
    farm->kucyk->akcja = "noaction";
    menu->opened = 0;
    WorldTime->g = c.g;
    WorldTime->m = c.m;
    leftClick(250, 250);
    EXPECT_EQ(menu->opened, c.menus) << c.g;
    EXPECT_EQ(farm->kucyk->akcja2, c.a2) << c.g;
  }
}

TEST_F(ClickTest, StoppedClockRefusesEachPlayTestWithItsOwnSound) {
  farm->kucyk = at(600, 100);
  auto ball = ballAt(250, 250);
  // A counter of 0 is the stopped clock. The click on the ball then runs into three separate
  // refusals and the pony is given nothing to do.
  WorldTime->licznikCzasu = 0;
  leftClick(250, 250);
  EXPECT_EQ(nopes(), 3);
  EXPECT_EQ(farm->kucyk->akcja2, "noaction");
}

TEST_F(ClickTest, SecondaryClickOnGroundDeselectsAndMovesTheTutorialOn) {
  farm->kucyk = at(600, 100);
  pointer(300, 300);
  mouse->rightPressed = 1;
  farm->pointAndClick();
  EXPECT_FALSE(farm->kucyk);

  WorldTime->warunek = 4;
  WorldTime->krokTutoriala = 201;
  // The clock is fixed at 5000 so that the next tutorial time can be checked exactly: 5000 + 500 =
  // 5500. No pony is selected by now, and the step moves on all the same.
  plat::setClockSource([] { return 5000; });
  farm->pointAndClick();
  EXPECT_EQ(WorldTime->krokTutoriala, 202);
  EXPECT_EQ(WorldTime->czasTutoriala, 5500);
}

// ---------------------------------------------------------------- carrying

TEST_F(ClickTest, ABallIsLiftedAndDroppedOnTheCornerOfTheNearestFreeCell) {
  auto ball = ballAt(300, 300);
  mouse->chwytak = farmdraw::image(10, 10);
  // With no pony selected a click on a ball lifts it, and the next click puts it down. The drop at
  // 100 goes to the corner 100 / 15 * 15 = 90.
  leftClick(300, 300);
  EXPECT_EQ(farm->chwytak, ball);
  EXPECT_EQ(mouse->chwytakAktywny, 1);
  leftClick(100, 100);
  EXPECT_FALSE(farm->chwytak);
  EXPECT_EQ(mouse->chwytakAktywny, 0);
  EXPECT_FLOAT_EQ(ball->x, 90);
  EXPECT_FLOAT_EQ(ball->y, 90);
}

TEST_F(ClickTest, ADropWithNoFreeCellLeavesTheBallAndEmptiesTheGrabber) {
  auto ball = ballAt(300, 300);
  farm->podniesZabawke(ball);
  // Closing the entire grid leaves the search for a free cell without a result. The grabber must
  // still let go, and the ball keeps the position it was lifted from.
  for (auto& col : farm->VA) std::fill(col.begin(), col.end(), -1);
  pointer(100, 100);
  farm->upuscPilke();
  EXPECT_FALSE(farm->chwytak);
  EXPECT_FLOAT_EQ(ball->x, 300);
}

TEST_F(ClickTest, AHopscotchFieldIsNotLiftedWhileThePlacerHoldsAToy) {
  auto toy = std::make_shared<TZabawka>();
  toy->id = 7;
  listaZabawek.push_back(toy);
  auto field = std::make_shared<TKlasy>();
  field->id = 7;
  field->x = field->y = 300;
  farm->polaKlasy.push_back(field);
  auto paid = std::make_shared<TZabawka>();
  // The toy already in the placer would be lost if the lifted field took its slot, so the field
  // has to stay on the farm.
  stawiacz->obj = paid;
  mouse->leftPressed = 1;
  farm->chwytaniePilki(nullptr, field);
  EXPECT_EQ(stawiacz->obj, paid);
  EXPECT_EQ(farm->polaKlasy.size(), 1u);

  stawiacz->obj = nullptr;
  // The press is set again so that the second try does not depend on whether the first one used it
  // up.
  mouse->leftPressed = 1;
  farm->chwytaniePilki(nullptr, field);
  // A lifted field becomes the toy record with the same id in the placer, not an object in the
  // grabber, and it leaves the farm's list.
  EXPECT_EQ(stawiacz->obj, toy);
  EXPECT_TRUE(farm->polaKlasy.empty());
  EXPECT_FALSE(farm->chwytak);
}

// ---------------------------------------------------------------- clock

TEST_F(ClickTest, OnlyAStoppedClockIsRestarted) {
  // The half-run counter must be left alone: setting it to 1 again would change a clock that is
  // already running.
  WorldTime->licznikCzasu = 0.5f;
  farm->uruchomCzas();
  EXPECT_FLOAT_EQ(WorldTime->licznikCzasu, 0.5f);
  WorldTime->licznikCzasu = 0;
  farm->uruchomCzas();
  EXPECT_FLOAT_EQ(WorldTime->licznikCzasu, 1.0f);
}

// ---------------------------------------------------------------- collectables and crops

TEST_F(ClickTest, CollectablesExpireOnTheirMinuteAndPassesAreAThousandApart) {
  const int t = WorldTime->liczbaMinut();
  // The next appearance lies ahead, so the first call does nothing but remove what has expired and
  // the list can be counted exactly. An object whose time equals the present minute is already
  // gone.
  farm->czasPojawienia = t + 5;
  auto gone = place(farm->listaKolektorow, 4, 0, 0);
  gone->czas = static_cast<float>(t);
  auto kept = place(farm->listaKolektorow, 4, 0, 0);
  kept->czas = static_cast<float>(t + 1);
  farm->sprawdzZbieractwo();
  ASSERT_EQ(farm->listaKolektorow.size(), 1u);
  EXPECT_EQ(farm->listaKolektorow.front(), kept);
  EXPECT_EQ(farm->czasPojawienia, t + 5);
  // Now the appearance time has passed, and the next one is set a thousand minutes from the
  // present, not from the old value.
  farm->czasPojawienia = t - 1;
  farm->sprawdzZbieractwo();
  EXPECT_EQ(farm->czasPojawienia, t + 1000);
}

TEST_F(ClickTest, ApplesGrowBelowAppleTreesOnlyAndEmptyParkMapsSpawnNothing) {
  auto tree = std::make_shared<TRoslina>();
  tree->id = 1;
  tree->typ = "JABLONKA";
  auto bush = std::make_shared<TRoslina>();
  bush->id = 2;
  bush->typ = "krzak";
  listaRoslin = {tree, bush};
  place(farm->rosliny, 1, 600, 300);
  place(farm->rosliny, 2, 1200, 300);
  // An object without a record has no type to compare, so it must be passed over when the trees
  // are looked for.
  place(farm->rosliny, 9, 1500, 300);  // no record: not a tree
  park = std::make_shared<TPark>();
  // Two maps with nothing on them and a null entry: the spawning has to cope with both and add
  // nothing there.
  park->mapa = {std::make_shared<TMapaParku>(), std::make_shared<TMapaParku>(), nullptr};
  plat::seedRandom(9);
  for (int i = 0; i < 12; ++i) farm->dodajGrzybLubJablko();
  EXPECT_GT(farm->listaKolektorow.size(), 2u);
  for (const auto& o : farm->listaKolektorow) {
    EXPECT_TRUE(o->id == 4 || o->id == 5);
    // Both kinds of find stand on cell corners, as dodajSamorodne snaps them.
    EXPECT_EQ(o->x % 15, 0);
    EXPECT_EQ(o->y % 15, 0);
    // Below the tree, moved at most a little by the apples before it.
    EXPECT_GT(o->y, 300 - 45);
    EXPECT_LT(std::abs(o->x - 600), 100);
  }
  EXPECT_TRUE(park->mapa[1]->listaKolektorow.empty());
  // TearDown does not clear this list, so the two local records are taken out here.
  listaRoslin.clear();
}

TEST_F(ClickTest, SowingCountsFollowTheCropsAlreadyThereAndTheFertiliser) {
  auto rec = equipment(5, "POLETKO-M");
  rec->szerokosc = 400;
  rec->wysokosc = 400;
  auto field = place(farm->specjale, 5, 300, 300);
  // Below 10 crops the field is topped up by 1 to the number lacking: 9 gives exactly 1 and 7
  // gives 1 to 3. From 10 on it is 0 or 1, and from 50 on none. Fertiliser must be above 50 to
  // count, so 51 gives 2 to 4 while 50 changes nothing.
  struct Case {
    int crops;
    float nawoz;
    int lo, hi;
  } cases[] = {{9, 0, 1, 1}, {7, 0, 1, 3}, {10, 0, 0, 1}, {50, 0, 0, 0}, {49, 51, 2, 4},
               {51, 51, 0, 0}, {12, 50, 0, 1}};
  plat::seedRandom(5);
  for (const Case& c : cases)
    for (int round = 0; round < 30; ++round) {
      farm->listaChodowlanych.clear();
      // The crops stand far outside the field, so they take none of its spots, yet they count
      // toward it because their pointer names it.
      for (int i = 0; i < c.crops; ++i) farm->dodajChodowlany(6, 1000 + 15 * i, 0, field, 4320);
      field->nawoz = c.nawoz;
      farm->sprawdzPoletko(field);
      const int added = static_cast<int>(farm->listaChodowlanych.size()) - c.crops;
      EXPECT_GE(added, c.lo) << c.crops;
      EXPECT_LE(added, c.hi) << c.crops;
      // A full field adds nothing whatever is drawn, so one round is enough.
      if (c.crops >= 50) break;
    }
}

TEST_F(ClickTest, AFullFieldGivesUpInsteadOfDrawingForever) {
  auto rec = equipment(5, "POLETKO-K");
  rec->szerokosc = 53;  // one spot: 306 + 24..38 all lie in the cell from 330
  rec->wysokosc = 53;
  auto field = place(farm->specjale, 5, 306, 306);
  // This crop takes the one cell there is. The next call asks for three more, so each draw lands
  // on a taken cell and the call has to end by itself.
  farm->dodajDoPoletka(rec, field, 1);
  ASSERT_EQ(farm->listaChodowlanych.size(), 1u);
  farm->dodajDoPoletka(rec, field, 3);
  EXPECT_EQ(farm->listaChodowlanych.size(), 1u);
  EXPECT_EQ(farm->listaChodowlanych.front()->id, 7);
}

TEST_F(ClickTest, HarvestWaitsForARipeCrop) {
  auto a = at(200, 200);
  farm->kucyk = a;
  auto rec = equipment(5, "POLETKO-D");
  rec->szerokosc = rec->wysokosc = 100;
  rec->cx = rec->cy = 50;
  auto field = place(farm->specjale, 5, 300, 300);
  auto old = place(farm->specjale, 5, 600, 300);
  // The pony still holds another field when it is sent to this one. That field must be released
  // even though the harvest is then refused.
  old->uzywany = 1;
  a->dPrzedmiot = old;
  farm->dodajChodowlany(9, 330, 330, field, 4320);
  auto crop = farm->listaChodowlanych.front();
  const float t = static_cast<float>(WorldTime->liczbaMinut());
  // A crop is ripe once 1440 minutes or fewer are left to its time, so 1441 is the last unripe
  // value.
  crop->czas = t + 1441;
  EXPECT_EQ(farm->dojzaleWazywo(crop), 0);
  farm->kucykZbierajPoletko(field);
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_NE(popUps[0].find("ripe"), std::string::npos);
  EXPECT_EQ(old->uzywany, 0);
  EXPECT_EQ(a->akcja2, "noaction");

  crop->czas = t + 1440;
  EXPECT_EQ(farm->dojzaleWazywo(crop), 1);
  farm->kucykZbierajPoletko(field);
  EXPECT_EQ(a->akcja2, "idzieZbieracPoletko");
  EXPECT_EQ(farm->xjak, 345);
  EXPECT_EQ(farm->yjak, 345);
}

// ---------------------------------------------------------------- scrolling

TEST_F(ClickTest, MovesStayWithinTheFarmAndCarryThePonies) {
  auto a = at(300, 300);
  farm->osx = 50;
  farm->moveFarm(-80, 0);
  // The move by -80 is cut to -50 at the farm's left edge. The pony shifts by the 50 really moved
  // and not by the 80 asked for, hence 350.
  EXPECT_EQ(128 * farm->ox + farm->osx, 0);
  EXPECT_EQ(a->screenx, 350);

  farm->ox = 13;
  farm->osx = 1755 - 13 * 128;
  farm->moveFarm(10, 0);
  // The right limit is 20 * 128 - 800 = 1760; from 1755 a step of 10 gets 5 of them.
  EXPECT_EQ(128 * farm->ox + farm->osx, 1760);

  farm->ox = farm->osx = 0;
  for (int i = 0; i < 13; ++i) farm->moveFarm(10, 0);
  EXPECT_EQ(farm->ox, 0);
  // osx is not folded back at 128: whole tiles of one step go to ox and the rest is added to osx.
  // Thirteen steps of 10 give 130, and a step of 300 then adds 2 tiles and 44, which makes 174.
  EXPECT_EQ(farm->osx, 130);
  farm->moveFarm(300, 0);
  EXPECT_EQ(farm->ox, 2);
  EXPECT_EQ(farm->osx, 174);

  const float x0 = a->x;
  a->dX = -100;
  farm->moveFarm(1, 0);
  // One pixel of scrolling is 2.5 units of x. The target dX moves with it so that a walk in
  // progress keeps its goal; -102.5 is cut to -102.
  EXPECT_FLOAT_EQ(a->x, x0 - 2.5f);
  EXPECT_EQ(a->dX, -102);
}

// Flies take their place from their pony's update: a scroll later in the frame, or one
// while the clock stands (no pony update at all), carries them along with the pony.
TEST_F(ClickTest, FliesMoveWithTheirPonyWhenTheViewMoves) {
  auto a = at(300, 300);
  farm->szerokosc = farm->wysokosc = 20;
  auto fly = std::make_shared<TMucha>();
  fly->kuc = a;
  fly->xr = 320;
  fly->yr = 280;
  a->listaMuch.push_back(fly);
  const int sx = a->screenx, sy = a->screeny;
  farm->moveFarm(40, 30);
  ASSERT_NE(a->screenx, sx);
  // The distance between fly and pony is compared, not the fly's position; the tolerance of 1
  // leaves room for rounding to whole pixels.
  EXPECT_NEAR(fly->xr - float(a->screenx), float(320 - sx), 1);
  EXPECT_NEAR(fly->yr - float(a->screeny), float(280 - sy), 1);
}

TEST_F(ClickTest, EdgeScrollingStepsTwoPixelsUpToItsOwnRightLimit) {
  farm->szerokosc = 8;
  auto a = at(500, 300);
  const int mapx = a->mapx;
  pointer(780, 300);
  for (int i = 0; i < 200; ++i) farm->przesunFarme();
  // Edge scrolling stops at (8 - 6) * 128 = 256, further than the 8 * 128 - 800 = 224 that the
  // limit checked for moveFarm would give. Two hundred steps of 2 would reach 400, so it is the
  // limit that ends them.
  EXPECT_EQ(128 * farm->ox + farm->osx, 128 * (8 - 6));
  // The pony's place on the map must not change however far the view has moved.
  EXPECT_NEAR(a->mapx, mapx, 1);
  pointer(10, 300);
  farm->przesunFarme();
  EXPECT_EQ(128 * farm->ox + farm->osx, 128 * 2 - 2);
}

TEST_F(ClickTest, SmallFarmsKeepTheOriginAtZeroAndAStrayOriginIsBroughtIn) {
  // Six tiles are 768 pixels, less than the 800 the view shows, so the right limit would be
  // negative; the origin has to stay at 0.
  farm->szerokosc = 6;
  farm->wysokosc = 4;
  farm->moveFarm(50, 50);
  EXPECT_EQ(128 * farm->ox + farm->osx, 0);
  EXPECT_EQ(128 * farm->oy + farm->osy, 0);
  farm->szerokosc = farm->wysokosc = 20;
  farm->ox = 30;
  // A move by nothing still applies the limits: the origin at 30 * 128 = 3840 comes back to 1760.
  farm->moveFarm(0, 0);
  EXPECT_EQ(128 * farm->ox + farm->osx, 1760);
}

TEST_F(ClickTest, TutorialArrowsAtFarmSpotsFollowTheView) {
  auto spot = TStrzalka::dodaj(100, 100, 0);
  // The 1 marks an arrow tied to a spot on the farm. It follows the view only while the tutorial
  // is on, and the arrow without it stays put in both moves.
  spot->doCzego = 1;
  auto fixed = TStrzalka::dodaj(100, 100, 0);
  farm->moveFarm(10, 0);
  EXPECT_EQ(spot->x, 100);
  WorldTime->warunek = 4;
  farm->moveFarm(10, 0);
  EXPECT_EQ(spot->x, 90);
  EXPECT_EQ(fixed->x, 100);
}

// ---------------------------------------------------------------- next, previous

TEST_F(ClickTest, NextAndPreviousWrapOverThePoniesOnTheFarm) {
  auto a = at(100, 100), b = at(200, 100), c = at(300, 100);
  at(400, 100, "PARK");
  std::vector<std::shared_ptr<TKucyk>> seen;
  for (int i = 0; i < 3; ++i) {
    farm->nastepnyKucyk();
    seen.push_back(farm->kucyk);
  }
  // The walk through the list starts from number 0, the first pony, so next gives the second one
  // first. The pony in the park has no place in the round.
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<TKucyk>>{b, c, a}));
  seen.clear();
  farm->numerCentrKucyka = 0;
  for (int i = 0; i < 3; ++i) {
    farm->poprzedniKucyk();
    seen.push_back(farm->kucyk);
  }
  EXPECT_EQ(seen, (std::vector<std::shared_ptr<TKucyk>>{c, b, a}));
}

// A stranger on the farm is selected as any pony is: by a click with no pony selected,
// by the first entry of its menu, which opens whether or not it can talk, and by next
// and previous; the selected stranger then walks where the player clicks.
TEST_F(ClickTest, AStrangerIsSelectedAndWalkedAsAnyPony) {
  struct Case {
    const char* what;
    bool ownSelected;
    // The name is the stranger's sub-action: "wpieprza" is the eating one that cannot talk, which
    // must not keep its menu from opening.
    const char* strangerDoes;
    int answer;
    bool strangerSelected;
    int menus;
  } cases[] = {
      {"no pony selected, an eating stranger", false, "wpieprza", -1, true, 0},
      {"a stranger that can talk, entry 0", true, "noaction", 0, true, 1},
      {"an eating stranger, entry 0", true, "wpieprza", 0, true, 1},
      {"an eating stranger, menu closed", true, "wpieprza", -1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wyczyscKucyki();
    auto own = at(100, 100), stranger = at(400, 300);
    stranger->obcy = 1;
    stranger->akcja2 = c.strangerDoes;
    farm->kucyk = c.ownSelected ? own : nullptr;
    menu->opened = 0;
    menu->answer = c.answer;
    sounds.clear();
    leftClick(400, 300);
    EXPECT_EQ(menu->opened, c.menus);
    EXPECT_EQ(farm->kucyk, c.strangerSelected ? stranger : own);
    // Selection through the menu is silent; sound 9 belongs to the direct click with no pony
    // selected.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 9), c.ownSelected ? 0 : 1);
  }

  // The selected stranger walks to the clicked cell.
  wyczyscKucyki();
  auto own = at(100, 100), stranger = at(400, 300);
  stranger->obcy = 1;
  farm->kucyk = stranger;
  cel->frame = -1;
  leftClick(250, 450);
  EXPECT_EQ(stranger->akcja, "goto");
  EXPECT_EQ(stranger->cdx, 250 / 15 * 15 + 7);
  EXPECT_EQ(own->akcja, "noaction");
  EXPECT_EQ(cel->frame, 0);

  // Next and previous take it in its place in the list.
  farm->numerCentrKucyka = 0;
  farm->nastepnyKucyk();
  EXPECT_EQ(farm->kucyk, stranger);
  farm->nastepnyKucyk();
  EXPECT_EQ(farm->kucyk, own);
  farm->poprzedniKucyk();
  EXPECT_EQ(farm->kucyk, stranger);

  // Gone from the farm, it is no longer the selected pony.
  stranger->lokalizacja = "NIGDZIE";
  farm->UpdateWorld();
  EXPECT_FALSE(farm->kucyk);
}

// ---------------------------------------------------------------- clouds, rockets

// A density below 0 brings none, down to the int's end.
TEST_F(ClickTest, ACloudFrontHasFourCloudsPerDensityAndOneMore) {
  gazeta = std::make_shared<TGazeta>();
  // The count is 4 * d + 1, so 6 gives 25. INT_MIN is among the cases because four times it does
  // not fit an int: wrapped to 32 bits the product is 0 and would bring one cloud.
  for (auto [d, n] : {std::pair{INT_MIN, 0u}, {-1, 0u}, {0, 1u}, {2, 9u}, {6, 25u}}) {
    SCOPED_TRACE(d);
    farm->listaChmur.clear();
    gazeta->gestoscChmur = d;
    gazeta->czasChmur = 100;
    farm->zachmurzenie();
    EXPECT_EQ(farm->listaChmur.size(), n);
  }
  const int now = WorldTime->liczbaMinut();
  EXPECT_EQ(farm->listaChmur.front()->opoznienie, now);
  // The list still holds the front of density 6. Its clouds start over a span of 48 minutes, and
  // the lifetime is the cloud's own start plus the 100 of czasChmur.
  EXPECT_EQ(farm->listaChmur.back()->opoznienie, now + 48);
  EXPECT_EQ(farm->listaChmur.back()->lifeTime, now + 148);
}

TEST_F(ClickTest, AwayFromTheFarmAFrontDropsTheEndedCloudsAtHomeItLeavesThem) {
  gazeta = std::make_shared<TGazeta>();
  gazeta->gestoscChmur = 4;
  gazeta->czasChmur = 120;
  // Two fronts a day apart; the first is over, one of its clouds fading when the second
  // comes. At home the farm's own update takes them; at a party nothing does.
  struct Case {
    const char* place;
    std::size_t left;
    bool fadingStays;
  } cases[] = {{"WESELE", 17, false}, {"FARMA", 34, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // The stay lasts for one pass of the loop, so each case runs at its own place and the old one
    // is restored after it.
    places::Stay stay(c.place);
    farm->listaChmur.clear();
    farm->zachmurzenie();
    auto fading = farm->listaChmur.front();
    fading->stan = TChmura::st_zanika;
    fading->a = 0.3f;
    // A day is longer than the first front's last start plus its 120 minutes, so its clouds are
    // over. Density 4 makes 17 clouds a front, which gives 34 where the old ones are left.
    ++WorldTime->day;
    farm->zachmurzenie();
    EXPECT_EQ(farm->listaChmur.size(), c.left);
    EXPECT_EQ(farm->listaChmur.front() == fading, c.fadingStays);
  }
}

TEST_F(ClickTest, RocketsCheerThePoniesAndTheLastOneFreesTheLauncherCells) {
  auto a = at(100, 100);
  a->Cechy[4] = 97;
  auto away = at(100, 100, "PARK");
  away->Cechy[4] = 50;
  auto art = std::make_shared<TZabawka>();
  art->id = 30;
  art->frames = 2;
  listaZabawek.push_back(art);
  // The grid is copied before the launcher marks it, so the comparison at the end shows that its
  // cells were freed and that nothing else changed.
  const auto before = farm->VA;
  farm->dodajWyrzutnie(30, 300, 300);
  ASSERT_EQ(farm->wyrzutnie.size(), 1u);
  ASSERT_NE(farm->VA, before);
  // This copy keeps the launcher alive after the farm has dropped it from its list, so it can
  // still be passed and read.
  auto w = farm->wyrzutnie.front();
  farm->wystrzelRakiete(w);
  EXPECT_FLOAT_EQ(a->Cechy[4], 100);
  // The pony in the park gets nothing from the rocket.
  EXPECT_FLOAT_EQ(away->Cechy[4], 50);
  EXPECT_EQ(farm->wyrzutnie.size(), 1u);
  farm->wystrzelRakiete(w);
  EXPECT_TRUE(farm->wyrzutnie.empty());
  EXPECT_EQ(farm->VA, before);

}

// A shot takes one rocket; the launcher goes only when that leaves exactly none, so one with
// none or fewer fires on and stays, its count held at the end of the range.
TEST_F(ClickTest, ALauncherGoesOnlyWithTheShotThatLeavesItNone) {
  struct Case {
    int rockets;
    bool stays;
    int left;
  };
  constexpr int kLeast = std::numeric_limits<int>::min();
  const Case cases[] = {{2, true, 1},
                        {1, false, 0},
                        {0, true, -1},
                        {-2, true, -3},
                        {kLeast + 1, true, kLeast},
                        {kLeast, true, kLeast}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rockets);
    farm->wyrzutnie.clear();
    auto w = std::make_shared<TWyrzutnia>();
    w->ilosc = c.rockets;
    farm->wyrzutnie.push_back(w);
    // The list of rockets is global and keeps those of the earlier cases, so the shot is checked
    // by the growth of the list.
    const std::size_t flying = listaRakiet.size();
    farm->wystrzelRakiete(w);
    EXPECT_EQ(listaRakiet.size(), flying + 1);
    EXPECT_EQ(farm->wyrzutnie.size(), c.stays ? 1u : 0u);
    EXPECT_EQ(w->ilosc, c.left);
  }
}

}  // namespace

}  // namespace farma_klik_test
