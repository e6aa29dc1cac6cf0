// The pony's frame: the driver over every pony, the per-pony update with its two-level
// dispatch, the part of the frame that does not depend on the action, and the order gate.
#include <array>
#include <cstdlib>
#include <string_view>

#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/sound/global_snd.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/mucha.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "shell/gorne_gui.h"
#include "shell/zachcianka.h"
#include "world/world_time.h"

using namespace ponydetail;

namespace {

using KucykUpdateStep = int (TKucyk::*)();

// The name is a view, so it must refer to text that outlives the table; the string literals below
// do.
struct SubAction {
  std::string_view name;
  KucykUpdateStep step;  // null: the row matches and does nothing
};

// Sub-actions in the order they are tested; the first match acts.
const std::array<SubAction, 31> kSubActions = {{
    {"czekaNaRozmowe", &TKucyk::AKCJA_2_czekaNaRozmowe},
    {"idzieRozmawiac", &TKucyk::AKCJA_2_idzieRozmawiac},
    {"idzieDoSpeciala", &TKucyk::AKCJA_2_idzieDoSpecjala},
    {"prawieSzczotka", &TKucyk::AKCJA_2_prawieSzczotka},
    {"prawiePrysznic", &TKucyk::AKCJA_2_prawiePrysznic},
    {"prawieHydrant", &TKucyk::AKCJA_2_prawieHydrant},
    {"prawieNawoz", &TKucyk::AKCJA_2_prawieNawoz},
    {"hydrant", &TKucyk::AKCJA_2_hydrant},
    {"szczotka", &TKucyk::AKCJA_2_szczotka},
    {"lejeSieWoda", nullptr},
    {"odpoczywa", &TKucyk::AKCJA_2_odpoczywa},
    {"wchodziDoParku", &TKucyk::AKCJA_2_wchodziDoParku},
    {"prysznic", &TKucyk::AKCJA_2_prysznic},
    {"nawoz", &TKucyk::AKCJA_2_nawoz},
    {"idzieZbierac", &TKucyk::AKCJA_2_idzieZbierac},
    {"idzieZbieracPoletko", &TKucyk::AKCJA_2_idzieZbieracPoletko},
    {"obracaDoZbieraniaPoletka", &TKucyk::AKCJA_2_obracaDoZbieraniaPoletka},
    {"zabieraPoletko", &TKucyk::AKCJA_2_zbieraPoletko},
    {"obracaDoZbierania", &TKucyk::AKCJA_2_obracaDoZbierania},
    {"zabiera", &TKucyk::AKCJA_2_zbiera},
    {"rozmawia", &TKucyk::AKCJA_2_rozmawia},
    {"wpieprza", &TKucyk::AKCJA_2_wpieprza},
    {"wychodziZParku", &TKucyk::AKCJA_2_wychodziZParku},
    {"szpital", &TKucyk::AKCJA_2_szpital},
    {"idzieSpac", &TKucyk::AKCJA_2_idzieSpac},
    {"idzieOdpoczywac", &TKucyk::AKCJA_2_idzieOdpoczywac},
    {"ukladaSie", &TKucyk::AKCJA_2_ukladaSie},
    {"kladzieSie", &TKucyk::AKCJA_2_kladzieSie},
    {"spi", &TKucyk::updateSen},
    {"skok", &TKucyk::AKCJA_2_skok},
    {"ukonczylWyscig", &TKucyk::AKCJA_2_skok},
}};

// Reached only when no row above matched and the pony is not walking to an attraction. Unlike
// kSubActions, these rows are called without a null test, so each needs a real step.
const std::array<SubAction, 7> kLaterSubActions = {{
    {"obracaDoJedzenia", &TKucyk::AKCJA_2_obracaDoJedzenia},
    {"FIREWORKS", &TKucyk::AKCJA_2_fireWorks},
    {"idzieDoKlas", &TKucyk::AKCJA_2_idzieDoKlas},
    {"obracaDoKlas", &TKucyk::AKCJA_2_obracaDoKlas},
    {"klasy", &TKucyk::AKCJA_2_klasy},
    {"kiosk", &TKucyk::AKCJA_2_kiosk},
    {"idzieDoKiosku", &TKucyk::AKCJA_2_idzieDoKiosku},
}};

// Update hides the mesh in all other places, and there it neither moves nor animates it.
bool showsBody(const std::string& place) {
  return place == "FARMA" || place == "WESELE" || place == "PARK" || place == "WYSCIG";
}

}  // namespace

int TKucyk::updateAll() {
  // A pony's frame may open a window whose loop changes the list: walk a snapshot.
  const std::vector<std::shared_ptr<TKucyk>> ponies(listaKucykow.begin(), listaKucykow.end());
  // The snapshot holds shared pointers, so a pony dropped from the list meanwhile stays valid
  // until the walk ends, and one added meanwhile waits for the next call. The hospital test is
  // made at each pony's turn, not when the snapshot is taken.
  for (const auto& k : ponies) {
    if (!k || k->lokalizacja == "SZPITAL") continue;
    k->Update("");
  }
  TZachcianka::updateALL();
  return 0;
}

// Walks the live list, not a snapshot, so updateWorldPosition must not add or remove ponies.
int TKucyk::updateAll2() {
  for (const auto& k : listaKucykow)
    if (k) k->Update2();
  return 0;
}

int TKucyk::Update2() { return updateWorldPosition(); }

// The order matters: bubbles and the ball game come first, then the stopped-clock exit, then the
// action, the sub-action, the mesh and finally the needs. In the tutorial a pony with obcy 1 is
// frozen unless it is the helper.
int TKucyk::Update(const std::string& place) {
  if (WorldTime && WorldTime->warunek == 4 && obcy == 1 && WorldTime->kucykPomocnik.get() != this)
    return 0;
  czas[2] = plat::millis();
  if (lokalizacja == "NIGDZIE") {
    akcja = "noaction";
    akcja2 = "noaction";
  }
  firstUpdate();
  ruchKucykowy();
  const float clock = clockSpeed();
  // A game of ball does not run on a slowed clock: any speed between 0 and 1 is put back to
  // normal.
  if (clock > 0 && clock < 1 && akcja2 == "pilka" && gornegui) gornegui->normalGameTime();
  // The speed is read afresh after the call above. On a stopped clock the frame ends here, so
  // actions, animation and needs stand still while firstUpdate has already refreshed the bubbles.
  if (clockSpeed() <= 0) return 0;

  if (WorldTime && WorldTime->warunek == 4 && WorldTime->krokTutoriala == 11 &&
      WorldTime->kucykTutoriala().get() == this && mapx > 1700 && mapx < 2000 && mapy > 200 &&
      mapy < 450) {
    WorldTime->czasTutoriala = plat::millis() + 500;
    WorldTime->krokTutoriala = 12;
  }
  sprawdzPozycje(place);

  // The action runs before the sub-action, so steps that wait for akcja to become "noaction" can
  // react in the same frame in which the action ends.
  if (akcja == "wstan")
    AKCJA_wstan();
  else if (akcja == "goto")
    AKCJA_goto();
  else if (akcja == "wyscig")
    AKCJA_wyscig();
  else if (akcja == "powrotNaFarme")
    AKCJA_powrotNaFarme(place);

  bool matched = false;
  for (const auto& row : kSubActions)
    if (akcja2 == row.name) {
      if (row.step) (this->*row.step)();
      // Stopping at the first match matters because a step may rename akcja2. After
      // "obracaDoZbierania" sets "zabiera", the very next row would match as well and two steps
      // would run in one frame. A row with a null step still counts as a match.
      matched = true;
      break;
    }
  if (!matched) {
    if (akcja2 == "idzieFIREWORKS" || akcja2 == "idzieMUZYKA" || akcja2 == "idzieZARCIE") {
      // Once the walk is over the five letters "idzie" are cut off: "idzieFIREWORKS" becomes
      // "FIREWORKS", whose row is found from the next frame on.
      if (akcja == "noaction") akcja2 = akcja2.substr(5);
    } else {
      for (const auto& row : kLaterSubActions)
        if (akcja2 == row.name) {
          (this->*row.step)();
          break;
        }
    }
  }

  czas[2] = plat::millis();
  if (mesh) {
    if (showsBody(lokalizacja)) {
      ShowEntity(mesh);
      updateWorldPosition();
      uaktualnijAnimacje();
    } else {
      HideEntity(mesh);
    }
  }
  updatePoZaAkcja();
  // Written as a negated test so that a NaN is reset to 0 too, not only negative values.
  if (!(atrakcyjnosc >= 0)) atrakcyjnosc = 0;
  return 0;
}

// Runs after the actions, whatever they were, but not on a stopped clock. Ponies with obcy 0 get
// the wish check; the others go through uposledzonyKucyk instead.
int TKucyk::updatePoZaAkcja() {
  if (akcja == "noaction" && akcja2 == "noaction") animowaniePuste();
  makeScreenCoords();
  if (obcy == 0) {
    updatezachcianki();
    kucykowaDusza();
  } else {
    uposledzonyKucyk();
  }
  TMucha::updateAll(listaMuch);
  const float comfort = Cechy[5];
  // The two ranges do not overlap: exactly 10 belongs to the doubled rate, 25 to the single one,
  // and above 25 no flies are generated.
  if (comfort > 10 && comfort <= 25) generujMuchy(1.0f);
  if (comfort >= 0 && comfort <= 10) generujMuchy(2.0f);
  if (aspiracje == 1) {
    // With aspiracje 1, Cechy[4] cannot stay below half the status: at a status of 70 a value of
    // 20 is lifted to 35. This comes after the sub-action, so it also overrides what sleep drained
    // in this frame.
    const float floor = float(stopienStatusu / 2);
    if (Cechy[4] < floor) Cechy[4] = floor;
  }
  return 0;
}

// The gate for new orders: 0 refuses. The refusal sound is played only for a stopped clock; a pony
// that is eating, lying down or getting up refuses silently.
int TKucyk::mozeWykonacAkcje() {
  if (clockSpeed() == 0) {
    if (globalSnd) globalSnd->nope();
    return 0;
  }
  if (akcja2 == "wpieprza" || akcja2 == "kladzieSie" || akcja == "wstan") return 0;
  return 1;
}

// Prepares state the rest of the frame relies on; empty action names become "noaction", the value
// the idle tests compare with. It runs on a stopped clock too.
int TKucyk::firstUpdate() {
  if (mesh && (mesh->sx > 0.3f || mesh->sy > 0.3f || mesh->sz > 0.3f))
    skalujKucykaZgodnieZWiekiem();
  if (akcja.empty()) akcja = "noaction";
  if (akcja2.empty()) akcja2 = "noaction";
  if (aktywnaZachcianka) {
    aktywnaZachcianka->x = screenx;
    aktywnaZachcianka->ys = screeny;
    aktywnaZachcianka->update();
    // The zanika test keeps the fade from being restarted every frame once the bubble's time is
    // up.
    if (float(czasKucyka) >= DCZA && aktywnaZachcianka->zanika == 0) ukrywajZachcianke();
    // The bubble is dropped only after its fade has brought b down to 0, not when hiding begins.
    if (aktywnaZachcianka && aktywnaZachcianka->zanika == 1 && aktywnaZachcianka->b == 0 &&
        aktywnaZachcianka->db == 0)
      aktywnaZachcianka.reset();
  }
  if (emotRozmowy) {
    emotRozmowy->x = screenx;
    emotRozmowy->ys = screeny;
    emotRozmowy->update();
  }
  static constexpr int kSpeed[6] = {8, 3, 2, 3, 3, 3};
  // The range test guards the table index as well; a zdrowie outside 0 to 5 leaves the speed as it
  // was.
  if (zdrowie >= 0 && zdrowie <= 5) szybkoscChodzenia = kSpeed[zdrowie];
  return 0;
}

// Keeps a pony after a moving ball by planning its route anew at intervals. A pony standing idle
// plans at once; one under way waits for czasGrania.
int TKucyk::ruchKucykowy() {
  if (akcja2 != "pilka") return 0;
  const float clock = clockSpeed();
  // The re-planning delay has no value on a stopped clock: the game of ball waits.
  if (clock <= 0) return 0;
  if (akcja != "noaction" && plat::millis() < czasGrania) return 0;
  // The delay shrinks as the game runs faster: 500 ms at speed 2, 1000 ms at speed 1.
  czasGrania = plat::millis() + trunc32(1000.0 / double(clock));
  auto ball = dPrzedmiot.as<TPilka>();
  // A worn-out ball has left the farm's list though the pony still holds it.
  if (ball && farma &&
      std::find(farma->pilki.begin(), farma->pilki.end(), ball) == farma->pilki.end())
    ball.reset();
  if (!ball || !farma || farma->rz <= 0) {
    dPrzedmiot.reset();
    akcja2 = "noaction";
    return 0;
  }
  const int rz = farma->rz;
  // From map point to grid cell and back to the cell's middle. With rz = 15 a ball at x = 100 lies
  // in column 6, and the target becomes 6 * 15 + 7 = 97.
  const int bx = trunc32(double(ball->x) / rz), by = trunc32((double(ball->y) - 10) / rz);
  const bool inside = bx >= 0 && by >= 0 && std::size_t(bx) < farma->VA.size() &&
                      std::size_t(by) < farma->VA[std::size_t(bx)].size();
  // A ball outside the grid or on an occupied cell does not end the game; the pony keeps its order
  // and tries again later.
  if (!inside || !wolnyWezel(farma->VA[std::size_t(bx)][std::size_t(by)])) return 0;
  cdx = float(bx * rz + rz / 2);
  cdy = float(by * rz + rz / 2);
  // No route to the ball ends the game and releases it.
  if (!trasa(*this, trunc32(cdx), trunc32(cdy))) {
    odblokujPrzedmiot();
    akcja2 = "noaction";
  }
  return 0;
}

int TKucyk::czyMoznaPokazac() const {
  return akcja != "powrotNaFarme" && lokalizacja == "FARMA" ? 1 : 0;
}
