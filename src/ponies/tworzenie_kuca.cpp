/*
 * Runs the screen where the player restyles ponies, from the buttons to copying the chosen look
 * back. edytujKucyki loads the models, sets up camera and light, then blocks in pokaz until the
 * exit button is clicked. In every pass of that loop updateGUI turns button states into changes on
 * the pony in aktKuc, updateWorld turns the models, update advances the tutorial and rysuj draws.
 * Style choices stay on the TKuc objects until the loop ends, when UaktualnijKucyki copies them to
 * the TKucyk behind each; name and sex are written there at once. setup must have run first,
 * because it creates the button ids that the other methods test.
 */
#include "ponies/tworzenie_kuca.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine3d/procedural.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/gfx/utils.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/container.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/windows/text_entry.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "ponies/garderoba.h"
#include "ponies/kuc.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/statystyki.h"
#include "ponies/styling.h"
#include "shell/tutorial.h"
#include "world/world_now.h"
#include "world/world_time.h"

// The one screen object used by edytujKucyki, which does nothing while this is null.
std::shared_ptr<TTworzenieKuca> tworzenie;

namespace {

std::shared_ptr<TDim> tworzenieKucaAt(int x, int y) {
  return CreateDim(float(x), float(y), 0, 0, 0, 1, 1, 0);
}

// Moves c towards t by 0.05 per unit of delta and stops exactly on it. With c 0.98, t 1 and delta
// 1 the step gives 1.03, which is cut back to 1, so the second branch is then skipped.
void fadeToward(float& c, float t) {
  if (c < t) {
    c += 0.05f * delta;
    if (c > t) c = t;
  }
  if (c > t) {
    c -= 0.05f * delta;
    if (c < t) c = t;
  }
}

}  // namespace

// Places the outfit buttons in a zigzag of two columns, 30 px lower each time: button 0 is at
// (650, 5), 1 at (700, 35), 2 at (650, 65).
OutfitPlace outfitPlace(int j) {
  int x = 650, y = 5;
  bool right = false;
  for (int k = 0; k < j; ++k) {
    x += right ? -50 : 50;
    y += 30;
    right = !right;
    // Button 9 starts the second group: it drops a further 30 px and returns to the left column,
    // so it lands at (650, 305) instead of (700, 275). Button 17 ends at (650, 545).
    if (k == 8) {
      y += 30;
      x = 650;
      right = false;
    }
  }
  return {x, y};
}

// The bounds are exclusive. For pony 1 with a 40 px icon and a 60 px name, cx is 160 + 20 + 90 =
// 270, so x 241 to 299 and y 121 to 139 count. rysujKuce draws the name from xM, yM and MN, so a
// change of layout has to be made in both places.
bool nameHovered(int i, int w, int iconWidth, int mx, int my) {
  const int cx = 160 + iconWidth / 2 + i * 90;
  return mx > cx - w / 2 && mx < cx + w && my > 60 + 60 && my < 60 + 80;
}

int edytujKucyki(const std::list<std::shared_ptr<TKuc>>& list) {
  // A scenario without a pony of the player's has nothing to edit.
  if (list.empty()) return 0;
  std::printf("ile: %d\n", int(list.size()));
  if (!tworzenie) return 0;
  if (kucykManager) kucykManager->ukryjWszystkie();
  tworzenie->Przygotuj(list);
  // The models have to be loaded before pokaz, which recolours them and shows the first one.
  for (const auto& k : list)
    if (k) k->pobierzObiekty3d();
  tworzenie->setup3d();
  tworzenie->pokaz(list);
  if (kucykManager) kucykManager->pokazWszystkie();
  // This frees the bodies found in listaKucow, the list that pokaz stored, so it has to come after
  // pokaz.
  tworzenie->zwolnij3d();
  for (const auto& k : list)
    if (k) k->przetworzKuca();
  return 0;
}

int TTworzenieKuca::Przygotuj(const std::list<std::shared_ptr<TKuc>>&) { return 0; }

// The order matters: stworzGUI indexes the colour tables and the pictures from wczytajGrafike, and
// resetGUI walks up to guiLast, which stworzGUI sets.
int TTworzenieKuca::setup() {
  for (std::size_t k = 0; k < styling::kHairIcon.size(); ++k)
    koloryWlosow[k] = koloryOgona[k] = styling::kHairIcon[k];
  for (std::size_t k = 0; k < styling::kBodyIcon.size(); ++k) koloryBody[k] = styling::kBodyIcon[k];
  pliki = styling::colourIcons();
  wczytajGrafike();
  wczytajSfx();
  stworzGUI();
  resetGUI();
  animacja = 0;
  tytul = Teksty ? GetTSCStringKey(Teksty, "teksty", "tworzenie", 0) : std::string();
  return 0;
}

int TTworzenieKuca::wczytajGrafike() {
  styling::Pictures p = styling::loadPictures();
  tlo = p.background;
  strzalki = p.arrows;
  kolory = p.icons;
  return 0;
}

int TTworzenieKuca::wczytajSfx() { return 0; }

// Builds all buttons and hands out their ids: 1 and 2 turn the pony, 3 to 8 are the tabs, 9 to 68
// the choices behind the tabs, and 80 is the exit. updateGUI decodes clicks from these ranges, so
// adding or reordering buttons means changing its tests too.
int TTworzenieKuca::stworzGUI() {
  DATAT = std::make_shared<TContainer>();
  guiMain = guiKolorWlosow = guiKolorOgona = guiWlosy = guiOgon = 0;
  TContainer& c = *DATAT;
  c.Add(CreateSimpleButton(80, "gfx/strojenie/wyjscie.png", tworzenieKucaAt(374, 510), 1, 1, 0), 80,
        nullptr);
  c.Add(CreateAnimButton(1, "gfx/strojenie/strzalek_01.png", {0, 1}, tworzenieKucaAt(320, 530), 0),
        1, nullptr);
  c.Add(CreateAnimButton(2, "gfx/strojenie/strzalek_02.png", {0, 1}, tworzenieKucaAt(450, 530), 0),
        2, nullptr);
  guiMain = 2;
  // These are picture numbers only; the button ids still run from 3 to 8 in this order.
  static const int tabs[6] = {1, 8, 3, 4, 5, 7};
  for (int i = 0; i < 6; ++i)
    c.Add(CreateSimpleButton(1, "gfx/strojenie/guziki/lewe/" + std::to_string(tabs[i]) + ".png",
                             tworzenieKucaAt(23, 10 + 92 * i), 1, 1, 0),
          3 + i, nullptr);
  int n = 9;
  // Adds a button under the next free id and starts it switched off. Since n moves on here, each
  // group's first id must be saved before its first button is added.
  const auto close = [&](const std::shared_ptr<TButton>& b) {
    c.Add(b, n, nullptr);
    if (auto got = c.GetButton(n)) got->SetState(0, 0);
    ++n;
  };
  const auto arrows = [&](int y) {
    close(CreateAnimButton(n, strzalki[0], {0, 1}, tworzenieKucaAt(3, y), 1));
    close(CreateAnimButton(n, strzalki[1], {0, 1}, tworzenieKucaAt(109, y), 1));
  };
  // Within the hair group, ids 9 and 10 are the arrows and 11 to 18 the colours. updateGUI counts
  // on the arrows coming first, as it does for the tail group.
  guiWlosy = n;
  arrows(40);
  guiKolorWlosow = n;
  for (int k = 0; k < 8; ++k)
    close(CreateSimpleButton(1, kolory[std::size_t(koloryWlosow[std::size_t(k)])],
                             tworzenieKucaAt(730, 100 + 56 * k), 1, 1, 0));
  // Holds the distance from the group's first id to its last, not the number of buttons: ids 9 to
  // 18 give 19 - 9 - 1 = 9. The loop in updateGUI is therefore inclusive.
  guiWlosyIlosc = n - guiWlosy - 1;
  guiOgon = n;
  arrows(408);
  // The tail colours sit at the same screen positions as the hair colours, which works because
  // opening a tab hides the other groups first.
  guiKolorOgona = n;
  for (int k = 0; k < 8; ++k)
    close(CreateSimpleButton(1, kolory[std::size_t(koloryOgona[std::size_t(k)])],
                             tworzenieKucaAt(730, 100 + 56 * k), 1, 1, 0));
  guiOgonIlosc = n - guiOgon - 1;
  guiKarnacja = n;
  for (int k = 0; k < 9; ++k)
    close(CreateSimpleButton(1, kolory[std::size_t(koloryBody[std::size_t(k)])],
                             tworzenieKucaAt(730, 50 + 56 * k), 1, 1, 0));
  guiKarnacjaIlosc = n - guiKarnacja - 1;
  guiTatoo = n;
  for (int k = 0; k < 9; ++k)
    close(CreateSimpleButton(
        1,
        std::string(k == 0 ? "gfx/strojenie/guziki/prawe/okul1.png"
                           : "gfx/strojenie/guziki/prawe/tatuic" + std::to_string(k) + ".png"),
        tworzenieKucaAt(700, 50 + 52 * k), 1, 1, 0));
  guiTatooIlosc = n - guiTatoo - 1;
  // Button k stands for aktywneOkulary k - 1, so the first one sets -1.
  guiOkulary = n;
  for (int k = 0; k < 4; ++k)
    close(CreateSimpleButton(1, "gfx/strojenie/guziki/prawe/okul" + std::to_string(k + 1) + ".png",
                             tworzenieKucaAt(700, 100 + 92 * k), 1, 1, 0));
  guiOkularyIlosc = n - guiOkulary - 1;
  guiStroje = n;
  // Two runs of nine share this group: 0 to 8 and 9 to 17. The first button of each run, 0 and 9,
  // keeps the okul1 picture; 1 to 8 use the chust pictures and 10 to 17 use s1 to s8.
  for (int j = 0; j < 18; ++j) {
    std::string img = "gfx/strojenie/guziki/prawe/okul1.png";
    if (j >= 1 && j <= 8)
      img = "gfx/strojenie/guziki/prawe/chusty/chust0" + std::to_string(j) + ".png";
    if (j >= 10) img = "gfx/strojenie/guziki/prawe/s" + std::to_string(j - 9) + ".png";
    const OutfitPlace p = outfitPlace(j);
    close(CreateSimpleButton(1, img, tworzenieKucaAt(p.x, p.y), 1, 1, 0));
  }
  guiStrojeIlosc = n - guiStroje - 1;
  guiLast = n - 1;
  return 0;
}

// Starts at id 9 so that the turning arrows and the tabs keep their state.
int TTworzenieKuca::resetGUI() {
  aktywnaOpcja = 0;
  for (int id = 9; id <= guiLast; ++id)
    if (auto b = DATAT->GetButton(id)) b->SetState(0, 0);
  return 0;
}

// Clears only the visible flag. updateGUI calls this before it switches one group on, and again in
// every pass while no tab is open.
int TTworzenieKuca::wylaczPraweGuziki() {
  for (int id = 9; id <= guiLast; ++id)
    if (auto b = DATAT->GetButton(id)) b->visible = 0;
  return 0;
}

int TTworzenieKuca::setup3d() {
  anim_time = 10;
  // A camera that still exists means the scene is already set up; going on would create a second
  // camera and light.
  if (camera) return 0;
  camera = CreateCamera();
  CameraViewport(camera, 0, 0, 800, 600);
  lite1 = CreateLight(2);
  TranslateEntity(lite1, 300, 300, -750, 0);
  LightRange(lite1, 1000);
  TranslateEntity(camera, 0, styling::kCameraY, styling::kCameraZ, 0);
  RotateEntity(camera, 10, 0, 0, 0);
  return 0;
}

// Clearing the pointers lets the next setup3d build the scene again, since it returns early while
// camera is set.
int TTworzenieKuca::zwolnij3d() {
  for (const auto& k : listaKucow)
    if (k && k->body) FreeEntity(k->body);
  if (camera) {
    FreeEntity(camera);
    camera = nullptr;
  }
  if (lite1) {
    FreeEntity(lite1);
    lite1 = nullptr;
  }
  return 0;
}

int TTworzenieKuca::stworzMenu() {
  kuce = std::make_shared<TMenu>();
  const auto icon = [](int i) -> std::shared_ptr<plat::Image> {
    return statystyki ? statystyki->plec[std::size_t(i)] : nullptr;
  };
  // Ids start at 1 because pokaz takes a menu state of 0 as no click; it subtracts 1 to get the
  // place in the list.
  int i = 1;
  for (const auto& k : listaKucow) {
    // Both icons are made at the same spot, but only the one matching plec is added. A pony whose
    // plec is neither K nor M gets no icon, yet still uses up a position.
    auto female = CreateSimpleButton(i, icon(1), tworzenieKucaAt(xM + (i - 1) * MN, yM), 1, 1, 0);
    auto male = CreateSimpleButton(i, icon(0), tworzenieKucaAt(xM + (i - 1) * MN, yM), 1, 1, 0);
    const std::string sex = k && k->kucyk ? k->kucyk->plec : std::string();
    if (sex == "K") kuce->AddItem(female);
    if (sex == "M") kuce->AddItem(male);
    if (listaKucow.size() == 1) stworzDodatkoweMenu(female, male, sex);
    ++i;
  }
  return 0;
}

// Used when there is just one pony: adds the icon that stworzMenu left out, so the menu holds both
// with only the matching one switched on. zmienPlec can then swap them by flipping each.
int TTworzenieKuca::stworzDodatkoweMenu(const std::shared_ptr<TButton>& female,
                                        const std::shared_ptr<TButton>& male,
                                        const std::string& sex) {
  menuPlci = std::make_shared<TMenu>();
  // Both icons were created with the same id, so one is moved on to keep them distinct in the
  // menu.
  male->id += 1;
  if (sex == "M") {
    female->SetState(0, 0);
    male->SetState(1, 1);
    kuce->AddItem(female);
  } else if (sex == "K") {
    female->SetState(1, 1);
    male->SetState(0, 0);
    kuce->AddItem(male);
  }
  // The two arrows have the same effect: pokaz calls zmienPlec for any state above 0.
  menuPlci->AddItem(CreateAnimButton(1, "gfx/strojenie/strzalka-luk-lewo.png", {0, 1},
                                     tworzenieKucaAt(120, 70), 1));
  menuPlci->AddItem(CreateAnimButton(2, "gfx/strojenie/strzalka-luk-prawo.png", {0, 1},
                                     tworzenieKucaAt(225, 70), 1));
  return 0;
}

// Blocks until updateGUI sets wyjscie. An empty list returns at once, before the music or the loop
// starts.
int TTworzenieKuca::pokaz(const std::list<std::shared_ptr<TKuc>>& list) {
  listaKucow = list;
  if (listaKucow.empty()) return 0;
  // One help fade per tab, however many ponies there are.
  kucFade.resize(listaKucow.size(), 0.0f);
  kucDFade.resize(listaKucow.size(), 0.0f);
  aktKuc = listaKucow.front();
  if (aktKuc && aktKuc->body) ShowEntity(aktKuc->body);
  // Applies the stored choices to every model, not just the shown one, so switching ponies later
  // needs only hiding and showing.
  for (const auto& k : listaKucow) {
    if (!k) continue;
    k->zmienTextureOgona(k->aktywnaTexturaOgona);
    k->zmienTextureWlosow(k->aktywnaTexturaWlosow);
    k->zmienStroj(nullptr, k->aktywneSkarpety, 0, 0);
    k->uaktualnijTekstury();
  }
  menuPlci = nullptr;
  stworzMenu();
  if (globalSnd) globalSnd->pause(0);
  if (noMusic == 0) playMusic();
  wyjscie = 0;
  resetGUI();
  wylaczPraweGuziki();
  // Holds the first tutorial step back for a second after the screen opens.
  czas = plat::millis() + 1000;
  krok = 0;
  places::Stay stay("TWORZENIE");
  modal::dropEarlierInput();
  while (wyjscie == 0) {
    places::enter("TWORZENIE");
    // The camera's render clears the picture.
    modal::beginFrame(false);
    if (mouse) mouse->fetchState();
    updateGUI();
    // Both menu clicks are read before drawing but acted on after the flip, so the pony and its
    // icons do not change in the middle of a frame.
    const int plecClick = menuPlci ? menuPlci->State() : 0;
    const int tab = kuce ? kuce->State() : 0;
    updateWorld();
    update();
    rysuj();
    Use2D();
    if (mouse) mouse->Draw();
    EnableStates();
    plat::flip(-1);
    if (tab > 0) {
      if (aktKuc && aktKuc->body) HideEntity(aktKuc->body);
      if (listaKucow.size() > 1) {
        auto it = listaKucow.begin();
        // The clamp keeps the iterator off the end of the list: with three ponies, state 3
        // advances by 2 to the last one, and a higher state would also stop there.
        std::advance(it, std::min<std::size_t>(std::size_t(tab - 1), listaKucow.size() - 1));
        aktKuc = *it;
      } else {
        aktKuc = listaKucow.front();
      }
      if (aktKuc && aktKuc->body) ShowEntity(aktKuc->body);
    }
    if (plecClick > 0) zmienPlec();
  }
  if (noMusic == 0) stopMusic();
  // The style choices reach the TKucyk objects only here, once the loop has ended.
  UaktualnijKucyki();
  if (tutorialRuns()) {
    WorldTime->czasTutoriala = plat::millis() + 1000;
    WorldTime->krokTutoriala = 0;
  }
  return 0;
}

// Polls every button first, then handles one click per pass. If several report a click, the
// highest id wins, and the exit wins over all. Both button fields are cleared at the end so that
// nothing repeats in the next pass.
int TTworzenieKuca::updateGUI() {
  for (int id = 1; id <= guiLast; ++id) DATAT->State(id);
  DATAT->State(80);
  if (auto b = DATAT->GetButton(1); b && b->isHolded()) holdedButton = 1;
  if (auto b = DATAT->GetButton(2); b && b->isHolded()) holdedButton = 2;
  for (int id = 3; id <= guiLast; ++id)
    if (auto b = DATAT->GetButton(id); b && b->isClicked()) clickedButton = id;
  if (auto b = DATAT->GetButton(80); b && b->isClicked()) clickedButton = 80;
  // The turn is 3 per pass for as long as the button is held, and is not scaled by delta.
  if (holdedButton == 1) obrot += 3;
  if (holdedButton == 2) obrot -= 3;
  const int id = clickedButton;
  // Tabs 3-8 open groups 1, 2, 3, 4, 5, 6 (hair, glasses, body, tattoo, tail, outfit).
  if (id >= 3 && id <= 8) {
    const int group = id - 2;
    // A click on the open tab closes it; the buttons themselves are hidden by the aktywnaOpcja
    // test further down.
    if (aktywnaOpcja == group) {
      aktywnaOpcja = 0;
    } else {
      aktywnaOpcja = group;
      wylaczPraweGuziki();
      // Both tables follow the tab order, not the id order. Tab 7 is group 5, the tail, so first
      // is 19 and span is 9, and ids 19 to 28 are switched on.
      const int first[6] = {guiWlosy, guiOkulary, guiKarnacja, guiTatoo, guiOgon, guiStroje};
      const int span[6] = {guiWlosyIlosc, guiOkularyIlosc, guiKarnacjaIlosc,
                           guiTatooIlosc, guiOgonIlosc,    guiStrojeIlosc};
      for (int i = first[group - 1]; i <= first[group - 1] + span[group - 1]; ++i)
        if (auto b = DATAT->GetButton(i)) b->SetState(1, 1);
    }
  } else if (aktKuc) {
    // Without a click id is 0 and no branch matches, since the lowest id here is 9. The exit's 80
    // lies above the last range and also falls through.
    if (id == guiWlosy)
      zmienWlosy(-1);
    else if (id == guiWlosy + 1)
      zmienWlosy(1);
    else if (id >= guiWlosy + 2 && id <= guiWlosy + 9)
      zmienTextureWlosow(id - guiWlosy - 2);
    else if (id == guiOgon)
      zmienOgon(-1);
    else if (id == guiOgon + 1)
      zmienOgon(1);
    else if (id >= guiOgon + 2 && id <= guiOgon + 9)
      zmienTextureOgona(id - guiOgon - 2);
    else if (id >= guiKarnacja && id <= guiKarnacja + 8) {
      zmienTexture(id - guiKarnacja);
      // UaktualnijKucyki later reads this index, so it is recorded along with the change to the
      // model.
      aktKuc->aktywnaTexturaBody = id - guiKarnacja;
    } else if (id >= guiTatoo && id <= guiTatoo + 8)
      zrobTatuaz(id - guiTatoo);
    else if (id >= guiOkulary && id <= guiOkulary + 3)
      aktKuc->aktywneOkulary = id - guiOkulary - 1;
    else if (id >= guiStroje && id <= guiStroje + 8)
      zmienStroj(id - guiStroje, 1);
    else if (id >= guiStroje + 9 && id <= guiStroje + 17)
      zmienStroj(id - guiStroje - 9, 0);
  }
  if (id == 80) wyjscie = 1;
  if (clickedButton != 0) modal::clickSound();
  if (aktywnaOpcja == 0) wylaczPraweGuziki();
  clickedButton = 0;
  holdedButton = 0;
  return 0;
}

int TTworzenieKuca::zmienTextureWlosow(int n) { return aktKuc ? aktKuc->zmienTextureWlosow(n) : 0; }
int TTworzenieKuca::zmienTextureOgona(int n) { return aktKuc ? aktKuc->zmienTextureOgona(n) : 0; }
int TTworzenieKuca::zmienTexture(int n) {
  return aktKuc ? aktKuc->zmienTexture(aktKuc->body, n) : 0;
}
// kind is 1 for the first nine outfit buttons and 0 for the other nine, with n restarting at 0 in
// each run: the button at guiStroje + 12 arrives as n 3, kind 0.
int TTworzenieKuca::zmienStroj(int n, int kind) {
  return aktKuc ? aktKuc->zmienStroj(aktKuc->body, n, 0, kind) : 0;
}
int TTworzenieKuca::zrobTatuaz(int n) {
  return aktKuc ? aktKuc->zrobTatuaz(aktKuc->body, n, 0) : 0;
}

namespace {

// Hides the current model, steps round the ring of five and shows the new one once the
// caller has coloured it.
template <class Recolour>
void stepModel(std::array<std::shared_ptr<TEntity>, 5>& parts, int& model, int step,
               Recolour recolour) {
  // The range check lets an index outside the ring through without hiding anything; the wrap below
  // then brings it back to 0 to 4.
  if (model >= 0 && model < 5 && parts[std::size_t(model)]) HideEntity(parts[std::size_t(model)]);
  model += step;
  // Stepping on from 4 gives 5 and wraps to 0; stepping back from 0 gives -1 and wraps to 4.
  if (model > 4) model = 0;
  if (model < 0) model = 4;
  // model refers to the pony's own field, so the new index is already stored when the colour is
  // applied.
  recolour();
  if (parts[std::size_t(model)]) ShowEntity(parts[std::size_t(model)]);
}

}  // namespace

int TTworzenieKuca::zmienWlosy(int step) {
  if (!aktKuc) return 0;
  TKuc& k = *aktKuc;
  stepModel(k.wlosy, k.aktywneWlosy, step, [&] { k.zmienTextureWlosow(k.aktywnaTexturaWlosow); });
  return 0;
}

int TTworzenieKuca::zmienOgon(int step) {
  if (!aktKuc) return 0;
  TKuc& k = *aktKuc;
  stepModel(k.ogony, k.aktywnyOgon, step, [&] { k.zmienTextureOgona(k.aktywnaTexturaOgona); });
  return 0;
}

// Changes the first pony only, which is enough because the sex arrows exist only when the list
// holds one. Any value other than K becomes K.
int TTworzenieKuca::zmienPlec() {
  if (listaKucow.empty() || !listaKucow.front() || !listaKucow.front()->kucyk) return 0;
  std::string& plec = listaKucow.front()->kucyk->plec;
  plec = plec == "K" ? "M" : "K";
  // Flipping every icon works as a swap because the menu was built with one of the two visible.
  if (kuce)
    for (const auto& b : kuce->items) {
      if (!b) continue;
      if (b->visible)
        b->SetState(0, 0);
      else
        b->SetState(1, 1);
    }
  return 0;
}

// Runs the tutorial in timed steps: krok 0 starts part 1, krok 1 opens the name entry, krok 2
// starts part 2. krok then stays at 3, the value that makes rysuj show the help panels.
int TTworzenieKuca::update() {
  if (!tutorialRuns() || plat::millis() <= czas || krok >= 3) return 0;
  if (krok == 0 || krok == 2) {
    if (tutorial) tutorial->start(krok == 0 ? 1 : 2, "GARDEROBA", nullptr, 0);
    if (krok == 0) czas = plat::millis() + 500;
  } else if (krok == 1) {
    if (!listaKucow.empty()) zmienImie(listaKucow.front());
    // The wait is counted from the moment the name entry has closed, not from when it opened.
    czas = plat::millis() + 1000;
  }
  ++krok;
  return 0;
}

int TTworzenieKuca::playMusic() {
  music = playMusicStream("sfx/ponys-song3.ogg", 1, 1.0f);
  muzykaLokalizacja = "GARDEROBA";
  muzykaGra = 1;
  return 0;
}

int TTworzenieKuca::stopMusic() {
  if (music) {
    music->stop();
    music->free();
    music = nullptr;
  }
  muzykaGra = 0;
  return 0;
}

int TTworzenieKuca::updateMusic() { return 0; }

int TTworzenieKuca::UaktualnijKucyki() {
  for (const auto& k : listaKucow) {
    if (!k || !k->kucyk) continue;
    TKucyk& r = *k->kucyk;
    // The glasses index is shifted by one between the two classes: -1 here becomes 0 there.
    r.zmienModele(k->aktywnyOgon, k->aktywneWlosy, k->aktywneOkulary + 1);
    r.zmienTextureOgona(k->aktywnaTexturaOgona);
    r.zmienTextureWlosow(k->aktywnaTexturaWlosow);
    r.aktywnaTexturaBody = k->aktywnaTexturaBody;
    r.aktywnyTatuaz = k->aktywnyTatuaz;
    r.aktywneSkarpety = k->aktywneSkarpety;
    r.aktywnaChusta = k->aktywnaChusta;
    // Comes last so that it runs with all the indices above already copied.
    r.updateTextury();
  }
  return 0;
}

// All ponies get the same angle, so switching to another one keeps the current turn.
int TTworzenieKuca::updateWorld() {
  for (const auto& k : listaKucow)
    if (k) k->update(int(obrot));
  return 0;
}

int TTworzenieKuca::outlinedText(const std::string& text, int x, int y, int r, int g, int b) {
  styling::drawOutlined(text, x, y, r, g, b);
  return 0;
}

// Leaves the alpha at opacity and the font at smallFont, so callers have to set their own again
// before drawing more.
void TTworzenieKuca::helpPanel(int x, int y, float opacity, const std::string& group) {
  const std::string title = plikTekstow ? GetTSCStringKey(plikTekstow, group, "tytul", 0) : "";
  const std::string text = plikTekstow ? GetTSCStringKey(plikTekstow, group, "tekst", 0) : "";
  // Lifts a panel that would reach below 570: one asked for at y 520 would end at 620, so it is
  // drawn at 460.
  if (y + 100 > 570) y -= 60;
  plat::setAlpha(opacity);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  rysujPanel(x, y, 200, 100, 0, 0, 0);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 0);
  plat::setImageFont(font);
  plat::drawText(title, float(x + 100 - plat::textWidth(title) / 2), float(y - 12));
  plat::setColor(255, 255, 255);
  plat::setImageFont(smallFont);
  wyswietlTekst(text, x - 5, y + 5, 220, 0);
}

// The order builds the picture in layers: the camera's render, the background image over it, the
// pony on top of that, then buttons and names. Drawing the background any later would cover the
// pony.
int TTworzenieKuca::rysuj() {
  if (camera) TGlobal::RenderCamAndLite(*camera, 1, 0);
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::drawImage(tlo, 0, 0);
  EnableStates();
  if (aktKuc)
    styling::renderPreview({aktKuc->body, aktKuc->ogony, aktKuc->wlosy, aktKuc->okulary},
                           aktKuc->aktywnyOgon, aktKuc->aktywneWlosy, aktKuc->aktywneOkulary);
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  const bool panels = tutorialRuns() && krok == 3;
  for (int id = 1; id <= guiLast; ++id) {
    auto b = DATAT ? DATAT->GetButton(id) : nullptr;
    if (!b || !b->visible) continue;
    b->Draw();
    // popFade is indexed by button id, so only entries 3 to 8 are used here.
    if (panels && id >= 3 && id <= 8) fadeToward(popFade[std::size_t(id)], b->over ? 1.0f : 0.0f);
  }
  rysujKuce();
  if (menuPlci) menuPlci->Draw(1);
  // The exit button is drawn on its own because its id lies beyond guiLast.
  if (DATAT) DATAT->Draw(80);
  if (panels) {
    static const char* const groups[6] = {"tutorial::pomoce::wlosy", "tutorial::pomoce::okulary",
                                          "tutorial::pomoce::body",  "tutorial::pomoce::tatuaz",
                                          "tutorial::pomoce::ogon",  "tutorial::pomoce::ubranie"};
    // A second pass, so that the panels lie over all the buttons instead of being covered by ones
    // drawn later.
    for (int id = 3; id <= 8; ++id) {
      auto b = DATAT->GetButton(id);
      if (!b || !b->dim) continue;
      helpPanel(int(b->dim->x + 90), int(b->dim->y + 50), popFade[std::size_t(id)], groups[id - 3]);
    }
  }
  plat::setAlpha(1);
  return 0;
}

int TTworzenieKuca::rysujKuce() {
  if (kuce) kuce->Draw(1);
  const int iconW = statystyki && statystyki->plec[0] ? statystyki->plec[0]->width() : 0;
  int i = 0;
  // Copied: a name entry opened from here may run the creator's drawing again.
  const auto list = listaKucow;
  for (const auto& k : list) {
    if (!k || !k->kucyk) {
      // Skipped entries still count, which keeps each name under the icon that stworzMenu placed
      // by the same position.
      ++i;
      continue;
    }
    plat::setImageFont(font);
    plat::setAlpha(1);
    // This is a copy, so the name drawn in this pass is still the old one, even if zmienImie
    // changes it below.
    const std::string name = k->kucyk->imie;
    const int w = plat::textWidth(name);
    const int cx = xM + iconW / 2 + i * MN;
    const bool over = mouse && nameHovered(i, w, iconW, mouse->x, mouse->y);
    float scale = 1;
    if (over) {
      plat::setColor(200, 200, 0);
      scale = 1.1f;
      if (mouse->leftPressed) zmienImie(k);
    }
    if (tutorialRuns() && std::size_t(i) < kucFade.size()) {
      kucDFade[std::size_t(i)] = over ? 1.0f : 0.0f;
      fadeToward(kucFade[std::size_t(i)], kucDFade[std::size_t(i)]);
    }
    // Set again because the name entry may have run in between and drawn with other settings.
    plat::setImageFont(font);
    plat::setAlpha(1);
    plat::setScale(scale, scale);
    const int r = over ? 200 : 255, g = over ? 200 : 255, b = over ? 0 : 255;
    // Scales the half width so that the enlarged name stays centred: a 100 px name starts 55 px
    // left of cx when hovered, instead of 50.
    outlinedText(name, int(float(cx) - float(w / 2) * scale), yM + 60, r, g, b);
    plat::setScale(1, 1);
    if (tutorialRuns() && std::size_t(i) < kucFade.size())
      helpPanel(cx - 100, yM + 80 + 8, kucFade[std::size_t(i)], "tutorial::pomoce::imie");
    ++i;
  }
  plat::setAlpha(1);
  plat::setImageFont(fontTytulDuzy);
  plat::setScale(1, 1);
  outlinedText(tytul, 400 - plat::textWidth(tytul) / 2, 5, 255, 255, 0);
  plat::setImageFont(fontTytulSredni);
  // The heading shows the chosen pony's name in white for M and magenta for K; with any other
  // value no name is drawn.
  if (aktKuc && aktKuc->kucyk) {
    const std::string& name = aktKuc->kucyk->imie;
    if (aktKuc->kucyk->plec == "M")
      outlinedText(name, 400 - plat::textWidth(name) / 2, 40, 255, 255, 255);
    else if (aktKuc->kucyk->plec == "K")
      outlinedText(name, 400 - plat::textWidth(name) / 2, 40, 255, 0, 255);
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TTworzenieKuca::zmienImie(const std::shared_ptr<TKuc>& kuc) {
  // Uses up the click before anything else, so the names still to be checked in rysujKuce do not
  // react to it as well.
  if (mouse) mouse->leftPressed = 0;
  if (!kuc || !kuc->kucyk) return 0;
  TWprowadzanieTekstu entry;
  // Blocks until the entry returns its text, which is stored straight in the TKucyk without
  // waiting for UaktualnijKucyki.
  const std::string name = entry.start("TWORZENIE", nullptr, kuc->kucyk->imie);
  kuc->kucyk->imie = name;
  return 0;
}
