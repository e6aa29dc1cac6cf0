/*
 * Runs a modal window in which the player picks one pony from those at a place. Opening clears the
 * old selection, counts the listed ponies to decide on a scroll bar, then loops: buttons are set
 * for the selection, the mouse is read and the frame is drawn. Clicks on rows are answered while
 * the rows are being drawn, so drawing can change the selection, rebuild the 3D portrait and end
 * the loop. Place, mode and selection are shared by these steps, so opening must set them before
 * the first frame.
 */
#include "contests/lista_kucykow.h"

#include <vector>

#include "contests/contest_window.h"
#include "contests/info_udzialu.h"
#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/suwak.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "ponies/pasek.h"
#include "ponies/pony_places.h"
#include "ponies/statystyki.h"
#include "world/kariera.h"
#include "world/world_time.h"

std::shared_ptr<TListaKucykow> panelKucykow;

namespace {

std::shared_ptr<TDim> at(float x, float y) { return CreateDim(x, y, 0, 0, 0, 1, 1, 0); }

void showButton(TMenu& menu, int id, int shown) {
  if (auto b = menu.GetItem(id)) b->SetState(shown, shown);
}

}  // namespace

TListaKucykow::TListaKucykow() : but(std::make_shared<TMenu>()) {
  but->AddItem(CreateAnimButton(1, "gfx/budowanie/cancel-s.png", {0, 1}, at(115, 435), 1));
  but->AddItem(CreateSimpleButton(2, "gfx/gui/lokalizuj.png", at(240, 435), 1, 1, 0));
  but->AddItem(CreateAnimButton(3, "gfx/budowanie/but-ok-s.png", {0, 1}, at(240, 435), 1));
  showButton(*but, 2, 0);
  panelix = stworzPanel(0, 90, 620, 400, 1, 0, 1, 1);
  listwa = plat::loadImage("gfx/gui/panel01.png", plat::kDefaultFlags);
  if (listwa) listwa->midHandle();
}

int TListaKucykow::setup() { return 0; }

// Illness is tested first, so a pony both ill and tired gives 1. The limit itself passes: energy
// 50 gives 0, 49 gives 2.
int TListaKucykow::powodOdmowy(const TKucyk& pony) {
  if (pony.zdrowie > 0) return 1;
  if (pony.Cechy[2] < 50) return 2;
  return 0;
}

// Runs the pony's own level tests in table order and takes the first that holds. When none does,
// r, g and b keep what the caller put in them, so callers must test the key.
std::string TListaKucykow::kluczSzczescia(const TKucyk& pony, int& r, int& g, int& b) {
  const float h = pony.Cechy[4];
  struct Level {
    int (TKucyk::*test)(float) const;
    const char* key;
    int r, g, b;
  };
  static const Level levels[] = {
      {&TKucyk::poziomKrytyczny, "krytyczny", 255, 0, 0},
      {&TKucyk::poziomNiski, "niski", 255, 128, 0},
      {&TKucyk::poziomSredni, "sredni", 255, 255, 0},
      {&TKucyk::poziomNormalny, "normalny", 0, 255, 0},
      {&TKucyk::poziomWysoki, "wysoki", 255, 0, 255},
  };
  for (const auto& l : levels)
    if ((pony.*l.test)(h)) {
      r = l.r;
      g = l.g;
      b = l.b;
      return l.key;
    }
  return "";
}

std::array<std::string, 5> TListaKucykow::wartosciKarty(const TKucyk& pony) {
  std::array<std::string, 5> v;
  if (pony.plec == "K") v[0] = contestText("Teksty", "kobieta");
  if (pony.plec == "M") v[0] = contestText("Teksty", "mezczyzna");
  v[1] = std::to_string(pony.wiek) + " " + contestText("Teksty::Kucyk", "dni");
  v[2] = contestText("Teksty::aspiracje", "a" + std::to_string(pony.aspiracje));
  v[3] = contestText("Teksty::Statusy", "s" + std::to_string(pony.status));
  if (!pony.dorosly()) {
    v[4] = contestText("Teksty", "zaMlody");
  } else if (pony.plec == "K" || pony.plec == "M") {
    const bool mare = pony.plec == "K";
    if (pony.zawod) v[4] = mare ? pony.zawod->tytulK : pony.zawod->tytulM;
    if (pony.pracuje == 0) v[4] += contestText("Teksty", mare ? "bezrobotnyK" : "bezrobotnyM");
  }
  return v;
}

// Returns null before touching any state when warunek is 4. Otherwise it stays in its loop until
// cancel, a confirming button or a second click on the selected row ends it.
std::shared_ptr<TKucyk> TListaKucykow::start(const std::string& mode) {
  if (WorldTime && WorldTime->warunek == 4) return nullptr;
  dokad.clear();
  wybor = 0;
  std::string place = mode;
  // Contest mode is kept in dokad while the place becomes the farm, so listing and drawing need no
  // case of their own for it.
  if (mode == "naKonkurs") {
    dokad = "naKonkurs";
    showButton(*but, 3, 1);
    showButton(*but, 2, 0);
    place = "FARMA";
  } else {
    showButton(*but, 3, 0);
    showButton(*but, 2, 1);
  }
  miejsce = place;
  wybrany = nullptr;
  nr = 0;
  // Nothing moves a pony while the chooser is open: the count holds until it closes.
  const int count = liczbaKucykow();
  suwak.reset();
  // Up to four ponies fit without scrolling and nr stays 0. The bar's length takes off the arrow's
  // height: with an arrow 20 high it is 421 - 115 - 20 = 286.
  if (count > kRows) {
    const auto& down = TSuwak::dolnyWskaznikSuwaka[0];
    const int length = kDolListy - kSuwakY - (down ? down->height() : 0);
    suwak = stworzSuwak(kSuwakX, kSuwakY, length, count);
    scroll_.reset(count, kRows);
  }
  visible = 1;
  modal::dropEarlierInput();
  for (bool open = true; open;) {
    modal::beginFrame();
    queuePoniesAt(miejsce);
    update();
    if (mouse) mouse->fetchState();
    if (suwak) {
      scroll_.update(*suwak);
      nr = static_cast<int>(scroll_.first());
    }
    // This must come before drawing: a second click on a row overwrites it with 2 during draw, and
    // storing the menu's state later would lose that.
    wybor = but->State();
    draw();
    if (mouse) {
      mouse->normalMouse();
      mouse->Draw();
    }
    if (but->State() == 1) {
      wybrany = nullptr;
      modal::clickSound();
      open = false;
    }
    // Both values confirm in either mode, because a second click on a row gives 2 even when the
    // button on show is 3.
    if (wybor == 2 || wybor == 3) {
      modal::clickSound();
      open = false;
    }
    modal::endFrame();
  }
  if (mouse) mouse->Clear();
  visible = 0;
  return wybrany;
}

// Neither confirming button shows when nothing is selected or the selected pony is no longer at
// the place; otherwise the mode decides which one does.
int TListaKucykow::update() {
  if (!wybrany || wybrany->lokalizacja != miejsce) {
    showButton(*but, 2, 0);
    showButton(*but, 3, 0);
  } else {
    const bool contest = dokad == "naKonkurs";
    showButton(*but, 3, contest ? 1 : 0);
    showButton(*but, 2, contest ? 0 : 1);
  }
  return 0;
}

// Paints the place as a backdrop, then the window over it in 2D. The list comes before the card,
// so a pony clicked in this frame has its card drawn in the same frame.
int TListaKucykow::draw() {
  // The portrait is rendered in the view the scene's ponies were. The farm's frame ends in
  // 3D with that view; the park's and the party's end in 2D over their top bar, with that
  // view saved by the switch: back to it, or the portrait would stand in screen pixels.
  const bool backTo3D = plat::graphicsOpen();
  if (miejsce == "FARMA") {
    if (farma) farma->rysuj(1);
  } else if (miejsce == "PARK") {
    if (park) {
      park->draw(1);
      if (backTo3D) EnableStates();
    }
  } else if (miejsce == "WESELE") {
    if (wesele) {
      wesele->draw(1);
      if (backTo3D) EnableStates();
    }
  }
  Use2D();
  if (panelix) panelix->draw();
  plat::drawImage(listwa, 400, 74);
  plat::setImageFont(fontTytulDuzy);
  drawCentred(contestText("Teksty", "listaKucykow"), 400, 58);

  plat::setColor(0, 0, 0);
  plat::setAlpha(0.2f);
  plat::drawRect(110, 115, 200, 306);
  plat::setAlpha(0.5f);
  plat::drawLine(110, 114, 311, 114);
  plat::drawLine(109, 421, 109, 115);
  plat::setColor(255, 255, 255);
  plat::drawLine(110, 421, 310, 421);
  plat::drawLine(311, 115, 311, 420);
  plat::setAlpha(1);

  wyswietlListeKucykow();
  plat::setColor(255, 255, 255);
  if (suwak) {
    plat::setAlpha(1);
    suwak->draw();
  }
  if (wybrany) pokazKuca();
  but->Draw(1);
  return 0;
}

int TListaKucykow::wybrano() {
  wybor = 2;
  return 0;
}

bool TListaKucykow::listed(const TKucyk& pony) const {
  return pony.obcy == 0 && (miejsce == "PARK" || miejsce == "WESELE" || miejsce == "FARMA") &&
         pony.lokalizacja == miejsce;
}

int TListaKucykow::liczbaKucykow() const {
  int n = 0;
  for (const auto& k : listaKucykow)
    if (k && listed(*k)) ++n;
  return n;
}

int TListaKucykow::wyswietlListeKucykow() {
  // A refusal's window runs inside a row; the list is walked as it stood.
  const std::vector<std::shared_ptr<TKucyk>> ponies(listaKucykow.begin(), listaKucykow.end());
  // Counts listed ponies only, to match nr. With nr 2, the pony counted as 3 lands in the second
  // row, at y 115 + 51 * 1 = 166.
  int i = 0;
  for (const auto& k : ponies) {
    if (!k || !listed(*k)) continue;
    if (i >= nr && i < nr + kRows) PanelikKucyka(110, 115 + 51 * (i - nr), k);
    ++i;
  }
  plat::setColor(255, 255, 255);
  return 0;
}

int TListaKucykow::PanelikKucyka(int x, int y, const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  const int mx = mouse ? mouse->x : -1, my = mouse ? mouse->y : -1;
  // The edges don't count: a row at x 110 answers from 111 to 309.
  const bool inside = x < mx && mx < x + 200 && y < my && my < y + 50;
  plat::setAlpha(0.7f);
  const bool lit = inside && !(mouse && mouse->leftHolded);
  const int fr = lit ? 170 : 130, fg = lit ? 170 : 130, fb = lit ? 170 : 150;

  if (inside && mouse && mouse->leftPressed) {
    if (pony != wybrany) modal::clickSound();
    // Only contest mode can refuse. A refused pony leaves the earlier selection and its portrait
    // as they were.
    const int reason = dokad == "naKonkurs" ? powodOdmowy(*pony) : 0;
    if (reason != 0) {
      TInfoUdzialu refusal;
      refusal.start(pony, reason);
    } else {
      // Compared before the assignment, or the first click on a pony would already look like the
      // second and close the window.
      const bool again = wybrany == pony;
      wybrany = pony;
      if (again) wybrano();
      przygotujAvatar();
      pony->sprawdzStatus();
    }
  }

  plat::setAlpha(0.7f);
  plat::setColor(fr, fg, fb);
  plat::drawRect(static_cast<float>(x), static_cast<float>(y), 200, 50);
  plat::setAlpha(1);
  plat::setColor(0, 0, 0);
  const float l = static_cast<float>(x), t = static_cast<float>(y);
  plat::drawLine(l, t, l + 200, t);
  plat::drawLine(l + 200, t, l + 200, t + 50);
  plat::drawLine(l + 200, t + 50, l, t + 50);
  plat::drawLine(l, t + 50, l, t);

  plat::setScale(0.5f, 0.5f);
  plat::setColor(255, 255, 255);
  if (statystyki) {
    if (pony->plec == "M") plat::drawImage(statystyki->plec[0], l + 10, t + 12);
    if (pony->plec == "K") plat::drawImage(statystyki->plec[1], l + 10, t + 12);
  }
  plat::setScale(1, 1);
  plat::setImageFont(fontTytul);
  plat::drawText(pony->imie, l + 50, t + 3);
  int r = 255, g = 255, b = 255;
  const std::string key = kluczSzczescia(*pony, r, g, b);
  if (!key.empty()) {
    plat::setColor(r, g, b);
    plat::drawText(contestText("Teksty::Szczescie", key), l + 50, t + 23);
  }
  return 0;
}

// A part is freed on its own only when it doesn't hang from the body; freeing one that does would
// release it twice. The handles are reset, so a second call does nothing.
void TListaKucykow::dropPortrait() {
  // The parts hang from the body: freeing the body frees them.
  for (auto* part : {&wlosy, &okulary})
    if (*part && (!mesh || (*part)->GetParent() != mesh)) FreeEntity(*part);
  if (mesh) FreeEntity(mesh);
  mesh.reset();
  wlosy.reset();
  okulary.reset();
}

int TListaKucykow::przygotujAvatar() {
  const auto k = wybrany;
  if (!k) return 0;
  // The mane and glasses are copied from the pony's own model, so a pony that has none yet gets it
  // built first.
  if (!k->mesh && kucykManager) kucykManager->init3d(k, 0.3f);
  dropPortrait();
  if (k->okulary) okulary = CopyEntity(k->okulary, nullptr);
  if (c3d && c3d->kucyk) {
    mesh = CopyEntity(c3d->kucyk, nullptr);
    // An index outside the file list, or an empty file name, leaves the body copy with the texture
    // it already has.
    const int body = k->aktywnaTexturaBody;
    if (body >= 0 && body < static_cast<int>(c3d->bodyTexFile.size()) &&
        !c3d->bodyTexFile[body].empty())
      EntityTexture(mesh, LoadTexture(c3d->bodyTexFile[body], 1), 0, 0);
  }
  if (k->grzywa) wlosy = CopyEntity(k->grzywa, nullptr);
  if (!mesh) {
    // Without the shared body there is nothing to hang the parts on.
    dropPortrait();
    return 0;
  }
  // Attached before the placing below, so the mane and glasses move, scale and turn with the body.
  for (const auto& part : {wlosy, okulary})
    if (part) part->AddParent(mesh);
  PositionEntity(mesh, 600, 400, 0, 0);
  ScaleEntity(mesh, 0.8f, 0.8f, 0.8f, 0);
  RotateEntity(mesh, 3, 90, -33, 0);
  for (const auto& part : {mesh, wlosy, okulary})
    if (part) SetAnimTime(part, 0, 0);
  return 0;
}

int TListaKucykow::pokazKuca() {
  const auto k = wybrany;
  if (!k) return 0;
  EnableStates();
  for (const auto& part : {mesh, wlosy, okulary})
    if (part) part->Update();
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setBlend(plat::kBlendAlpha);
  plat::setImageFont(fontTytulDuzy);
  drawCentred(k->imie, 510, 105);

  static const char* const labels[5] = {"plec", "wiek", "aspiracje", "status", "zawod"};
  const auto values = wartosciKarty(*k);
  plat::setImageFont(font);
  plat::setColor(255, 255, 255);
  // Labels end at x 490 and values start at 510, so each pair lines up around the gap. Rows run
  // from y 320 to 400 in steps of 20, in the order wartosciKarty fills.
  for (int i = 0; i < 5; ++i) {
    const std::string label = contestText("Teksty::Kucyk", labels[i]) + " :";
    plat::drawText(label, static_cast<float>(490 - plat::textWidth(label)),
                   static_cast<float>(320 + 20 * i));
  }
  plat::setColor(255, 255, 0);
  for (int i = 0; i < 5; ++i) plat::drawText(values[i], 510, static_cast<float>(320 + 20 * i));
  // The bars show only while the pony is still at the place; otherwise a message is drawn instead,
  // in step with the buttons hidden by update.
  if (k->lokalizacja == miejsce) {
    if (pasek) pasek->drawAll(*k, 324, 445, 250);
  } else {
    plat::setColor(255, 255, 0);
    plat::setImageFont(font);
    wyswietlTekst(contestText("Teksty", "niemaKuca"), 450, 290, 280, 0);
  }
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  return 0;
}
