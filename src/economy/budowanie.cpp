/*
 * Runs the window in which the player picks what to build on the farm. setup loads its pictures
 * and buttons; start then keeps control in its own frame loop until wyjdz is set, each turn
 * updating, drawing and acting on the button code in wybor. The article grid reads the mouse while
 * it is being drawn, so draw can change the selection wybranyArt and even wybor. A confirmed
 * choice passes through wybierzArtykul into konstrukt, while the removal button switches konstrukt
 * to removing instead. During the tutorial the lesson step decides whether the window opens and
 * which buttons work.
 */
#include "economy/budowanie.h"

#include <string>

#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/slider/suwak.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/windows/text_entry.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/pony_places.h"
#include "shell/gorne_gui.h"
#include "shell/pause.h"
#include "shell/start.h"
#include "shell/strzalka.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "world/world_now.h"
#include "world/world_time.h"

std::shared_ptr<TBudowanie> budowanie;

namespace {

using plat::keys::kQ;
using plat::keys::kSpace;

// Without a wallet the player counts as having nothing, so only articles priced 0 can be afforded.
int cash() { return KasaGracza ? KasaGracza->cash : 0; }

std::shared_ptr<TDim> budowanieAt(int x, int y) {
  return CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0);
}

// The width is measured in the current font, so the font has to be set before the call.
void budowanieCentred(const std::string& text, int x, int y) {
  plat::drawText(text, static_cast<float>(x - plat::textWidth(text) / 2), static_cast<float>(y));
}

// What a tab shows of one article.
struct Article {
  // Stays false when no record has the id; the grid then draws an empty cell and the price stays
  // 0.
  bool found = false;
  std::string tytul, opis;
  int cena = 0;
  std::shared_ptr<plat::Image> img;
  int hx = 0, hy = 0;
  // At most one of these two is set, and only on its own tab. Such an article leaves img empty,
  // because it draws itself.
  std::shared_ptr<TSpecjalny> equipment;
  std::shared_ptr<TStajnia> stable;
};

template <class Rec>
void fromPicture(Article& a, const Rec& r) {
  a.found = true;
  a.tytul = r.tytul;
  a.opis = r.opis;
  a.cena = r.cena;
  a.img = r.img;
  a.hx = r.hx;
  a.hy = r.hy;
}

template <class Rec>
void fromComposite(Article& a, const std::shared_ptr<Rec>& r) {
  a.found = true;
  a.tytul = r->tytul;
  a.opis = r->opis;
  a.cena = r->cena;
}

// The records of a tab with `id`: the first when `last` is false, else the last.
template <class List, class Take>
void each(const List& list, int id, bool last, Take take) {
  for (const auto& r : list)
    if (r && r->id == id) {
      // With last set, the loop runs on and each further record with the same id overwrites what
      // the earlier one filled in.
      take(r);
      if (!last) return;
    }
}

// Brings the six differently typed catalogues into one form, so that the grid and the detail panel
// need no code per tab. An unknown tab gives an article that was not found.
Article article(int tab, int id, bool last) {
  Article a;
  switch (tab) {
    case TBudowanie::kTabDecorations:
      each(listaDekorow, id, last, [&](const auto& r) { fromPicture(a, *r); });
      break;
    case TBudowanie::kTabPlants:
      each(listaRoslin, id, last, [&](const auto& r) { fromPicture(a, *r); });
      break;
    case TBudowanie::kTabFences:
      each(listaPlotkow, id, last, [&](const auto& r) { fromPicture(a, *r); });
      break;
    case TBudowanie::kTabEquipment:
      each(listaSpecjalnych, id, last, [&](const auto& r) {
        fromComposite(a, r);
        a.equipment = r;
      });
      break;
    case TBudowanie::kTabStables:
      each(listaStajni, id, last, [&](const auto& r) {
        fromComposite(a, r);
        a.stable = r;
      });
      break;
    case TBudowanie::kTabPaths:
      each(listaChodnikow, id, last, [&](const auto& r) { fromPicture(a, *r); });
      break;
    default:
      break;
  }
  return a;
}

// The size also serves as the highest article number, since draw offers the numbers 1 to this
// count as ids.
int tabSize(int tab) {
  switch (tab) {
    case TBudowanie::kTabDecorations:
      return static_cast<int>(listaDekorow.size());
    case TBudowanie::kTabPlants:
      return static_cast<int>(listaRoslin.size());
    case TBudowanie::kTabFences:
      return static_cast<int>(listaPlotkow.size());
    case TBudowanie::kTabEquipment:
      return static_cast<int>(listaSpecjalnych.size());
    case TBudowanie::kTabStables:
      return static_cast<int>(listaStajni.size());
    case TBudowanie::kTabPaths:
      return static_cast<int>(listaChodnikow.size());
    default:
      return 0;
  }
}

// The price that shows or hides OK: the first record of the id.
int priceOf(int tab, int id) {
  switch (tab) {
    case TBudowanie::kTabDecorations:
      return TDekor::getPriceByID(listaDekorow, id);
    case TBudowanie::kTabPlants:
      return TRoslina::getPriceByID(listaRoslin, id);
    case TBudowanie::kTabFences:
      return TPlotek::getPriceByID(id);
    // Equipment, stables and paths are looked up through article; an id without a record costs 0.
    default: {
      const Article a = article(tab, id, false);
      return a.cena;
    }
  }
}

// Draws a picture centred on (x, y); the farm draws with its handle, which goes back.
void drawCentred(plat::Image& pic, const std::shared_ptr<plat::Image>& ref, int x, int y) {
  const float hx = pic.handleX(), hy = pic.handleY();
  pic.setHandle(static_cast<float>(pic.width()) * 0.5f, static_cast<float>(pic.height()) * 0.5f);
  plat::drawImage(ref, static_cast<float>(x), static_cast<float>(y), 0);
  pic.setHandle(hx, hy);
}

// A composite drawn at another scale, which it gets back.
template <class Rec>
void drawComposite(Rec& rec, float scale, int x, int y) {
  const float kept = rec.skala;
  rec.skala = scale;
  rec.draw(x, y);
  rec.skala = kept;
}

// Does nothing when the menu or its OK button is missing.
void okShown(const std::shared_ptr<TMenu>& butt, int shown) {
  if (auto ok = butt ? butt->GetItem(TBudowanie::kOk) : nullptr) ok->SetState(shown, shown);
}

}  // namespace

// The ponies are queued for any window, but the building window is painted again only behind a
// tip, and only while budowanie exists.
void registerBuildingPlaces() {
  places::Scene window;
  window.queue = [](places::Window) { queuePoniesAt("FARMA"); };
  window.draw = [](places::Window w) {
    if (w == places::Window::Tip && budowanie) budowanie->draw();
  };
  places::add("BUDOWANIE", window);
}

int TBudowanie::setup() {
  panelix = stworzPanel(0, 86, 600, 420, 1, 0, 1, 1);
  listwa = plat::loadImage("gfx/gui/panel01.png");
  ramka = plat::loadImage("gfx/gui/ramka-pan.png");
  if (listwa) listwa->midHandle();
  titleStrip = listwa;
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(kCancel, "gfx/budowanie/cancel-s.png", 514, 460));
  butt->AddItem(modal::twoFrameButton(kOk, "gfx/budowanie/but-ok-s.png", 634, 460));
  // OK starts hidden because nothing is selected yet; draw shows it once an affordable article is
  // chosen.
  okShown(butt, 0);
  const std::string dir = "gfx/budowanie/lang/" + lang + "/";
  struct Row {
    int id;
    std::string image;
    int x, y;
  };
  const Row rows[] = {
      {kDecorations, dir + "dekoracje.png", 110, 111},
      {kPlants, dir + "rosliny.png", 190, 104},
      {kFences, dir + "ogrodzenia.png", 250, 114},
      {kEquipment, dir + "wyposazenie.png", 330, 116},
      {kStables, dir + "stajnia.png", 420, 105},
      {kPaths, dir + "chodniki.png", 490, 115},
      {kRemoval, dir + "usuwanie.png", 110, 471},
      {kClose, "gfx/gornegui/lang/" + lang + "/game2_06.png", 190, 0},
  };
  for (const auto& r : rows)
    butt->AddItem(CreateSimpleButton(r.id, r.image, budowanieAt(r.x, r.y), 1, 1, 0));
  pole[0] = plat::loadImage("gfx/sklep/pole.png");
  pole[1] = plat::loadImage("gfx/sklep/pole2.png");
  tekst = Teksty ? GetTSCStringKey(Teksty, "teksty", "cancelBuilding", 0) : std::string();
  registerBuildingPlaces();
  return 0;
}

// nr is the first grid row on view, counted from 1. Without a slider it keeps the 1 set by
// switchTab.
int TBudowanie::update() {
  if (tutorialRuns()) updateTutorial();
  if (suwak) {
    suwak->update();
    nr = static_cast<int>(suwak->wybor);
  }
  return 0;
}

// Switches off the top bar's building button while the window is open; wlaczGorneGui must follow
// on the way out, or the button stays dead.
int TBudowanie::wylaczGorneGui() {
  if (gornegui && gornegui->gorneMenu)
    if (auto b = gornegui->gorneMenu->GetItem(TGorneGui::kBuilding)) b->SetState(0, 0);
  return 0;
}

int TBudowanie::wlaczGorneGui() {
  if (gornegui && gornegui->gorneMenu)
    if (auto b = gornegui->gorneMenu->GetItem(TGorneGui::kBuilding)) b->SetState(1, 1);
  return 0;
}

// Ids are counted per tab, so the old selection has to go, or it would point to some other article
// of the new tab.
void TBudowanie::switchTab(int tab) {
  aktCat = tab;
  element = -1;
  wybranyArt = -1;
  nr = 1;
  const int n = tabSize(tab);
  // The grid shows 20 articles, 4 rows of 5. For 33 articles the slider gets (33 - 10) / 5 = 4,
  // and row 4 shows numbers 16 to 35, which brings the last one into reach.
  suwak = n > 20 ? stworzSuwak(89, 160, 270, (n - 10) / 5) : nullptr;
}

int TBudowanie::start() {
  // Gone also when the lesson keeps the window shut.
  plat::flushKeys();
  plat::flushMouse();
  if (tutorialRuns()) {
    const int l = WorldTime->lekcja, s = WorldTime->krokTutoriala;
    // In the tutorial the window opens only in lesson 1, at steps 1, 5, 22 and 25, at step 3 once
    // tip 21 has been shown, and at step 20 once tip 46 has. Otherwise start returns before it has
    // touched the top bar or the selection.
    if (l != 1 || s < 1 || s == 2 || s == 4 || (s > 5 && s < 20) ||
        (s == 20 && !TTutorialTip::pokazana(46)) || s == 21 || s == 23 || s == 24 || s > 25 ||
        (s == 3 && !TTutorialTip::pokazana(21)))
      return 0;
    TStrzalka::oczysc();
    if (s == 1 || s == 3 || s == 5) {
      czas = 0;
      // Steps 1, 3 and 5 each start their own stretch of the window's lesson, at krok 0, 2 and 10;
      // the other steps let krok stand.
      krok = s == 1 ? 0 : s == 3 ? 2 : 10;
    }
  }
  nr = 1;
  wybor = 0;
  wyjdz = 0;
  wybranyArt = -1;
  wylaczGorneGui();
  modal::dropEarlierInput(modal::HeldKeys::kGoUp);
  do {
    modal::beginFrame();
    queuePoniesAt("FARMA");
    update();
    // The button is read before draw, because a second click on an article makes draw put kOk into
    // wybor; the switch therefore has to come after draw.
    wybor = butt ? butt->State() : 0;
    if (mouse) {
      mouse->normalMouse();
      mouse->update();
    }
    draw();
    if (butt) butt->Draw(1.0f);
    if (tutorialRuns()) TStrzalka::drawAll();
    if (mouse) mouse->Draw();
    if (wybor > 0) {
      if (globalSnd) globalSnd->click();
      // Drops the press that was just used, so that the next turn does not take it for another
      // click.
      plat::flushMouse();
      if (mouse) mouse->leftPressed = mouse->leftHolded = 0;
    }
    switch (wybor) {
      case kCancel:
      case kClose:
        // During the tutorial cancel and close do nothing, so the player cannot walk out of the
        // lesson step.
        if (!tutorialRuns()) wyjdz = 1;
        break;
      case kOk:
        if (!tutorialRuns()) {
          wybierzArtykul();
          wyjdz = 1;
        } else if (okAllowed()) {
          executeTutorial();
          wybierzArtykul();
          wyjdz = 1;
        }
        break;
      case kDecorations:
      case kPlants:
      case kFences:
      case kEquipment:
      case kStables:
        // Turns the button code into a tab number by subtraction, so these five codes must follow
        // each other in the order of the tabs. Paths are set apart from that run and name their
        // tab directly.
        switchTab(wybor - kDecorations);
        break;
      case kPaths:
        switchTab(kTabPaths);
        break;
      case kRemoval: {
        const bool lessonStep =
            tutorialRuns() && WorldTime->lekcja == 1 && WorldTime->krokTutoriala == 3;
        // In the tutorial removal is open only at step 3 of lesson 1; using it there clears the
        // arrows, moves the lesson to step 4 and restarts its clock.
        if (tutorialRuns() && !lessonStep) break;
        if (konstrukt) {
          konstrukt->Kat = 8;
          konstrukt->usuwanie = 1;
          // The object picked earlier is let go, so that removal mode does not start with
          // something still in hand.
          konstrukt->obiekt.reset();
        }
        if (farma) farma->kucyk = nullptr;
        wyjdz = 1;
        if (mouse) mouse->buldozerMouse();
        if (lessonStep) {
          listaStrzalek = {};
          WorldTime->krokTutoriala = 4;
          WorldTime->czasTutoriala = plat::millis();
        }
        break;
      }
      default:
        break;
    }
    if (plat::keyHit(kQ) > 0) makescreenshot();
    if (plat::keyHit(kSpace) > 0 && farma) farma->reloadElements();
    modal::endFrame();
  } while (wyjdz == 0);
  // The press that closed the window is no click on the farm behind it: still held, it
  // reads as up there until it is pressed again.
  plat::flushMouse();
  if (mouse) mouse->leftPressed = mouse->leftHolded = 0;
  wlaczGorneGui();
  // Step 4 asks for a decoration to be removed, so an arrow is set above the last one on the farm.
  // Its map place is turned into a screen place by taking off the view origin.
  if (tutorialRuns() && WorldTime->krokTutoriala == 4 && farma && !farma->dekory.empty()) {
    const auto& last = farma->dekory.back();
    const int vx = farma->ox * 128 + farma->osx, vy = farma->oy * 128 + farma->osy;
    TStrzalka::dodaj(last->x - 22 - vx, last->y - 150 - vy, 90)->doFarmy();
  }
  return 0;
}

// During the lesson OK counts only when its arrow exists, its fade has reached exactly 1 and it
// stands right of x 400, the half of the window that holds the OK button.
bool TBudowanie::okAllowed() const {
  return strzalkaOk && strzalkaOk->fade == 1.0f && strzalkaOk->x > 400;
}

// Hands the selection to konstrukt. A match sets one of obiekt, specjal and stajnia and clears the
// other two, so only one kind is in hand at a time. The loops do not stop at the first match, so
// among equal ids the last record wins, as in pokazWybranyArt. When nothing matches, the earlier
// choice stays.
int TBudowanie::wybierzArtykul() {
  if (farma) farma->kucyk = nullptr;
  if (!konstrukt) return 0;
  auto& k = *konstrukt;
  k.Kat = aktCat;
  const auto picture = [&](const auto& list) {
    for (const auto& r : list)
      if (r && r->id == wybranyArt) {
        k.obiekt = r;
        k.specjal.reset();
        k.stajnia.reset();
        if (aktCat == kTabFences) k.plotek = 1;
      }
  };
  switch (aktCat) {
    case kTabDecorations:
      picture(listaDekorow);
      break;
    case kTabPlants:
      picture(listaRoslin);
      break;
    case kTabFences:
      picture(listaPlotkow);
      break;
    case kTabPaths:
      picture(listaChodnikow);
      break;
    case kTabEquipment:
      for (const auto& r : listaSpecjalnych)
        if (r && r->id == wybranyArt) {
          k.obiekt.reset();
          k.specjal = r;
          k.stajnia.reset();
          k.plotek = 0;
        }
      break;
    case kTabStables:
      for (const auto& r : listaStajni)
        if (r && r->id == wybranyArt) {
          k.obiekt.reset();
          k.specjal.reset();
          k.stajnia = r;
          k.plotek = 0;
        }
      break;
    default:
      break;
  }
  // Choosing an article ends removal mode, which the removal button may have left on.
  k.usuwanie = 0;
  if (farma) farma->kucyk = nullptr;
  if (tutorialRuns() && WorldTime->lekcja == 1 && k.specjal && k.specjal->id == 4)
    strzalkaOk.reset();
  return 0;
}

// Only decorations and stables are unlocked by time; the other tabs are open from the start, and
// an unknown tab offers nothing.
int TBudowanie::dostepny(int id) {
  const auto unlocked = [id](const auto& list) {
    int n = 0;
    for (const auto& r : list) {
      if (!r) continue;
      // id is compared with the position among the non-null records, counted from 1, not with the
      // record's own id, so ids are expected to run 1, 2, 3 in list order. Without a world clock
      // the time counts as 0 minutes.
      if (++n == id) return r->czas <= (WorldTime ? WorldTime->liczbaMinut() : 0) ? 1 : 0;
    }
    return 0;
  };
  switch (aktCat) {
    case kTabPlants:
    case kTabFences:
    case kTabEquipment:
    case kTabPaths:
      return 1;
    case kTabDecorations:
      return unlocked(listaDekorow);
    case kTabStables:
      return unlocked(listaStajni);
    default:
      return 0;
  }
}

// Draws one grid cell and handles the mouse over it in the same pass, so it has to run once per
// frame for a cell to react.
int TBudowanie::wyswietlArt(int x, int y, int id, const std::shared_ptr<plat::Image>& cell) {
  const Article a = article(aktCat, id, false);
  const bool affordable = a.cena <= cash();
  float scale = 1.0f;
  if (!a.equipment && !a.stable) {
    const int size = !a.img                             ? 1
                     : a.img->width() > a.img->height() ? a.img->width()
                                                        : a.img->height();
    // Shrinks a picture whose longer side does not fit and leaves a 10-pixel margin: in a cell 80
    // wide, a picture of 160 by 90 gets (80 - 10) / 160 = 0.4375. Smaller pictures keep their
    // size.
    if (cell && size > cell->width())
      scale = static_cast<float>(cell->width() - 10) / static_cast<float>(size);
    else if (cell && size > cell->height())
      scale = static_cast<float>(cell->height() - 10) / static_cast<float>(size);
  }
  if (cell && a.found) {
    const int w = cell->width(), h = cell->height();
    plat::setColor(255, 255, 255);
    if (mouse && x < mouse->x && mouse->x < x + w && y < mouse->y && mouse->y < y + h) {
      plat::setColor(200, 200, 200);
      if (mouse->leftPressed) {
        const int before = wybranyArt;
        wybranyArt = id;
        if (globalSnd) globalSnd->click();
        // The first click selects and a second one on the same article confirms, just like OK. The
        // old selection has to be saved first, because wybranyArt already holds the new id here.
        if (before == id) {
          wybierzArtykul();
          wyjdz = 1;
          wybor = kOk;
        }
      }
    }
    // Set after the hover colour, so an article that is too dear stays red under the mouse as
    // well.
    if (!affordable) plat::setColor(255, 0, 0);
    plat::setScale(1, 1);
    plat::drawImage(cell, static_cast<float>(x), static_cast<float>(y), 0);
    const int cx = x + w / 2, cy = y + h / 2;
    plat::setColor(255, 255, 255);
    plat::setScale(scale, scale);
    if (a.equipment)
      a.equipment->draw(cx, cy);
    else if (a.stable)
      a.stable->draw(cx, cy);
    else if (a.img)
      drawCentred(*a.img, a.img, cx, cy);
  } else if (cell) {
    // An id with no record of the tab: an empty cell.
    plat::setColor(255, 255, 255);
    plat::drawImage(cell, static_cast<float>(x), static_cast<float>(y), 0);
  }
  plat::setScale(1, 1);
  return 0;
}

// Builds both lists anew, so calling it again does not double the entries. Records of any other
// typ are left out.
int TBudowanie::stworzListy() {
  listaMozliwychDekorow = std::make_shared<std::list<std::shared_ptr<TDekor>>>();
  listaMozliwychRoslin = std::make_shared<std::list<std::shared_ptr<TRoslina>>>();
  for (const auto& d : listaDekorow)
    if (d && d->typ == "dekor") listaMozliwychDekorow->push_back(d);
  for (const auto& r : listaRoslin)
    if (r && (r->typ == "JABLONKA" || r->typ == "drzewo" || r->typ == "kwiat"))
      listaMozliwychRoslin->push_back(r);
  return 0;
}

int TBudowanie::RysujArtykuly() {
  if (aktCat == kTabDecorations || aktCat == kTabPlants || aktCat == kTabFences ||
      aktCat == kTabPaths)
    plat::setScale(1, 1);
  return 0;
}

int TBudowanie::draw() {
  element = -1;
  const int count = tabSize(aktCat);
  // Turns the row into the first article number: row 3 starts at (3 - 1) * 5 + 1 = 11.
  const int first = (nr - 1) * 5 + 1;
  if (farma) farma->rysuj(0);
  if (plat::graphicsOpen()) Use2D();
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 70, 0);
  if (ramka) plat::drawImage(ramka, 500, 155, 0);
  plat::setImageFont(fontTytulDuzy);
  budowanieCentred(Teksty ? GetTSCStringKey(Teksty, "Teksty", "Budowanie", 0) : std::string(), 400,
                   55);
  const int w = pole[0] ? pole[0]->width() : 0, h = pole[0] ? pole[0]->height() : 0;
  for (int i = 0; i < 20; ++i) {
    // Cell 7 falls into column 7 % 5 = 2 and row 7 / 5 = 1.
    const int x = 120 + (i % 5) * w, y = 156 + (i / 5) * h;
    const int n = first + i;
    // A number past the end of the tab or an article still locked shows as an empty cell, which
    // does not react to the mouse.
    if (n >= 1 && n <= count && dostepny(n) != 0) {
      wyswietlArt(x, y, n, pole[0]);
    } else if (pole[0]) {
      plat::setColor(255, 255, 255);
      plat::drawImage(pole[0], static_cast<float>(x), static_cast<float>(y), 0);
    }
  }
  if (wybranyArt != -1) {
    pokazWybranyArt();
    // pokazWybranyArt may already have hidden OK; this later call has the final word, so the price
    // from priceOf decides.
    if (aktCat >= kTabDecorations && aktCat <= kTabPaths)
      okShown(butt, priceOf(aktCat, wybranyArt) <= cash() ? 1 : 0);
  } else {
    okShown(butt, 0);
  }
  if (suwak) suwak->draw();
  plat::setColor(255, 255, 255);
  return 0;
}

// Fills the panel on the right with the title, picture, description and price of the selected
// article, taking the last record with that id where the grid takes the first.
int TBudowanie::pokazWybranyArt() {
  const Article a = article(aktCat, wybranyArt, true);
  plat::setImageFont(fontTytul);
  budowanieCentred(a.tytul, 600, 160);
  if (a.img) {
    if (a.img->width() > 100)
      plat::setScale(100.0f / static_cast<float>(a.img->width()),
                     100.0f / static_cast<float>(a.img->height()));
    drawCentred(*a.img, a.img, 600, 250);
  }
  // Composites are drawn at a scale of their own here, a fixed 0.6 for equipment and skalaw for a
  // stable; drawComposite gives the record its old scale back afterwards.
  if (aktCat == kTabEquipment && a.equipment) drawComposite(*a.equipment, 0.6f, 600, 250);
  if (aktCat == kTabStables && a.stable) drawComposite(*a.stable, a.stable->skalaw, 600, 250);
  plat::setScale(1, 1);
  plat::setImageFont(smallFont);
  wyswietlTekst(a.opis, 507, 326, 190, 0);
  plat::setImageFont(fontTytul);
  budowanieCentred(Teksty ? GetTSCStringKey(Teksty, "Teksty", "Cena", 0) : std::string(), 600, 390);
  if (cash() >= a.cena) {
    plat::setColor(255, 200, 255);
  } else {
    plat::setColor(255, 0, 0);
    okShown(butt, 0);
  }
  budowanieCentred(std::to_string(a.cena), 600, 410);
  plat::setColor(255, 255, 255);
  return 0;
}
