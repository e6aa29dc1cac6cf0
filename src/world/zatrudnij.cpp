/*
 * Runs two modal windows over the newspaper: the job application and the congratulation after it.
 * The application compares the selected pony's career with one of the paper's four offers, picks
 * the text to show and decides whether OK may hire; only then does zgoda change the pony. Both
 * windows run their own frame loop, which queues and draws the farm or park behind them, and both
 * find the pony through kucykOkna, so miejsce has to be set before any text is made.
 */
#include "world/zatrudnij.h"

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"
#include "shell/strzalka.h"
#include "world/gazeta.h"
#include "world/kariera.h"
#include "world/world_time.h"

std::shared_ptr<TZatrudnij> zatrudnijKucyka;

namespace {

using plat::keys::kEscape;

std::string oferty(const std::string& key) {
  return GetTSCStringKey(Teksty, "teksty::oferty", key, 0);
}

// True only at the tutorial step that waits for a hiring; zgoda uses it to move the lesson on.
bool hiringLesson() {
  return WorldTime && WorldTime->warunek == 4 && WorldTime->lekcja == 2 &&
         WorldTime->krokTutoriala == 9;
}

// The farm or the park with its ponies; any other place shows no scene (and so queues none).
void queueScene(const std::string& place) {
  if (place == "FARMA" || place == "PARK") queuePoniesAt(place);
}

void drawScene(const std::string& place) {
  if (place == "FARMA" && farma) farma->rysuj(1);
  if (place == "PARK" && park) park->draw(1);
}

// Offers are numbered from 1 while the paper's arrays start at 0. Null comes back without a paper
// or for a number outside 1 to 4, and callers have to allow for it.
std::shared_ptr<TZawod> offeredJob(int k) {
  if (!gazeta || k < 1 || k > 4) return nullptr;
  return TZawod::getByStopien(gazeta->drzewo[k - 1], gazeta->stopien[k - 1]);
}

}  // namespace

// May be null when the place does not exist or no pony is selected there; the callers check for
// that.
std::shared_ptr<TKucyk> kucykOkna(const std::string& place) {
  if (place == "PARK") return park ? park->kucyk : nullptr;
  return farma ? farma->kucyk : nullptr;
}

// Runs at each start, because getReady may stretch the frame and move the buttons, and the next
// offer must begin from the short layout again.
int TZatrudnij::setup() {
  panelix = stworzPanel(0, 300, 360, 120, 1, 0, 1, 1);
  butt = std::make_shared<TMenu>();
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 530, 375));
  butt->AddItem(modal::twoFrameButton(2, "gfx/budowanie/cancel-s.png", 210, 375));
  return 0;
}

// Clears the old verdict, then compares the career tree first, the level second and the present
// employment last. Without a pony, a paper or a valid offer the texts stay empty and hiring is
// off.
int TZatrudnij::getReady(int k) {
  tekst.clear();
  tekst2.clear();
  tekst3.clear();
  moznaZatrudnic = 1;
  auto cancel = butt ? butt->GetItem(2) : nullptr;
  // Keeps the hiring flag and the Cancel button in step. After a refusal OK only closes the
  // window, so there is no choice left for Cancel to offer.
  auto allow = [&](int on) {
    moznaZatrudnic = on;
    if (cancel) cancel->SetState(on, on);
  };
  const auto pony = kucykOkna(miejsce);
  if (!pony || !gazeta || k < 1 || k > 4) {
    allow(0);
    return 0;
  }
  const int tree = gazeta->drzewo[k - 1];
  const int level = gazeta->stopien[k - 1];
  const auto job = offeredJob(k);
  // A pony without a career yet may start one at level 1 of any tree.
  const int ownTree = pony->zawod ? pony->zawod->nrDrzewa : tree;
  // A pony without a career thus fits a level 1 offer exactly and is turned down for level 3,
  // since 1 < 3.
  const int ownLevel = pony->zawod ? pony->zawod->stopien : 1;
  const std::string& name = pony->imie;
  if (ownTree != tree) {
    tekst = name + oferty("nietagalaz");
    allow(0);
  } else if (ownLevel > level) {
    // A pony above the offered level may still take the job; zgoda then moves its career down to
    // the offer. The pay and hours lines stay empty in this case.
    tekst = name + oferty("zaDobry");
    allow(1);
  } else if (ownLevel < level) {
    tekst = name + oferty("nieTenStopien");
    allow(0);
  } else if (pony->pracuje == 0) {
    tekst = oferty("ok");
    tekst2 = oferty("wynagrodzenie") + std::to_string(job ? job->pensja : 0);
    // The working time is held in minutes and shown in whole hours, so 480 reads as 8.
    tekst3 = oferty("czasPracy") + std::to_string(job ? job->czasPracy / 60 : 0);
    // The pay and hours lines need room: the frame grows from 120 to 160 and both buttons move
    // down from 375 to 410.
    if (panelix) panelix->h = 160;
    for (int id : {1, 2})
      if (auto b = butt->GetItem(id); b && b->dim) b->dim->y = 410;
    allow(1);
  } else {
    tekst = name + oferty("juzWykonuje");
    allow(0);
  }
  // Tested last so that a poor work standing overrules an acceptance given above.
  if (pony->praca < 2) {
    tekst = name + oferty("zlaOpinia");
    allow(0);
  }
  return 0;
}

// The lesson state is read before anything changes. Full work standing, 4, comes with the new job;
// in the lesson the arrows go and the next step falls due one second later.
int TZatrudnij::zgoda(int k) {
  const auto pony = kucykOkna(miejsce);
  if (!pony) return 0;
  const bool lesson = hiringLesson();
  if (lesson) listaStrzalek.clear();
  // An offer naming no job keeps the pony's career position.
  if (auto job = offeredJob(k)) pony->zawod = job;
  pony->pracuje = 1;
  pony->praca = 4;
  if (lesson) {
    WorldTime->krokTutoriala = 10;
    WorldTime->czasTutoriala = plat::millis() + 1000;
  }
  return 0;
}

// The place is stored before getReady, which looks up the pony by it. The result is 1 only if OK
// was pressed while hiring was allowed; a refusal, Cancel and Escape all give 0.
int TZatrudnij::start(int k, const std::string& place) {
  setup();
  miejsce = place.empty() ? "FARMA" : place;
  getReady(k);
  int result = 0;
  modal::dropEarlierInput();
  for (bool open = true; open;) {
    modal::beginFrame();
    queueScene(miejsce);
    if (mouse) mouse->fetchState();
    update();
    const int id = butt->State();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id != 0) modal::clickSound();
    if (id == 1) {
      if (moznaZatrudnic == 1) {
        zgoda(k);
        result = 1;
      }
      open = false;
    }
    if (id == 2 || plat::keyHit(kEscape)) open = false;
  }
  modal::releaseMouse();
  return result;
}

int TZatrudnij::update() { return 0; }

// Draws from back to front: scene, newspaper, frame, texts, buttons. Use2D has to follow the
// scene, as what comes after is laid out in screen coordinates.
int TZatrudnij::draw() {
  drawScene(miejsce);
  Use2D();
  if (gazeta) gazeta->draw(1);
  plat::setBlend(plat::kBlendAlpha);
  plat::setScale(1, 1);
  plat::setAlpha(1);
  plat::setColor(255, 255, 255);
  if (panelix) panelix->draw();
  plat::setColor(255, 255, 255);
  plat::setImageFont(font);
  wyswietlTekst(tekst, 220, 300, 340, 0);
  plat::drawText(tekst2, 260, 370);
  plat::drawText(tekst3, 260, 385);
  butt->Draw(1);
  return 0;
}

TInfoZatrudnienia::TInfoZatrudnienia()
    : panelix(stworzPanel(0, 0, 300, 120, 1, 1, 1, 0)), butt(std::make_shared<TMenu>()) {
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 250, 310));
}

// Picks the job title by the pony's sex, "K" or "M"; for another value, or without a job, the
// sentence ends without a title.
int TInfoZatrudnienia::stworzTekst(int tree, int level) {
  const auto job = TZawod::getByStopien(tree, level);
  const auto pony = kucykOkna(miejsce);
  const std::string sex = pony ? pony->plec : std::string();
  std::string title;
  if (job) title = sex == "K" ? job->tytulK : sex == "M" ? job->tytulM : std::string();
  tekst = GetTSCStringKey(Teksty, "Teksty::kucyk", "gratulacje", 0) + (pony ? pony->imie : "") +
          GetTSCStringKey(Teksty, "Teksty::kucyk", "zmianaPracy", 0) + title;
  return 0;
}

// Sends the paper away at the start and keeps updating and drawing it inside this loop until its
// fade is used up.
int TInfoZatrudnienia::start(int tree, int level, const std::string& place) {
  miejsce = place.empty() ? "FARMA" : place;
  stworzTekst(tree, level);
  if (gazeta) gazeta->koniec();
  fade = 0;
  dFade = 1;
  modal::dropEarlierInput();
  for (bool open = true; open;) {
    modal::beginFrame();
    queueScene(miejsce);
    if (mouse) mouse->fetchState();
    update();
    // Taken once, before the paper's update, so the frame in which its fade reaches 0 still draws
    // it.
    const bool paper = gazeta && gazeta->fade > 0;
    if (paper) gazeta->update();
    const int id = butt->State();
    if (id != 0) modal::clickSound();
    drawScene(miejsce);
    Use2D();
    if (paper) gazeta->draw(0);
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id == 1 || plat::keyHit(kEscape)) open = false;
  }
  modal::releaseMouse();
  return 0;
}

// At 0.04 per unit of delta the notice takes 25 units to appear in full. The button gets the same
// alpha so that it appears together with the frame.
int TInfoZatrudnienia::update() {
  // Fades in only once the paper's veil has cleared.
  if (!gazeta || gazeta->fade == 0) moveToward(fade, dFade, 0.04f * delta);
  if (auto ok = butt->GetItem(1)) ok->alpha = fade;
  return 0;
}

int TInfoZatrudnienia::draw() {
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(fade);
  plat::setScale(1, 1);
  plat::setColor(255, 255, 255);
  if (panelix) panelix->draw();
  plat::setColor(255, 255, 255);
  plat::setImageFont(font);
  wyswietlTekst(tekst, 250, 235, 300, 0);
  butt->Draw(1);
  return 0;
}
