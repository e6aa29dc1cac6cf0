/*
 * Lists the foreign ponies a pony knows, seven rows at a time, and shows the chosen one's figure,
 * data and farm. start sorts the records and runs the modal loop; in it draw both paints the
 * window and handles row clicks, because PanelikKucyka sets wybrany and builds the figure. draw
 * then enables the farm button of wybrany, whose click makes odwiedz send the visiting pony off.
 * kucyk is the pony whose contacts are shown, wybrany the one picked from them.
 */
#include "town/lista_kontaktow.h"

#include <algorithm>
#include <vector>

#include "economy/budowanie.h"
#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "engine3d/texture.h"
#include "farm/farma.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/list_scroll.h"
#include "foundation/slider/suwak.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "ponies/statystyki.h"
#include "town/info_wyjscia.h"
#include "town/okno.h"
#include "town/znajomosc.h"
#include "world/kariera.h"
#include "world/world_time.h"

std::shared_ptr<TListaKontaktow> listaKontaktow;

namespace {

constexpr int kListaKontaktowOk = 1;
// The five farm buttons share this id, so a click says only that a farm was pressed; wybrany tells
// which pony is meant.
constexpr int kFarm = 2;
constexpr int kRows = 7;
// A row box is 50 pixels high with 1 between rows; seven rows fill the 357 pixels of the backdrop.
constexpr int kRowH = 51;

// The one test for what counts as a contact: counting, paging and drawing must all use it, or the
// slider and the rows would disagree.
bool listed(const std::shared_ptr<TZnajomosc>& zn) { return zn && zn->kucyk && zn->kucyk->obcy == 1; }

std::string levelText(const char* key, const std::shared_ptr<TZnajomosc>& zn) {
  // A missing record has no level to name.
  return zn ? town::tekst("teksty::znajomosc", key + std::to_string(zn->stan)) : std::string();
}

}  // namespace

TListaKontaktow::~TListaKontaktow() = default;

int TListaKontaktow::setup() {
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(kListaKontaktowOk, "gfx/budowanie/but-ok-s.png", 100, 500));
  // Place in this array, not the digit in the file name, ties a picture to a farm: entry i serves
  // numerFarmy i + 1.
  static const char* files[5] = {"gfx/odwiedziny/farma1.png", "gfx/odwiedziny/farma3.png",
                                 "gfx/odwiedziny/farma2.png", "gfx/odwiedziny/farma4.png",
                                 "gfx/odwiedziny/farma5.png"};
  for (int i = 0; i < 5; ++i) {
    farmy[i] = CreateSimpleButton(kFarm, std::string(files[i]),
                                  CreateDim(380, 180, 0, 0, 0, 1, 1, 0), 1, 1, 0);
    farmy[i]->SetState(0, 0);
    butt->AddItem(farmy[i]);
  }
  panelix = stworzPanel(0, 90, 600, 450, 1, 0, 1, 0);
  listwa = budowanie ? budowanie->listwa : nullptr;
  visit = town::tekst("teksty", "visit");
  return 0;
}

int TListaKontaktow::iloscZnajomych() const {
  if (!kucyk) return 0;
  return static_cast<int>(
      std::count_if(kucyk->listaZnajomych.begin(), kucyk->listaZnajomych.end(), listed));
}

int TListaKontaktow::czyMaZnajomych() const { return iloscZnajomych() > 0 ? 1 : 0; }

// Returns 1 only when a's name sorts after b's; equal names give -1 both ways round, never 0. A
// missing record or pony counts as an empty name and so comes first.
int TListaKontaktow::_funcSort(const std::shared_ptr<TZnajomosc>& a,
                               const std::shared_ptr<TZnajomosc>& b) {
  const std::string na = a && a->kucyk ? a->kucyk->imie : std::string();
  const std::string nb = b && b->kucyk ? b->kucyk->imie : std::string();
  return na > nb ? 1 : -1;
}

// Ascending by name. The arguments are swapped and 1 is tested because the sort needs a strict
// order: for equal names the predicate is then false both ways, while testing _funcSort(a, b) for
// -1 would be true both ways.
int TListaKontaktow::sortuj() {
  if (!kucyk) return 0;
  // std::list::sort is a stable merge sort: equal names keep their order.
  kucyk->listaZnajomych.sort(
      [](const auto& a, const auto& b) { return _funcSort(b, a) == 1; });
  return 0;
}

int TListaKontaktow::update() {
  town::approach(b, db, 0.05f);
  return 0;
}

void TListaKontaktow::dropFigure() {
  // The mane hangs from the body, so freeing the body frees both.
  if (wlosy && (!mesh || wlosy->GetParent() != mesh)) FreeEntity(wlosy);
  if (mesh) FreeEntity(mesh);
  mesh.reset();
  wlosy.reset();
}

// Builds the figure pokazKuca draws from copies, so its pose and size do not touch the shared
// model or the pony's own mane. The old figure is freed first; without a body model there is no
// figure at all.
int TListaKontaktow::przygotujAvatar() {
  if (!wybrany) return 0;
  if (!wybrany->mesh && kucykManager) kucykManager->init3d(wybrany, 0.3f);
  dropFigure();
  if (c3d && c3d->kucyk) {
    mesh = CopyEntity(c3d->kucyk, nullptr);
    const int body = wybrany->aktywnaTexturaBody;
    if (body >= 0 && body < static_cast<int>(c3d->bodyTexFile.size()))
      EntityTexture(mesh, LoadTexture(c3d->bodyTexFile[body], 1), 0, 0);
  }
  if (wybrany->grzywa) wlosy = CopyEntity(wybrany->grzywa, nullptr);
  if (!mesh) {
    if (wlosy) FreeEntity(wlosy);
    wlosy.reset();
    return 0;
  }
  // Attached before the body is placed, scaled and turned, so the mane follows it; dropFigure
  // relies on this link too.
  if (wlosy) wlosy->AddParent(mesh);
  PositionEntity(mesh, 400, 440, 0, 0);
  ScaleEntity(mesh, 0.6f, 0.6f, 0.6f, 0);
  RotateEntity(mesh, 3, 90, -33, 0);
  SetAnimTime(mesh, 0, 0);
  if (wlosy) SetAnimTime(wlosy, 0, 0);
  return 0;
}

int TListaKontaktow::start(const std::shared_ptr<TKucyk>& pony) {
  if (WorldTime && WorldTime->warunek == 4) return 0;
  if (mouse) mouse->normalMouse();
  kucyk = pony;
  sortuj();
  // Both are set together, here and on closing, so the window appears and disappears without a
  // fade.
  db = b = 1;
  const int n = iloscZnajomych();
  suwaczek = nullptr;
  if (n > kRows) {
    // n - 6 is the number of possible first rows: 10 contacts give 4, rows 0 to 3.
    suwaczek = stworzSuwak(95, 110, 360, n - 6);
    // Only the wheel turned while the window is open moves its list.
    scroll_.reset(n, kRows);
  }
  nr = 0;
  koniec = 0;
  visible = 1;
  wybrany = nullptr;
  for (const auto& f : farmy)
    if (f) f->SetState(0, 0);
  modal::dropEarlierInput();
  while (koniec == 0) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    update();
    if (suwaczek) {
      // The first row is the window's own, not the bar's `wybor` (see ListScroll).
      scroll_.update(*suwaczek);
      nr = static_cast<int>(scroll_.first());
    }
    // Drawn before State is read, since draw decides which farm button is on.
    draw(1);
    if (mouse) mouse->Draw();
    const int id = butt ? butt->State() : 0;
    if (id != 0) modal::clickSound();
    if (id == kListaKontaktowOk || plat::keyHit(27) || plat::keyHit(13)) db = b = 0;
    if (id == kFarm) odwiedz();
    modal::endFrame();
    // odwiedz can also set koniec itself, which ends the loop whatever b is.
    if (db == 0 && b == 0) koniec = 1;
  }
  visible = 0;
  return 0;
}

int TListaKontaktow::odwiedz() {
  // Only a pony standing on the farm can set off from it.
  if (!wybrany || !kucyk || kucyk->lokalizacja != "FARMA") return 0;
  auto window = std::make_shared<TInfoWyjscia>();
  if (wybrany->lokalizacja == "NIGDZIE") {
    // Farm 0 makes this a plain message with only OK, and the non-empty "F" puts this list behind
    // it. The call returns once it is closed, and only then does the pony leave.
    window->start(kucyk->imie + town::tekst("teksty::mapaMiasta", "odwiedzinyZokienka"), 0, "F");
    kucyk->lokalizacja = "GOSCIE";
    // Two hours away: leaving at minute 600, the pony is due back at 720.
    kucyk->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + 120;
    koniec = 1;
  } else {
    window->start(town::tekst("teksty::mapaMiasta", "niemanikogoZOkienka"), 0, "F");
  }
  if (mouse) mouse->Clear();
  return 0;
}

int TListaKontaktow::draw(int interactive) {
  const std::string place = kucyk ? kucyk->lokalizacja : std::string();
  town::sceneBehind(place, false);
  Use2D();
  plat::setAlpha(b);
  plat::setColor(255, 255, 255);
  if (panelix) panelix->draw();
  plat::drawImage(listwa, 400, 74);
  plat::setImageFont(fontTytulDuzy);
  plat::setColor(255, 255, 255);
  town::centredText(town::tekst("Teksty", "listaKontaktow"), 400, 58);
  if (butt)
    if (auto ok = butt->GetItem(kListaKontaktowOk)) ok->alpha = b;
  if (butt) butt->Draw(1);
  plat::setScale(1, 1);
  plat::setImageFont(font);
  plat::setColor(255, 255, 255);
  const int all = kucyk ? static_cast<int>(kucyk->listaZnajomych.size()) : 0;
  town::rightText(town::tekst("Teksty::statystyki", "liczbaZnajomych") + " " + std::to_string(all),
                  470, 110);
  wyswietlListeKucykow(interactive);
  // All five are switched off each frame, so a change of selection leaves no other farm's button
  // on. butt was drawn above, so the new state shows from the next frame.
  for (const auto& f : farmy)
    if (f) f->SetState(0, 0);
  if (wybrany) {
    pokazKuca();
    // Farms outside 1..5 have no picture; a pony away from the farm cannot set off.
    const int farm = wybrany->numerFarmy;
    if (farm >= 1 && farm <= 5 && farmy[farm - 1]) {
      // Away from "FARMA" the picture still appears, but the button is passed 0 as its first
      // state.
      const int canGo = kucyk && kucyk->lokalizacja == "FARMA" ? 1 : 0;
      farmy[farm - 1]->SetState(canGo, 1);
    }
  } else {
    plat::setColor(255, 255, 0);
    plat::setAlpha(b);
    if (!czyMaZnajomych()) {
      plat::setImageFont(font);
      wyswietlTekst((kucyk ? kucyk->imie : std::string()) + town::tekst("Teksty", "nieMaZnajomych"),
                    350, 290, 320, 0);
    } else {
      plat::setImageFont(fontTytulSredni);
      wyswietlTekst(town::tekst("Teksty", "nieWybrano"), 450, 230, 280, 0);
    }
  }
  if (suwaczek) suwaczek->draw();
  plat::setColor(255, 255, 255);
  plat::setAlpha(1);
  return 0;
}

int TListaKontaktow::pokazKuca() {
  if (!wybrany) return 0;
  if (mesh) {
    // The figure is 3D: its states are enabled for the two updates, then Use2D returns to flat
    // drawing for the texts.
    EnableStates();
    mesh->Update();
    if (wlosy) wlosy->Update();
    Use2D();
  }
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytulDuzy);
  town::centredText(wybrany->imie, 540, 115);
  plat::setImageFont(font);
  static const std::pair<int, const char*> captions[] = {
      {280, "plec"}, {300, "wiek"}, {320, "aspiracje"}, {340, "status"}, {360, "zawod"}};
  for (const auto& [y, key] : captions)
    town::rightText(town::tekst("Teksty::Kucyk", key) + " :", 540, y);
  town::centredText(town::tekst("Teksty::znajomosc", "oKucyku"), 540, 400);
  town::centredText(town::tekst("Teksty::znajomosc", "oSobie"), 540, 460);
  plat::setColor(255, 255, 0);
  const std::string& sex = wybrany->plec;
  const std::string sexText = sex == "K"   ? town::tekst("Teksty", "kobieta")
                              : sex == "M" ? town::tekst("Teksty", "mezczyzna")
                                           : std::string();
  std::string job;
  if (wybrany->zawod) job = sex == "K" ? wybrany->zawod->tytulK : sex == "M" ? wybrany->zawod->tytulM : "";
  const std::string values[] = {
      sexText, std::to_string(wybrany->wiek) + " " + town::tekst("Teksty::Kucyk", "dni"),
      town::tekst("Teksty::aspiracje", "a" + std::to_string(wybrany->aspiracje)),
      town::tekst("Teksty::Statusy", "s" + std::to_string(wybrany->status)), job};
  // The rows fall at 280, 300, 320, 340 and 360, the heights in captions, so both arrays must keep
  // one order.
  for (int i = 0; i < 5; ++i) plat::drawText(values[i], 550, static_cast<float>(280 + 20 * i));
  // Two one-way records: mine is what kucyk holds about wybrany, theirs the reverse. poziom was
  // stored at the click, so mine only decides whether that level is shown, while theirs is read
  // anew each frame.
  const auto mine = kucyk ? TZnajomosc::getByKucyk(*kucyk, wybrany.get()) : nullptr;
  const auto theirs = kucyk ? TZnajomosc::getByKucyk(*wybrany, kucyk.get()) : nullptr;
  wyswietlTekst(mine ? town::tekst("teksty::znajomosc", "z" + std::to_string(poziom)) : std::string(),
                430, 420, 230, 1);
  wyswietlTekst(levelText("zz", theirs), 430, 480, 230, 1);
  plat::setColor(255, 255, 255);
  town::centredText(visit, 430, 250);
  plat::setScale(1, 1);
  return 0;
}

int TListaKontaktow::wyswietlTloDlaPanelikow() {
  plat::setColor(0, 0, 0);
  plat::setAlpha(0.2f);
  plat::drawRect(130, 135, 200, 357);
  plat::setAlpha(0.5f);
  plat::drawLine(130, 134, 331, 134);
  plat::drawLine(129, 492, 129, 135);
  plat::setColor(255, 255, 255);
  plat::drawLine(130, 492, 330, 492);
  plat::drawLine(331, 135, 331, 491);
  plat::setAlpha(1);
  return 0;
}

int TListaKontaktow::wyswietlListeKucykow(int interactive) {
  plat::setScale(1, 1);
  wyswietlTloDlaPanelikow();
  if (!kucyk) return 0;
  int i = 0;
  // A click may sort nothing but rebuild the figure; the walk keeps its own copy.
  const auto records = kucyk->listaZnajomych;
  for (const auto& zn : records) {
    if (!listed(zn)) continue;
    // i counts listed contacts only. With nr 2, contacts 2 to 8 are drawn, at y 135 to 441.
    if (i >= nr && i < nr + kRows) PanelikKucyka(130, 135 + kRowH * (i - nr), zn->kucyk, interactive);
    ++i;
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TListaKontaktow::PanelikKucyka(int x, int y, const std::shared_ptr<TKucyk>& pony,
                                   int interactive) {
  plat::setAlpha(0.7f);
  // The bounds are strict, so a pointer on the line between two rows belongs to neither. A held
  // button blocks the hover, and interactive 0 makes the rows deaf while another window lies on
  // top.
  const bool inside = interactive && mouse && mouse->x > x && mouse->x < x + 200 &&
                      mouse->y > y && mouse->y < y + kRowH && mouse->leftHolded == 0;
  int r = 130, g = 130, bl = 150;
  if (inside) r = g = bl = 170;
  if (pony && pony == wybrany) r = g = bl = 255;
  // Handled after the colour is chosen, so the picked row turns white on the next frame. inside
  // also guarantees that mouse is set.
  if (inside && mouse->leftPressed) {
    wybrany = pony;
    przygotujAvatar();
    const auto zn = kucyk ? TZnajomosc::getByKucyk(*kucyk, wybrany.get()) : nullptr;
    poziom = zn ? zn->stan : 0;
  }
  plat::setColor(r, g, bl);
  const float l = static_cast<float>(x), t = static_cast<float>(y);
  plat::drawRect(l, t, 200, 50);
  plat::setAlpha(1);
  plat::setColor(0, 0, 0);
  plat::drawLine(l, t, l + 200, t);
  plat::drawLine(l + 200, t, l + 200, t + 50);
  plat::drawLine(l + 200, t + 50, l, t + 50);
  plat::drawLine(l, t + 50, l, t);
  plat::setColor(255, 255, 255);
  plat::setScale(0.5f, 0.5f);
  if (pony && statystyki) {
    if (pony->plec == "M") plat::drawImage(statystyki->plec[0], l + 10, t + 12);
    if (pony->plec == "K") plat::drawImage(statystyki->plec[1], l + 10, t + 12);
  }
  plat::setScale(1, 1);
  plat::setImageFont(fontTytulSredni);
  if (pony) plat::drawText(pony->imie, l + 50, t + 13);
  return 0;
}
