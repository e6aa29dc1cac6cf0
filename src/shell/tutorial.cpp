/*
 * Reads tips and hints from the language's tutorial file and shows one tip at a time in a loop of
 * its own, drawn over the place it was opened from. setup has to come first, since it fills the
 * lists and builds the panel and button. start then picks the tip through przygotuj, which marks
 * it as shown and leaves it in gornegui for showing again. Closing only sets the target dFade to
 * 0; the loop goes on until fade has followed it down.
 */
#include "shell/tutorial.h"

#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/list_length.h"
#include "farm/efekty.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_missing.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "shell/gorne_gui.h"
#include "shell/pause.h"
#include "shell/user_folders.h"

std::list<std::shared_ptr<TTutorialTip>> listaPorad;
std::list<std::string> listaHintow;
std::shared_ptr<TTSCFile> plikTekstow;
std::shared_ptr<TTutorial> tutorial;
std::shared_ptr<plat::Image> TTutorialTip::img;

namespace {

using plat::keys::kEnter;
using plat::keys::kEscape;
constexpr int kTutorialKeyF1 = 112;
constexpr int kSoundOpen = 5;
constexpr int kSoundFirework = 23;

int tutorialNumber(const TSCFilePtr& f, const std::string& group, const std::string& key) {
  return plat::trunc32(GetTSCNumberKey(f, group, key, 0));
}

// Ponies of the farm stand behind the windows that open over it.
std::string ponyPlace(const std::string& place) {
  for (const char* p : {"SKLEP", "JEDZENIE", "STATYSTYKI", "BUDOWANIE", "MAGAZYN"})
    if (place == p) return "FARMA";
  return place;
}

// The pony creator opens its tips under the wardrobe's place name; they stand over the
// creator, not over a wardrobe that is not open.
std::string tipScene(const std::string& place) {
  return place == "GARDEROBA" ? "TWORZENIE" : place;
}

}  // namespace

// All tips share one picture, so it is loaded afresh for the tip about to be shown. An empty file
// name clears it, which keeps the previous tip's picture from appearing. The handle is the centre
// in whole pixels: a width of 101 gives 50.
int TTutorialTip::loadgfx() {
  img = fileName.empty() ? nullptr : plat::loadImage(fileName);
  if (img) img->setHandle(static_cast<float>(img->width() / 2), static_cast<float>(img->height() / 2));
  return 0;
}

// With duplicate ids the first in file order wins.
std::shared_ptr<TTutorialTip> TTutorialTip::getByID(int id) {
  for (const auto& t : listaPorad)
    if (t && t->id == id) return t;
  return nullptr;
}

int TTutorialTip::setAll() {
  for (const auto& t : listaPorad)
    if (t) t->byla = t->byloPotwierdzenie = 0;
  return 0;
}

int TTutorialTip::moznaWyswietlic(int id) {
  const auto t = getByID(id);
  if (!t) return 0;
  if (id == 1) plat::print("1 - byla:" + std::to_string(t->byla));
  return t->byla == 0 ? 1 : 0;
}

// An unknown id counts as shown, the exact opposite of moznaWyswietlic, which answers 0 for it.
int TTutorialTip::pokazana(int id) {
  const auto t = getByID(id);
  return !t || t->byla != 0 ? 1 : 0;
}

int TTutorial::setup() {
  butt = std::make_shared<TMenu>();
  auto file = CreateTSCFile();
  const std::string path = "dane/lang/" + lang + "/tutorial.tsc";
  LoadTSCFile(file, path);
  const MissingKeyLines capped(file, path);
  // A tip missing from the file is one of defaults; the tips after it are kept.
  const int n = listCount(file, path, "tutorial::tips", "ilosc");
  // Emptied first, so a repeated setup does not double the entries.
  listaPorad = {};
  listaHintow = {};
  for (int i = 1; i <= n; ++i) {
    const std::string g = "tutorial::tips::tip" + std::to_string(i);
    auto t = std::make_shared<TTutorialTip>();
    t->tytul = GetTSCStringKey(file, g, "tytul", 0);
    t->tekst = GetTSCStringKey(file, g, "tekst", 0);
    t->id = tutorialNumber(file, g, "id");
    t->fileName = GetTSCStringKey(file, g, "fileName", 0);
    t->potwierdzenie = GetTSCStringKey(file, g, "potwierdzenie", 0);
    t->rozciagnij = tutorialNumber(file, g, "rozciagnij");
    t->size = tutorialNumber(file, g, "size");
    t->loadgfx();
    listaPorad.push_back(t);
  }
  // The count comes from the file, so it is limited before it drives the loop. Keys are numbered
  // from 1: h1, h2 and so on.
  const int m = clipToLimit(tutorialNumber(file, "tutorial::hinty", "ilosc"), kMaxListEntries, path,
                            "tutorial::hinty", "ilosc");
  for (int i = 1; i <= m; ++i)
    listaHintow.push_back(GetTSCStringKey(file, "tutorial::hinty", "h" + std::to_string(i), 0));
  plat::print("HINTY : " + std::to_string(listaHintow.size()));
  panelix = stworzPanel(0, 0, 440, 240, 1, 1, 1, 0);
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 187, 374));
  if (auto ok = butt->GetItem(1)) ok->SetState(1, 1);
  // Taken once, so budowanie must already have its strip by now; with none, draw leaves the strip
  // out.
  listwa = budowanie ? budowanie->listwa : nullptr;
  TTutorialTip::setAll();
  plikTekstow = file;
  return 0;
}

// An unknown id leaves porada null, which makes start return without opening the window. byla is
// set before the tip is on screen, not when the player closes it.
int TTutorial::przygotuj(int id) {
  porada = TTutorialTip::getByID(id);
  if (!porada) {
    plat::print("No tutorial tip " + std::to_string(id));
    return 0;
  }
  porada->loadgfx();
  porada->byla = 1;
  if (gornegui) gornegui->tutorialTip = porada;
  return 0;
}

// Blocks until the window has faded out and returns the tip shown, or null if there was none. An
// id of -1 shows the tip last left in gornegui again.
std::shared_ptr<TTutorialTip> TTutorial::start(int id, const std::string& place,
                                               const std::shared_ptr<TKucyk>&, int fireworks) {
  // Gone also when there is no tip to show.
  plat::flushMouse();
  plat::flushKeys();
  if (id == -1) {
    porada = gornegui ? gornegui->tutorialTip : nullptr;
    if (!porada) plat::print("No tutorial tip to show again");
  } else {
    przygotuj(id);
  }
  if (!porada) return nullptr;
  if (globalSnd) {
    globalSnd->stopShower();
    globalSnd->play(kSoundOpen);
  }
  dFade = 1;
  czasik = plat::millis();
  bylaPorada = 1;
  skad = place;
  const bool scene = skad != "SEN" && skad != "GARDEROBA";
  modal::dropEarlierInput(modal::HeldKeys::kGoUp);
  do {
    modal::beginFrame();
    if (scene) places::queue(ponyPlace(skad), places::Window::Tip);
    places::draw(tipScene(skad), places::Window::Tip);
    if (mouse) mouse->normalMouse();
    Use2D();
    if (mouse) mouse->update();
    update();
    if (fireworks) odpalaj();
    // Read before drawing and kept, because the same value decides both the click sound and the
    // closing below.
    const int choice = butt ? butt->State() : 0;
    draw();
    if (mouse) mouse->Draw();
    if (choice) modal::clickSound();
    if (plat::keyHit(kTutorialKeyF1) > 0) makescreenshot();
    plat::flip(-1);
    // Escape, Enter and the button only turn the fade round, so the window keeps being drawn while
    // it disappears.
    if (plat::keyHit(kEscape) > 0 || plat::keyHit(kEnter) > 0 || choice == 1) dFade = 0;
  } while (dFade != 0 || fade != 0);
  // Clears the click that closed the window, so the screen underneath does not take it as its own.
  if (mouse) {
    mouse->leftPressed = 0;
    mouse->leftHolded = 0;
  }
  return porada;
}

int TTutorial::update() {
  // At 0.05 per unit of delta a full fade takes 20 units. The loop in start waits for exactly 0,
  // so the step has to land on its target.
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

int TTutorial::draw() {
  plat::setBlend(plat::kBlendAlpha);
  plat::setScale(1, 1);
  plat::setAlpha(fade);
  plat::setRotation(0);
  plat::setColor(255, 255, 255);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 163, 0);
  plat::setImageFont(fontTytul);
  const std::string title = porada ? porada->tytul : std::string();
  // Centred on x 400: a title 100 pixels wide starts at 350.
  plat::drawText(title, static_cast<float>(400 - plat::textWidth(title) / 2), 153);
  if (porada && porada->size == 1) plat::setImageFont(smallFont);
  if (porada && porada->size == 2) plat::setImageFont(font);
  if (TTutorialTip::img) plat::drawImage(TTutorialTip::img, 290, 280, 0);
  if (porada) {
    // A stretched tip uses the width 440 from x 200; otherwise the text gets 230 from x 410,
    // leaving the left side to the picture at x 290.
    if (porada->rozciagnij)
      wyswietlTekst(porada->tekst, 200, 200, 440, 0);
    else
      wyswietlTekst(porada->tekst, 410, 200, 230, 0);
  }
  if (butt) {
    if (auto ok = butt->GetItem(1)) ok->alpha = fade;
    butt->Draw(1);
  }
  // The wedding's rockets and the bursts fly on while the scene behind stands still, and
  // show over the window.
  TRakieta::updateAll("WESELE");
  TFireWork::updateAll();
  TRakieta::drawAll("WESELE");
  TFireWork::drawAll();
  return 0;
}

// At most one burst per half second. An odd k fires on the left, x 50 to 200; an even one is
// mirrored through the screen centre, so (50, 30) becomes (750, 570).
int TTutorial::odpalaj() {
  if (plat::millis() <= czasik) return 0;
  const int k = plat::randInt(1, 4);
  const int y = plat::randInt(30, 400);
  const int x = plat::randInt(50, 200);
  if (k == 1 || k == 3)
    wystrzel(x, y);
  else
    wystrzel(800 - x, 600 - y);
  if (globalSnd) globalSnd->play(kSoundFirework);
  czasik = plat::millis() + 500;
  return 0;
}

void TTutorial::wystrzel(int x, int y) { TFireWork::wygeneruj(x, y, 1, "NIGDZIE"); }
