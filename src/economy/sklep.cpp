/*
 * Reads the article catalogue into the shared article lists and does the shop window's work for
 * each frame. setup borrows pictures from the building window, builds the buttons and loads the
 * catalogue. After that, update turns the scroll bar and the category into nr and lista, and draw
 * turns those two into article ids, field by field. draw also passes the mouse clicks on to the
 * basket, so it changes state as well as showing it, and the basket decides at the next update
 * whether OK can be pressed.
 */
#include "economy/sklep.h"

#include <cstdint>

#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/list_length.h"
#include "farm/farma.h"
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
#include "foundation/tsc/tsc_missing.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/pilka.h"
#include "ponies/pony_places.h"
#include "shell/strzalka.h"
#include "shell/user_folders.h"
#include "world/world_now.h"
#include "world/world_time.h"

int wSklepie = 0;
std::shared_ptr<TSklep> Sklep;

std::shared_ptr<plat::Image> brakObrazka() {
  constexpr int kSize = 32;
  auto pm = plat::createPixmap(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool edge = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
      // Squares of 8 pixels alternate: (3, 3) gives 0 + 0, even, so white; (8, 3) gives 1 + 0,
      // odd, so magenta.
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      pm->writePixel(x, y, edge ? 0xFF302030u : light ? 0xFFFFFFFFu : 0xFFE020C0u);
    }
  return plat::loadImage(*pm);
}

namespace {

const char* const kTraits[6] = {"glod", "towazystwo", "energia", "uroda", "szczescie", "komfort"};

// The caller passes one EntryLines for the whole catalogue, so the cap on printed lines covers all
// categories together: 25 failed pictures print 20 lines and one count of 5.
std::shared_ptr<plat::Image> articlePicture(const std::string& path, const std::string& group,
                                            EntryLines& lines) {
  if (auto img = plat::loadImage(path)) return img;
  lines.print("No picture for " + group + ": \"" + path + "\"");
  return brakObrazka();
}

// The order of kTraits fixes the first index of adCecha, so adCecha[2] holds the two values of
// "energia". Reordering the names would shift every trait.
void readTraits(const TSCFilePtr& f, const std::string& g, TObjectSprzedazy& a) {
  for (std::size_t t = 0; t < 6; ++t) {
    a.adCecha[t][0] = catalogueNumber(f, g, kTraits[t], 0);
    a.adCecha[t][1] = catalogueNumber(f, g, kTraits[t], 1);
  }
}

void readCommon(const TSCFilePtr& f, const std::string& g, TObjectSprzedazy& a) {
  a.id = catalogueNumber(f, g, "id");
  a.Cena = catalogueNumber(f, g, "cena");
}

void readTexts(const TSCFilePtr& f, const std::string& g, TObjectSprzedazy& a) {
  a.tytul = GetTSCStringKey(f, g, "nazwa", 0);
  a.opis = GetTSCStringKey(f, g, "opis", 0);
  a.typP = GetTSCStringKey(f, g, "typP", 0);
}

void readPicture(const TSCFilePtr& f, const std::string& g, TObjectSprzedazy& a,
                 EntryLines& lines) {
  a.img = articlePicture(GetTSCStringKey(f, g, "plik", 0), g, lines);
  a.img->midHandle();
}

// The toy's typ decides its pictures: "rakieta" and "klasy" have a single picture held at its
// middle, and every other kind is read as a ball with numbered frames.
std::shared_ptr<TZabawka> readToy(const TSCFilePtr& f, int i, const std::string& path,
                                  EntryLines& lines) {
  const std::string g = "artykuly::Zabawki::Z" + std::to_string(i);
  auto t = std::make_shared<TZabawka>();
  t->id = catalogueNumber(f, g, "id");
  t->typ = GetTSCStringKey(f, g, "typ", 0);
  t->typP = GetTSCStringKey(f, g, "typP", 0);
  t->frames = catalogueNumber(f, g, "frames");
  t->hx = catalogueNumber(f, g, "hx");
  t->hy = catalogueNumber(f, g, "hy");
  t->tytul = GetTSCStringKey(f, g, "tytul", 0);
  t->opis = GetTSCStringKey(f, g, "opis", 0);
  t->Cena = catalogueNumber(f, g, "cena");
  readTraits(f, g, *t);
  if (t->typ == "rakieta" || t->typ == "klasy") {
    readPicture(f, "artykuly::Zabawki::z" + std::to_string(i), *t, lines);
    return t;
  }
  // A ball: its frames, each with the toy's own handle.
  t->frames = clipToLimit(t->frames, TZabawka::kFrames, path, g, "frames");
  // Frame keys count from 1 and the slots from 0. The cut to kFrames above keeps k - 1 inside the
  // array.
  for (int k = 1; k <= t->frames; ++k) {
    auto& slot = t->frame[static_cast<std::size_t>(k - 1)];
    slot = articlePicture(GetTSCStringKey(f, g, "frame" + std::to_string(k), 0), g, lines);
    slot->setHandle(static_cast<float>(t->hx), static_cast<float>(t->hy));
  }
  t->img = t->frame[0];
  if (!t->img) {
    lines.print("No picture for " + g + ": no frames");
    t->img = brakObrazka();
    t->img->setHandle(static_cast<float>(t->hx), static_cast<float>(t->hy));
  }
  return t;
}

}  // namespace

// The lists are not cleared first: a second call with the same catalogue would add every article
// again.
int readArticles(const std::string& path, std::string& jedn) {
  auto f = CreateTSCFile();
  LoadTSCFile(f, path);
  const MissingKeyLines capped(f, path);
  // Opened before the first listCount, so that the four categories draw on one budget instead of a
  // whole one each.
  const ListReading reading(f);
  jedn = GetTSCStringKey(f, "artykuly", "jednostka", 0);
  EntryLines lines(path);

  const int food = listCount(f, path, "artykuly::zywnosc", "ilosc");
  for (int i = 1; i <= food; ++i) {
    const std::string g = "artykuly::Zywnosc::Z" + std::to_string(i);
    auto a = std::make_shared<TZywnosc>();
    readCommon(f, g, *a);
    readTraits(f, g, *a);
    readTexts(f, g, *a);
    readPicture(f, g, *a, lines);
    listaZywnosci.push_back(a);
  }

  const int toys = listCount(f, path, "artykuly::Zabawki", "ilosc");
  for (int i = 1; i <= toys; ++i) listaZabawek.push_back(readToy(f, i, path, lines));

  const int gifts = listCount(f, path, "artykuly::upominki", "ilosc");
  for (int i = 1; i <= gifts; ++i) {
    const std::string g = "artykuly::upominki::U" + std::to_string(i);
    auto a = std::make_shared<TUpominek>();
    readCommon(f, g, *a);
    readTexts(f, g, *a);
    readPicture(f, g, *a, lines);
    listaUpominkow.push_back(a);
  }

  const int items = listCount(f, path, "artykuly::rzeczyOsobiste", "ilosc");
  for (int i = 1; i <= items; ++i) {
    const std::string g = "artykuly::rzeczyOsobiste::U" + std::to_string(i);
    auto a = std::make_shared<TOsobisty>();
    readCommon(f, g, *a);
    readTexts(f, g, *a);
    readTraits(f, g, *a);
    readPicture(f, g, *a, lines);
    listaRzeczyOsobistych.push_back(a);
  }
  return 0;
}

int TSklep::wczytajArtykuly() {
  // Puts the handle 5 pixels above the shadow's centre: a picture of 40 by 20 gets (20, 5). The
  // shadow must be loaded by now, or its handle stays as it is.
  if (auto& c = TPilka::cien)
    c->setHandle(static_cast<float>(c->width() / 2), static_cast<float>(c->height() / 2 - 5));
  return readArticles("dane/lang/" + lang + "/artykuly.tsc", jedn);
}

namespace {

std::string sklepTekst(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

// Measures with the font now set, so the font must be chosen before the call. A text 51 pixels
// wide centred on 400 starts at 400 - 25 = 375.
void sklepCentred(const std::string& text, int x, int y) {
  plat::drawText(text, static_cast<float>(x - plat::textWidth(text) / 2), static_cast<float>(y));
}

void clickSound() {
  if (globalSnd) globalSnd->click();
}

// Tutorial tips over the shop show the shop, with the farm's ponies behind it.
void registerShopPlace() {
  // The scene looks Sklep up each time it is drawn, so it may be registered before that pointer is
  // set.
  places::Scene shop;
  shop.queue = [](places::Window) { queuePoniesAt("FARMA"); };
  shop.draw = [](places::Window) {
    if (Sklep) Sklep->draw();
  };
  places::add("SKLEP", shop);
}

// The lists hold different classes; this brings their articles to the common base type that
// naLiscie returns.
template <class List>
std::shared_ptr<TObjectSprzedazy> articleIn(const List& list, int id) {
  return TObjectSprzedazy::getById(list, id);
}

}  // namespace

// budowanie should be set up first: without it pole and listwa stay empty, and the grid falls back
// to fields of 70 by 60 with no frame picture.
int TSklep::setup() {
  if (budowanie) {
    pole = budowanie->pole;
    listwa = budowanie->listwa;
  }
  panelix = stworzPanel(0, 83, 560, 400, 1, 0, 1, 1);
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(kCancel, "gfx/budowanie/cancel-s.png", 565, 435));
  butt->AddItem(modal::twoFrameButton(kOk, "gfx/budowanie/but-ok-s.png", 625, 435));
  const std::string tabs = "gfx/sklep/lang/" + lang + "/";
  const struct {
    int id;
    std::string image;
    int x, y;
  } images[] = {
      {kFoodTab, tabs + "jedzenie.png", 150, 102},
      {kToysTab, tabs + "zabawki.png", 260, 103},
      {kGiftsTab, tabs + "upominki.png", 370, 95},
      {kCareTab, tabs + "higiena.png", 480, 95},
      {kExit, "gfx/gornegui/lang/" + lang + "/game2_08.png", 290, 0},
  };
  for (const auto& b : images)
    butt->AddItem(CreateSimpleButton(
        b.id, b.image,
        CreateDim(static_cast<float>(b.x), static_cast<float>(b.y), 0, 0, 0, 1, 1, 0), 1, 1, 0));
  wczytajArtykuly();
  nr = 0;
  aktKat = 0;
  wybranyArt.reset();
  registerShopPlace();
  return 0;
}

// These category numbers are not the tab button ids: gifts are category 4 but button 5, personal
// items category 2 but button 6. naLiscie uses the same numbering, and the two must stay in step.
int TSklep::ileArtykulow(int kat) {
  switch (kat) {
    case 0:
      return static_cast<int>(listaZywnosci.size());
    case 1:
      return static_cast<int>(listaZabawek.size());
    case 2:
      return static_cast<int>(listaRzeczyOsobistych.size());
    case 3:
      return static_cast<int>(listaInnychArtykulow.size());
    case 4:
      return static_cast<int>(listaUpominkow.size());
    default:
      return 0;
  }
}

// Goes by lista, not aktKat, so a newly chosen category shows only after update has copied it
// over.
std::shared_ptr<TObjectSprzedazy> TSklep::naLiscie(int id) const {
  switch (lista) {
    case 0:
      return articleIn(listaZywnosci, id);
    case 1:
      return articleIn(listaZabawek, id);
    case 2:
      return articleIn(listaRzeczyOsobistych, id);
    case 3:
      return articleIn(listaInnychArtykulow, id);
    case 4:
      return articleIn(listaUpominkow, id);
    default:
      return nullptr;
  }
}

// Works from aktKat, so it has to be called after the category changes. The limit of 21 is the
// grid's 7 columns by 3 rows.
void TSklep::nowySuwak() {
  const int n = ileArtykulow(aktKat);
  suwak = n > 21 ? stworzSuwak(109, 145, 205, n - 19) : nullptr;
}

// Counts by id together with the type text, here food 3.
int TSklep::saBanany(int n) { return iloscWybranych(3, "ZYWNOSC") >= n ? 1 : 0; }

int TSklep::saDynie(int n) { return iloscWybranych(13, "ZYWNOSC") >= n ? 1 : 0; }

int TSklep::update() {
  if (butt)
    if (auto ok = butt->GetItem(kOk)) {
      // Needs a basket that is not empty and a total no higher than the cash: a total of 120 with
      // 120 in cash still allows OK. Without a wallet only the first condition counts.
      const bool on = !listaWybranych.empty() && !(KasaGracza && sumaCen() > KasaGracza->cash);
      ok->SetState(on, on);
    }
  if (suwak) {
    suwak->update();
    // The bar counts from 1 and nr from 0: a choice of 4 gives nr = 3, and the first field then
    // shows id 4.
    nr = static_cast<int>(suwak->wybor - 1);
  } else {
    nr = 0;
  }
  // A category outside 0 to 4 leaves the list shown before in place.
  if (aktKat >= 0 && aktKat <= 4) lista = aktKat;
  if (tutorialRuns()) updateTutorial();
  return 0;
}

int TSklep::draw() {
  if (miejsce == "FARMA" && farma)
    farma->rysuj(1);
  else if (miejsce == "PARK" && park)
    park->rysuj(1);
  // The scene behind may leave its own drawing state, so 2D mode, alpha, scale and rotation are
  // set again before the window is drawn.
  if (plat::graphicsOpen()) Use2D();
  plat::setAlpha(1);
  plat::setScale(1, 1);
  plat::setRotation(0);
  if (panelix) panelix->draw();
  plat::setColor(255, 255, 255);
  if (listwa) plat::drawImage(listwa, 400, 65);
  plat::setImageFont(fontTytulSredni);
  sklepCentred(sklepTekst("Teksty", "sklep"), 400, 53);

  // Food and toys need no pony. The other categories show their grid only when one is chosen, and
  // otherwise a text asks for it; no field is then there to click.
  if (aktKat == 0 || aktKat == 1 || kucyk) {
    const int W = pole[0] ? pole[0]->width() : 70, H = pole[0] ? pole[0]->height() : 60;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 7; ++c) {
        // The field's place in the grid stands for an article id: column 2 of row 1 is k = 9, and
        // with nr = 3 it asks for id 13. Ids must therefore run from 1 without gaps, as a missing
        // one leaves an empty field.
        const int k = c + 7 * r;
        const int left = 140 + c * W, top = 145 + r * W;
        const int mx = mouse ? mouse->x : -1, my = mouse ? mouse->y : -1;
        // White, grey under the pointer, light yellow in the frame of an adding click.
        int tint = 255, blue = 255;
        // Both bounds are strict, so neighbouring fields never share a pixel: at W = 70 the first
        // takes x from 141 to 209, the second starts at 211, and 210 belongs to neither.
        if (mouse && left < mx && mx < left + W && top < my && my < top + H) {
          const auto art = naLiscie(nr + k + 1);
          // Over an empty field this becomes null, which hides the detail row and makes a left
          // click do nothing.
          wybranyArt = art;
          if (wybranyArt && mouse->leftPressed) {
            clickSound();
            blue = 200;
            dodajDoZakupow(wybranyArt);
            if (tutorialRuns()) sprawdzTutorial();
          } else {
            tint = blue = 200;
          }
          if (mouse->rightPressed) {
            clickSound();
            wybranyArt = art;
            wywalZZakupow(wybranyArt);
            // Taking out the last unit also drops the detail row for this pass.
            if (listaWybranych.empty()) wybranyArt.reset();
            if (tutorialRuns()) sprawdzTutorial();
          }
        }
        plat::setColor(tint, tint, blue);
        if (pole[0]) plat::drawImage(pole[0], static_cast<float>(left), static_cast<float>(top));
        const auto art = naLiscie(nr + k + 1);
        if (!art) continue;
        if (art->img) {
          const int w = art->img->width(), h = art->img->height();
          float scale = 1;
          // Only the longer side is tested, and only above 60 pixels. With W = 70 a picture of 132
          // by 80 gets 66 / 132 = 0.5 and is drawn 66 by 40; smaller ones keep their size.
          if (w > h && w > 60) scale = static_cast<float>(W - 4) / static_cast<float>(w);
          if (w <= h && h > 60) scale = static_cast<float>(H - 4) / static_cast<float>(h);
          plat::setScale(scale, scale);
          plat::drawImage(art->img, static_cast<float>(left + W / 2),
                          static_cast<float>(top + H / 2));
          plat::setScale(1, 1);
        }
        // Asked after the clicks are handled, so a unit just added or removed already shows in the
        // number.
        if (const int n = iloscWybranych(art->id, art->typP); n > 0) {
          plat::setColor(255, 0, 255);
          plat::setImageFont(fontTytulSredni);
          const std::string count = std::to_string(n);
          plat::drawText(count, static_cast<float>(left + W / 2 - plat::textWidth(count)),
                         static_cast<float>(top + 4));
          plat::setColor(255, 255, 255);
        }
      }
  } else {
    plat::setColor(255, 255, 0);
    plat::setImageFont(fontTytul);
    wyswietlTekst(sklepTekst("TEKSTY", "wybierzKucyka"), 200, 200, 400, 1);
  }

  plat::setColor(255, 255, 255);
  // Comes after the grid, which may have changed the article in this same pass.
  if (wybranyArt) drawArt();
  if (suwak) suwak->draw();
  plat::setColor(255, 255, 255);
  plat::setImageFont(fontTytul);
  sklepCentred(sklepTekst("teksty", "calkowity"), 400, 440);
  const std::string total = sumaKosztow();
  if (KasaGracza && sumaCen() > KasaGracza->cash)
    plat::setColor(255, 0, 0);
  else
    plat::setColor(255, 255, 0);
  // Only the number is centred on 400; the " $" follows to its right.
  plat::drawText(total + " $", static_cast<float>(400 - plat::textWidth(total) / 2), 460);
  plat::setColor(255, 255, 255);
  if (butt) butt->Draw(1);
  TStrzalka::drawAll();
  return 0;
}

// The headings use the large font and the values the small one. Each font is set before its texts
// because centring measures with the current font. The colour is white again at the end for
// whatever is drawn next.
int TSklep::drawArt() {
  if (!wybranyArt) return 0;
  plat::setImageFont(fontTytul);
  sklepCentred(sklepTekst("Teksty::Zakupy", "nazwa"), 280, 370);
  sklepCentred(sklepTekst("Teksty::Zakupy", "cena"), 400, 370);
  sklepCentred(sklepTekst("Teksty::Zakupy", "opis"), 570, 370);
  plat::setColor(255, 255, 0);
  plat::setImageFont(smallFont);
  wyswietlTekst(wybranyArt->tytul, 220, 395, 120, 1);
  sklepCentred(std::to_string(wybranyArt->Cena) + " $", 400, 395);
  wyswietlTekst(wybranyArt->opis, 470, 395, 200, 0);
  plat::setColor(255, 255, 255);
  return 0;
}
