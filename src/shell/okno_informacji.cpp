/*
 * Shows one announcement in a modal loop until the player closes it. start() stores the number and
 * category, and draw() uses this pair twice in each frame: as a key into the tutorial texts and as
 * a position in the stable or decoration list. The order of those lists must therefore match the
 * numbering in the text file. setup() has to run before start(), as it makes the panel and the OK
 * button and loads the texts.
 */
#include "shell/okno_informacji.h"

#include <iterator>

#include "economy/budowanie.h"
#include "economy/katalog.h"
#include "economy/stajnia.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "shell/user_folders.h"

std::shared_ptr<TOknoInformacji> nowyItem;

namespace {

using plat::keys::kEnter;
using plat::keys::kEscape;

// The record at a position of its list, counted from 1; null past either end.
template <class List>
typename List::value_type atPosition(const List& list, int n) {
  // Position 1 is the first record, so 3 means two steps from begin(). For null the caller draws
  // the texts without a picture.
  if (n < 1 || n > static_cast<int>(list.size())) return nullptr;
  return *std::next(list.begin(), n - 1);
}

}  // namespace

TOknoInformacji::TOknoInformacji() : butt(std::make_shared<TMenu>()) {}

int TOknoInformacji::setup() {
  panelix = stworzPanel(0, 0, 440, 240, 1, 1, 1, 0);
  butt->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 187, 374));
  if (auto ok = butt->GetItem(1)) ok->SetState(1, 1);
  // Shared with budowanie; when that is missing, draw() leaves the strip out.
  listwa = budowanie ? budowanie->listwa : nullptr;
  wczytajTeksty();
  return 0;
}

int TOknoInformacji::wczytajTeksty() {
  tutTxt = CreateTSCFile();
  // Reads lang at this moment, so a later change of language needs another call.
  LoadTSCFile(tutTxt, "dane/lang/" + lang + "/tutorial.tsc");
  return 0;
}

int TOknoInformacji::update() { return 0; }

int TOknoInformacji::draw() {
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 163, 0);
  plat::setImageFont(fontTytul);
  // Kind 4 with number 2 gives "tutorial::tut4::t2".
  const std::string group = "tutorial::tut" + std::to_string(typ) + "::t" + std::to_string(numer);
  const std::string title = tutTxt ? GetTSCStringKey(tutTxt, group, "tytul", 0) : "";
  const std::string text = tutTxt ? GetTSCStringKey(tutTxt, group, "tekst", 0) : "";
  plat::drawText(title, static_cast<float>(400 - plat::textWidth(title) / 2), 153);
  plat::setImageFont(font);
  wyswietlTekst(text, 410, 200, 230, 0);
  // The item is the one the texts name: the record at that position of its list.
  if (typ == 4) {
    if (auto st = atPosition(listaStajni, numer)) {
      // The record belongs to the list, not to this window, so its scale is put back after the
      // small picture is drawn.
      const float scale = st->skala;
      st->skala = 0.45f;
      st->draw(300, 275);
      st->skala = scale;
    }
  } else if (typ == 1) {
    const auto d = atPosition(listaDekorow, numer);
    if (d && d->img) {
      // Centres the picture on (300, 275): one 90 pixels wide gets a handle of 45. The record's
      // own hx and hy are restored afterwards because the image is shared.
      d->img->setHandle(static_cast<float>(d->img->width() / 2),
                        static_cast<float>(d->img->height() / 2));
      plat::drawImage(d->img, 300, 275, 0);
      d->img->setHandle(static_cast<float>(d->hx), static_cast<float>(d->hy));
    }
  }
  butt->Draw(1);
  return 0;
}

int TOknoInformacji::start(int number, int category, const std::string& place) {
  numer = number;
  typ = category;
  if (mouse) {
    mouse->Clear();
    mouse->normalMouse();
  }
  if (globalSnd) globalSnd->play(5);
  // Keeps the key or click that led here from closing the window at once.
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    if (place != "SEN") places::queue(place, places::Window::Notice);
    // Other places are queued above but get no scene drawn here, while "SEN" is drawn without
    // being queued.
    if (place == "FARMA" || place == "PARK" || place == "WESELE" || place == "SEN")
      places::draw(place, places::Window::Notice);
    Use2D();
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (plat::keyHit(kEscape) > 0) break;
    if (plat::keyHit(kEnter) > 0) break;
    if (butt->State() == 1) break;
  }
  return 0;
}
