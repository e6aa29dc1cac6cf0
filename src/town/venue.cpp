/*
 * Drives the town's venue windows: each kind has a loop that reads the mouse, calls update, reads
 * the button menu, draws and then acts on the command. Alpha moves toward dAlpha, 1 while open and
 * 0 while closing, and a loop ends once both are 0, so an update override has to bring alpha to
 * exactly 0. ListWindow and PictureWindow call buy or visit from inside their loops, so a result
 * window opened there runs nested and has to draw and fade the window behind it itself.
 */
#include "town/venue.h"

#include "economy/budowanie.h"
#include "economy/list_length.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/slider/suwak.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "shell/pause.h"
#include "shell/user_folders.h"
#include "town/lista_wyjsc.h"
#include "town/odwiedziny.h"
#include "town/okno.h"

namespace venue {

namespace {
constexpr int kVenueCancel = 1;
constexpr int kVenueOk = 2;
}  // namespace

void fade(float& alpha, float target, float step) {
  // The step may overshoot; the clamp below turns that into an exact 0 or 1, which the loops
  // compare against. From 0.03 with a step of 0.04 toward 0 the result is -0.01, then 0. A target
  // strictly between 0 and 1 could be stepped across back and forth without being reached.
  if (alpha < target)
    alpha += step;
  else if (alpha > target)
    alpha -= step;
  if (alpha < 0) alpha = 0;
  if (alpha > 1) alpha = 1;
}

void drawHead(TPanel* frame, const std::shared_ptr<plat::Image>& strip, int stripY,
              const std::string& title, int titleY) {
  if (frame) frame->draw();
  plat::setColor(255, 255, 255);
  plat::drawImage(strip, 400, static_cast<float>(stripY), 0);
  plat::setImageFont(fontTytulDuzy);
  town::centredText(title, 400, titleY);
}

std::string placeText(const std::string& place, const std::string& key) {
  return town::tekst("teksty::miejsca::" + place, key);
}

void readEntry(const std::shared_ptr<TTSCFile>& file, const std::string& group, TUsluga& u) {
  u.tytul = GetTSCStringKey(file, group, "tytul", 0);
  u.cena = plat::trunc32(GetTSCNumberKey(file, group, "cena", 0));
  u.opis = GetTSCStringKey(file, group, "opis", 0);
  u.tekst1 = GetTSCStringKey(file, group, "tekst1", 0);
  u.tekst2 = GetTSCStringKey(file, group, "tekst2", 0);
  u.id = plat::trunc32(GetTSCNumberKey(file, group, "id", 0));
}

namespace {

std::shared_ptr<TTSCFile> loaded(const std::string& path) {
  auto file = CreateTSCFile();
  LoadTSCFile(file, path);
  return file;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here: path must be
// declared before file, which loads from it, and file before capped and reading. The language is
// taken at this moment, so changing it later does not alter what was read.
LanguageFile::LanguageFile(const std::string& name)
    : path("dane/lang/" + lang + "/" + name),
      file(loaded(path)),
      capped(file, path),
      reading(file) {}

int LanguageFile::listed(const std::string& group, const std::string& key) const {
  return listCount(file, path, group, key);
}

std::string placeTitle(int id) {
  const auto place = TOdwiedziny::getObjectByID(id);
  return place ? place->tytul : std::string();
}

std::shared_ptr<TKucyk> meetStranger(const TKucyk& pony, const std::string& place) {
  std::vector<std::shared_ptr<TKucyk>> candidates;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 1 && !pony.znajomy(k) && k->lokalizacja == place)
      candidates.push_back(k);
  std::shared_ptr<TKucyk> met;
  // There is no break at the first hit, so a later candidate replaces an earlier one. With two
  // candidates and even odds, the second is met with chance 1/6, the first with 5/36, and nobody
  // with 25/36.
  for (const auto& k : candidates)
    if (plat::randInt(1, 6) == 2) met = k;
  return met;
}

Rows drawRows(const std::vector<const TUsluga*>& items, int first, int& chosen, bool active,
              bool clickSound) {
  Rows r;
  const auto& row = Wyjscie ? Wyjscie->panelik : nullptr;
  // Without the map there is no row image and both sizes are 0; the strict bounds below then admit
  // no pointer position, so nothing can be chosen.
  const int w = row ? row->width() : 0, h = row ? row->height() : 0;
  const int cash = KasaGracza ? KasaGracza->cash : 0;
  // i counts entries from 1, the vector from 0. With first at 4 and five entries, entries 4 and 5
  // take the top two places and the third stays empty.
  for (int i = first; i <= first + 2 && i <= static_cast<int>(items.size()); ++i) {
    if (i < 1) continue;
    const TUsluga* u = items[static_cast<std::size_t>(i - 1)];
    if (!u) continue;
    const int top = 100 + (i - first) * h;
    // Guards both choosing and buying by a press on the row. Without a wallet the cash counts as
    // 0.
    const bool affordable = u->cena <= cash;
    plat::setColor(255, 255, 255);
    if (active && mouse && mouse->x > 180 && mouse->x < 180 + w && mouse->y > top &&
        mouse->y < top + h) {
      r.onOver = i;
      if (affordable) plat::setColor(200, 200, 200);
      if (affordable && mouse->leftPressed) {
        r.clicked = i;
        if (clickSound) modal::clickSound();
        // Compared before chosen changes, so one press selects and another on the same row asks to
        // buy.
        if (chosen == i) r.buy = true;
        chosen = i;
        plat::setColor(255, 255, 255);
      }
    }
    if (!affordable) plat::setColor(255, 0, 0);
    if (i == chosen) plat::setColor(255, 255, 0);
    plat::setScale(1.15f, 1);
    plat::drawImage(row, 180, static_cast<float>(top), 0);
    plat::setScale(1, 1);
    plat::setImageFont(fontTytul);
    plat::setColor(255, 255, 0);
    plat::drawText(u->tytul, 200, static_cast<float>(top + 5));
    plat::setImageFont(smallFont);
    plat::setColor(255, 255, 255);
    wyswietlTekst(u->opis, 200, top + 25, 350, 0);
    const std::string label = town::tekst("teksty", "cena");
    plat::drawText(label, 210, static_cast<float>(top + 75));
    plat::setColor(255, 0, 255);
    plat::drawText(std::to_string(u->cena), static_cast<float>(220 + plat::textWidth(label)),
                   static_cast<float>(top + 75));
    if (!affordable)
      plat::drawText("You don't have enough money to buy this item", 320,
                     static_cast<float>(top + 75));
  }
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  return r;
}

int ListWindow::wybrano() {
  wybor = 2;
  return 0;
}

void ListWindow::build(int cancelX, int steps) {
  Panelix = stworzPanel(0, 62, 480, 415, 1, 0, 1, 0);
  listwa = budowanie ? budowanie->listwa : nullptr;
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(kVenueCancel, "gfx/budowanie/cancel-s.png", cancelX, 430));
  butt->AddItem(modal::twoFrameButton(kVenueOk, "gfx/budowanie/but-ok-s.png", 580, 430));
  suwaczek = stworzSuwak(150, 100, 290, steps);
}

int ListWindow::readHead(const venue::LanguageFile& file, const std::string& group) {
  title = GetTSCStringKey(file.file, group, "nazwa", 0);
  tekscior = GetTSCStringKey(file.file, group, "tekst", 0);
  return file.listed(group, "iloscUslug");
}

void ListWindow::step(float fadeStep, int& first) {
  fade(alpha, dAlpha, fadeStep);
  if (auto ok = butt ? butt->GetItem(kVenueOk) : nullptr)
    ok->SetState(wybranaUsluga > 0, wybranaUsluga > 0);
  if (suwaczek) {
    suwaczek->update();
    first = static_cast<int>(suwaczek->wybor);
  }
}

void ListWindow::drawWindow(const std::vector<const TUsluga*>& items, int first, bool active,
                            bool rowSound) {
  if (Wyjscie) Wyjscie->draw(0);
  plat::setAlpha(alpha);
  plat::setColor(255, 255, 255);
  if (Panelix) Panelix->draw();
  if (suwaczek) suwaczek->draw();
  // The frame is passed as null because it was drawn above, under the slider; drawing it again
  // here would cover the slider.
  drawHead(nullptr, listwa, 45, title, 30);
  plat::setImageFont(fontTytul);
  town::centredText(tekscior, 400, 75);
  // Behind the result window the rows still answer; the command they set is read again
  // from the menu before anything acts on it, so no second visit starts.
  const Rows r = drawRows(items, first, wybranaUsluga, active && dAlpha != 0, rowSound);
  onOver = r.onOver;
  clicked = r.clicked;
  if (r.buy) wybrano();
  if (butt) {
    for (const auto& b : butt->items)
      if (b) b->alpha = alpha;
    butt->Draw(1);
  }
}

void ListWindow::run(Sound sound, bool queueFarm) {
  koniec = 0;
  wybor = 0;
  alpha = 0;
  dAlpha = 1;
  wybranaUsluga = 0;
  modal::dropEarlierInput();
  while (koniec == 0) {
    modal::beginFrame();
    if (queueFarm) queuePoniesAt("FARMA");
    if (mouse) mouse->fetchState();
    update();
    wybor = butt ? butt->State() : 0;
    // A closing window takes no command: after cancel the map has been told to stay open.
    if (dAlpha == 0) wybor = 0;
    // Kept before drawOwn, which may set wybor to 2 through wybrano: Sound::Menu answers the
    // buttons only, Sound::Any a confirming press on a row as well.
    const int fromMenu = wybor;
    drawOwn();
    if (mouse) mouse->Draw();
    if ((sound == Sound::Menu && fromMenu != 0) || (sound == Sound::Any && wybor != 0))
      modal::clickSound();
    if (wybor == 1) {
      dAlpha = 0;
      if (Wyjscie) Wyjscie->wyjdz = 0;
    }
    // The loop does not close itself after a purchase: buy, or the result window it opens, has to
    // set dAlpha to 0, or the list stays open.
    if (wybor == 2 && wybranaUsluga > 0) {
      buy();
      if (zBuffer) zBuffer->clearAllLayers();
    }
    if (alpha == 0 && dAlpha == 0) koniec = 1;
    modal::endFrame();
  }
  modal::releaseMouse();
  if (zBuffer) zBuffer->clearAllLayers();
}

void PictureWindow::build(const char* picture, int cancelX) {
  Panelix = stworzPanel(0, 122, 450, 315, 1, 0, 1, 0);
  listwa = budowanie ? budowanie->listwa : nullptr;
  butt = std::make_shared<TMenu>();
  if (cancelX != 0)
    butt->AddItem(modal::twoFrameButton(kVenueCancel, "gfx/budowanie/cancel-s.png", cancelX, 390));
  butt->AddItem(modal::twoFrameButton(kVenueOk, "gfx/budowanie/but-ok-s.png", 580, 390));
  obr = plat::loadImage(picture, plat::kDefaultFlags);
  if (obr) obr->midHandle();
}

int PictureWindow::draw() {
  if (Wyjscie) Wyjscie->draw(0);
  plat::setColor(255, 255, 255);
  plat::setAlpha(alpha);
  drawHead(Panelix.get(), listwa, 105, title, 90);
  if (auto ok = butt ? butt->GetItem(kVenueOk) : nullptr) ok->alpha = alpha;
  plat::setImageFont(font);
  plat::setColor(255, 255, 255);
  wyswietlTekst(tekst, 180, 150, tekstWidth, 0);
  plat::drawImage(obr, 400, 300, 0);
  if (butt) butt->Draw(1);
  return 0;
}

int PictureWindow::run(int placeId, const std::string& text, const Loop& loop) {
  alpha = 0;
  dAlpha = 1;
  title = placeTitle(placeId);
  const auto pony = farma ? farma->kucyk : nullptr;
  tekst = (pony ? pony->imie : std::string()) + text;
  int closedBy = 0;
  modal::dropEarlierInput();
  do {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    update();
    int id = butt ? butt->State() : 0;
    // A closing window takes no command.
    if (dAlpha == 0) id = 0;
    draw();
    if (mouse) mouse->Draw();
    if (id != 0 && loop.clickSound) modal::clickSound();
    if (loop.screenshot && plat::keyHit(112)) makescreenshot();
    if (id == kVenueCancel) {
      closedBy = kVenueCancel;
      dAlpha = 0;
    }
    if (id == kVenueOk) {
      closedBy = kVenueOk;
      // A result window opened by the visit runs to its end inside this call. This window then
      // closes whether or not the pony went.
      visit();
      if (zBuffer) zBuffer->clearAllLayers();
      dAlpha = 0;
    }
    // The dAlpha test protects closedBy: Escape pressed during the fade-out after OK would
    // otherwise turn the 2 returned to the caller into 0.
    if (plat::keyHit(27) && dAlpha != 0) {
      closedBy = 0;
      dAlpha = 0;
    }
    modal::endFrame();
  } while (alpha != 0 || dAlpha != 0);
  if (Wyjscie) Wyjscie->wybr = -1;
  return closedBy;
}

ResultWindow::ResultWindow(int okY, int height)
    : butt(std::make_shared<TMenu>()), panelix(stworzPanel(0, 0, 300, height, 1, 1, 1, 0)) {
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 250, okY));
}

void ResultWindow::moveOk(int y) {
  if (auto b = butt->GetItem(1); b && b->dim) b->dim->y = static_cast<float>(y);
}

int ResultWindow::run(bool clickSound) {
  alpha = 0;
  dAlpha = 1;
  modal::dropEarlierInput();
  do {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    update();
    const int b = butt->State();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (b != 0 && clickSound) modal::clickSound();
    // Unlike in the other loops, the button is not masked during the fade-out, so ok may run
    // several times and must tolerate it. It comes after endFrame, so its changes first show in
    // the next frame.
    if (b == 1) ok();
  } while (alpha != 0 || dAlpha != 0);
  return 0;
}

int ResultWindow::draw() {
  drawBehind();
  drawBox();
  return 0;
}

std::string ResultWindow::napis() const {
  // The name is looked up on each draw, so with withName set the pony must stay selected until the
  // window has gone.
  const auto pony = withName && farma ? farma->kucyk : nullptr;
  return pony ? pony->imie + tekst : tekst;
}

void ResultWindow::drawBox() {
  // Set here because the window behind draws with its own alpha. The 1 restored at the end keeps
  // this fade from reaching what is drawn next, such as the pointer.
  plat::setAlpha(alpha);
  if (panelix) panelix->draw();
  plat::setImageFont(font);
  plat::setColor(255, 255, 255);
  wyswietlTekst(napis(), 250, tekstY, 300, 0);
  drawExtra();
  // drawExtra may leave its own colour set, as the yellow line of a meeting does, and the button
  // is to be drawn in white.
  plat::setColor(255, 255, 255);
  for (const auto& b : butt->items)
    if (b) b->alpha = alpha;
  butt->Draw(1);
  plat::setAlpha(1);
}

void ResultWindow::follow(float& behindAlpha, float behindTarget, float step, bool stop) {
  // With alpha 0.03, target 0 and step 0.04, stop gives 0; without it the result is -0.01, which
  // the venue's own fade clamps later.
  if (stop) {
    town::approach(behindAlpha, behindTarget, step);
    return;
  }
  if (behindAlpha < behindTarget)
    behindAlpha += step;
  else if (behindAlpha > behindTarget)
    behindAlpha -= step;
}

void MeetingWindow::meet(const std::shared_ptr<TKucyk>& pony, const std::string& place, int okY,
                         const std::string& textKey) {
  // The pony must not be null. When nobody is met, the frame, the button and tekstDodatkowy stay
  // as they were.
  poznany = meetStranger(*pony, place);
  if (!poznany) return;
  if (panelix) {
    panelix->h = 170;
    panelix->yp = 215;
  }
  moveOk(okY);
  tekstDodatkowy = town::tekst("teksty", textKey);
  // Once known, the stranger fails the znajomy test in meetStranger and is not introduced to this
  // pony a second time.
  pony->dodajZnajomego(poznany);
  poznany->dodajZnajomego(pony);
}

void MeetingWindow::drawExtra() {
  if (tekstDodatkowy.empty() || !poznany) return;
  plat::setColor(255, 255, 0);
  wyswietlTekst(tekstDodatkowy + poznany->imie, 250, 300, 310, 0);
}

}  // namespace venue
