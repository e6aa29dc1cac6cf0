/*
 * Keeps the player's settings in memory, carries them between the settings file and the running
 * game, and runs the screen that edits them. wczytaj fills the fields from the file or from
 * defaults and passes the volumes to options, so options has to exist before it. setup builds the
 * buttons, whose ids tie update and start together. start then loops: a pressed id changes a
 * field, update copies the fields into the buttons and options, draw paints them, and zapisz
 * writes the file after the fade-out.
 */
#include "shell/ustawienia.h"

#include <algorithm>
#include <cmath>

#include "economy/budowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/music.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/xml/options.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/errors.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/textfile.h"
#include "shell/credits.h"
#include "shell/fonts.h"
#include "shell/game_menu.h"
#include "shell/graphics_mode.h"
#include "shell/main_menu.h"
#include "shell/user_folders.h"

std::shared_ptr<TUstawienia> ustawienia;
std::function<int(int, int)> switchGraphicsMode = grafika;

// With an empty myDocsFolder this would name a path at the file-system root, so wczytaj and zapisz
// test haveUserFolder before they touch it.
std::string settingsPath() { return myDocsFolder + "/data/opcje.tsc"; }

namespace {

constexpr const char* kUstawieniaGroup = "opcje";

// A number key cut toward zero; huge or broken values cannot overflow the int.
int wholeKey(const TSCFilePtr& f, const char* key) {
  const float v = GetTSCNumberKey(f, kUstawieniaGroup, key, 0);
  // A NaN passes through clamp unchanged, and casting it to int is undefined, so it becomes 0
  // first.
  if (std::isnan(v)) return 0;
  // Both limits fit in an int and are exact as floats, whereas INT_MAX as a float rounds up to
  // 2147483648, one too many.
  return static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f));
}

int volumeKey(const TSCFilePtr& f, const char* key) { return std::clamp(wholeKey(f, key), 0, 10); }

// Whether the key stands in the file with a value: missing from a damaged file, or left
// empty where the reader rejected its value, it cannot be read.
bool hasValue(const TSCFilePtr& f, const char* key) {
  const TSCKeyPtr k = f->ResolveKey(kUstawieniaGroup, key);
  return k && !k->value(0).empty();
}

// Hints off, both volumes 5, full screen.
void setDefaults(TUstawienia& s) {
  s.hints = 0;
  s.glosnoscDzwieku = 5;
  s.glosnoscMuzyki = 5;
  s.okno = 1;
}

std::string menuImage(const std::string& name) {
  // lang is read at the call, so setup has to run after start-up has set it, or the pictures come
  // from the "pl" folder.
  return "gfx/gui/mainmenu/lang/" + lang + "/ustawienia/" + name;
}

std::shared_ptr<TDim> ustawieniaAt(int x, int y) {
  return CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0);
}

void ustawieniaShow(TMenu& menu, int id, bool on, float alpha) {
  if (auto b = menu.GetItem(id)) {
    b->SetState(on ? 1 : 0, on ? 1 : 0);
    b->alpha = alpha;
  }
}

void setAlphaOf(TMenu& menu, int id, float alpha) {
  if (auto b = menu.GetItem(id)) b->alpha = alpha;
}

// Moves `value` toward `target` by `step`, without passing it.
void ustawieniaFadeToward(float& value, float target, float step) {
  // The clamp makes the value land on the target exactly: 0.98 toward 1 by 0.05 gives 1, not 1.03.
  // start relies on this when it compares fade with 0.
  if (value < target) value = std::min(value + step, target);
  if (value > target) value = std::max(value - step, target);
}

void ustawieniaDrawCentred(const std::shared_ptr<plat::Image>& img, int y) {
  if (img) plat::drawImage(img, static_cast<float>(400 - img->width() / 2), static_cast<float>(y));
}

}  // namespace

int TUstawienia::setup() {
  muzyka = plat::loadImage(menuImage("mainb_07.png"));
  efekty = plat::loadImage(menuImage("mainb_23.png"));
  tryb = plat::loadImage(menuImage("mainb_30.png"));
  if (budowanie) listwa = budowanie->listwa;
  panelix = stworzPanel(0, 0, 370, 370, 1, 1, 1, 0);
  butt = std::make_shared<TMenu>();
  butt->AddItem(CreateSimpleButton(1, menuImage("powrot.png"), ustawieniaAt(440, 440), 1, 1, 0));
  butt->AddItem(CreateSimpleButton(2, menuImage("autorzy.png"), ustawieniaAt(240, 440), 1, 1, 0));
  const char* minus = "gfx/gui/mainmenu/minus.png";
  const char* plus = "gfx/gui/mainmenu/plus.png";
  butt->AddItem(CreateAnimButton(3, minus, {0, 1}, ustawieniaAt(240, 160), 1));
  butt->AddItem(CreateAnimButton(4, plus, {0, 1}, ustawieniaAt(500, 160), 1));
  butt->AddItem(CreateAnimButton(5, minus, {0, 1}, ustawieniaAt(240, 240), 1));
  butt->AddItem(CreateAnimButton(6, plus, {0, 1}, ustawieniaAt(500, 240), 1));
  const char* on = "gfx/gui/mainmenu/on.png";
  const char* off = "gfx/gui/mainmenu/off.png";
  // Ten pips a row, from x 292 to x 481. An on and an off button share each spot, and update shows
  // one of the two. Music uses 101 to 110 for on and 111 to 120 for off; sound uses the same
  // numbers plus 100.
  for (int i = 1; i <= 10; ++i) {
    const int x = 271 + 21 * i;
    butt->AddItem(CreateSimpleButton(100 + i, on, ustawieniaAt(x, 178), 1, 1, 0));
    butt->AddItem(CreateSimpleButton(110 + i, off, ustawieniaAt(x, 178), 1, 1, 0));
    butt->AddItem(CreateSimpleButton(200 + i, on, ustawieniaAt(x, 258), 1, 1, 0));
    butt->AddItem(CreateSimpleButton(210 + i, off, ustawieniaAt(x, 258), 1, 1, 0));
  }
  // Both pictures sit at one spot: update shows 10 while okno is 0 and 11 otherwise, and start
  // takes a click on either as the same toggle.
  butt->AddItem(
      CreateSimpleButton(10, "gfx/gui/mainmenu/yes.png", ustawieniaAt(470, 325), 1, 1, 0));
  butt->AddItem(CreateSimpleButton(11, "gfx/gui/mainmenu/no.png", ustawieniaAt(470, 325), 1, 1, 0));
  return 0;
}

int TUstawienia::wczytaj() {
  const std::string path = settingsPath();
  if (!haveUserFolder()) {
    // Nowhere to keep them: the defaults for this run.
    setDefaults(*this);
  } else {
    // On a first start the defaults are written and then read back below like any other file. If
    // the write fails, nothing stands at the path and read stays false.
    if (plat::fileType(path) == plat::kNoFile) zapiszNowy();
    std::string text;
    bool read = false;
    if (plat::fileType(path) == plat::kFile) {
      try {
        text = plat::loadText(path);
        read = true;
      } catch (const plat::RuntimeError&) {
      }
    }
    if (read) {
      plat::print(path);
      auto f = CreateTSCFile();
      f->loadFromText(std::move(text), path);
      // A damaged file keeps what can be read of it; every other value takes its
      // first-start default, so that a broken file never mutes the game for good.
      setDefaults(*this);
      std::string missing;
      // Sets a field only where the key has a value, so the default set above survives otherwise.
      // The parameter read hides the outer flag of that name.
      auto take = [&](const char* key, int& field, int (*read)(const TSCFilePtr&, const char*)) {
        if (hasValue(f, key))
          field = read(f, key);
        else
          missing += std::string(missing.empty() ? "" : ", ") + key;
      };
      // The volumes are held to 0..10 (25 becomes 10, -3 becomes 0), while hints and windowed are
      // taken without that range.
      take("hints", hints, wholeKey);
      take("dzwiek", glosnoscDzwieku, volumeKey);
      take("muzyka", glosnoscMuzyki, volumeKey);
      take("windowed", okno, wholeKey);
      if (!missing.empty())
        plat::print("Settings: no value for " + missing + " in " + path + "; defaults used");
    } else {
      // Could not be written (already reported) or cannot be read: go on with the defaults.
      if (plat::fileType(path) != plat::kNoFile)
        plat::print(std::string(plat::kReadError) + ": " + path);
      setDefaults(*this);
    }
  }
  if (options) {
    options->soundVol = static_cast<float>(glosnoscDzwieku) / 10.0f;
    options->musicVol = static_cast<float>(glosnoscMuzyki) / 10.0f;
  }
  ustawDzwiek();
  return 0;
}

int TUstawienia::zapiszNowy() {
  setDefaults(*this);
  zapisz();
  return 0;
}

int TUstawienia::zapisz() {
  if (!haveUserFolder()) return 0;
  // The file is built anew from the fields, so a key not listed here does not survive a save.
  auto f = CreateTSCFile();
  CreateTSCGroup(f, "", kUstawieniaGroup);
  SetTSCNumberKey(f, kUstawieniaGroup, "hints", static_cast<float>(hints), 0, 0);
  SetTSCNumberKey(f, kUstawieniaGroup, "dzwiek", static_cast<float>(glosnoscDzwieku), 0, 0);
  SetTSCNumberKey(f, kUstawieniaGroup, "muzyka", static_cast<float>(glosnoscMuzyki), 0, 0);
  SetTSCNumberKey(f, kUstawieniaGroup, "windowed", static_cast<float>(okno), 0, 0);
  // wczytaj does not read this key back. Start-up writes a first file before it sets lang to
  // "eng", so that file holds "pl" until the next save.
  SetTSCStringKey(f, kUstawieniaGroup, "lang", lang, 0, 0);
  // Written whole beside the old file and renamed over it; a failure prints one line.
  SaveTSCFile(f, settingsPath());
  return 0;
}

int TUstawienia::ustawDzwiek() { return 0; }

int TUstawienia::muzykaGlosniej() {
  // The four step methods change just the field; options and the music follow in the next update.
  glosnoscMuzyki = std::min(glosnoscMuzyki + 1, 10);
  return 0;
}

int TUstawienia::muzykaCiszej() {
  glosnoscMuzyki = std::max(glosnoscMuzyki - 1, 0);
  return 0;
}

int TUstawienia::dzwiekGlosniej() {
  glosnoscDzwieku = std::min(glosnoscDzwieku + 1, 10);
  return 0;
}

int TUstawienia::dzwiekCiszej() {
  glosnoscDzwieku = std::max(glosnoscDzwieku - 1, 0);
  return 0;
}

int TUstawienia::update() {
  ustawieniaFadeToward(fade, dFade, 0.05f * delta);
  if (butt) {
    // At music volume 3, buttons 101 to 103 and 114 to 120 are on; at 0 the row shows off buttons
    // alone.
    for (int i = 1; i <= 10; ++i) {
      ustawieniaShow(*butt, 100 + i, i <= glosnoscMuzyki, fade);
      ustawieniaShow(*butt, 110 + i, i > glosnoscMuzyki, fade);
      ustawieniaShow(*butt, 200 + i, i <= glosnoscDzwieku, fade);
      ustawieniaShow(*butt, 210 + i, i > glosnoscDzwieku, fade);
    }
    for (int id : {1, 2, 3, 4, 5, 6, 10, 11}) setAlphaOf(*butt, id, fade);
    ustawieniaShow(*butt, 10, okno == 0, fade);
    ustawieniaShow(*butt, 11, okno != 0, fade);
  }
  if (options) {
    options->soundVol = static_cast<float>(glosnoscDzwieku) / 10.0f;
    const float music = static_cast<float>(glosnoscMuzyki) / 10.0f;
    // Both sides come from the same division by ten, so an exact comparison works and the playing
    // song is left alone while the volume stays the same.
    if (options->musicVol != music) {
      options->musicVol = music;
      // The song that plays now follows the new volume at once.
      globalMusicUpdate2();
    }
  }
  return 0;
}

int TUstawienia::draw() {
  if (miejsce.empty()) {
    if (mainMenu) mainMenu->draw();
  } else if (miejsce == "FARMA" || miejsce == "PARK" || miejsce == "WESELE") {
    if (gameMenu) gameMenu->draw();
  }
  plat::setAlpha(fade);
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 98);
  plat::setImageFont(fontTytulDuzy);
  const std::string title = Teksty ? GetTSCStringKey(Teksty, "teksty", "ustawienia", 0) : "";
  plat::drawText(title, static_cast<float>(400 - plat::textWidth(title) / 2), 81);
  ustawieniaDrawCentred(muzyka, 140);
  ustawieniaDrawCentred(efekty, 210);
  if (tryb) plat::drawImage(tryb, static_cast<float>(460 - tryb->width()), 340);
  if (butt) butt->Draw(1);
  return 0;
}

int TUstawienia::start(const std::string& place) {
  miejsce = place;
  dFade = 1;
  if (mouse) mouse->Clear();
  modal::dropEarlierInput(modal::HeldKeys::kGoUp);
  for (;;) {
    modal::frameStart();
    plat::cls();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    // The pressed button is read before the frame is drawn and acted on after flip, so a new
    // volume reaches the picture in the next frame. 0 means no button.
    const int id = butt ? butt->State() : 0;
    if (mouse) mouse->update();
    update();
    draw();
    if (mouse) mouse->Draw();
    plat::flip(-1);
    globalMusicUpdate();
    if (id == 1) {
      // Lowers just the target; the loop keeps running until update has brought fade to 0.
      dFade = 0;
    } else if (id == 2) {
      if (credits) credits->start();
    } else if (id == 3) {
      muzykaCiszej();
    } else if (id == 4) {
      muzykaGlosniej();
    } else if (id == 5) {
      dzwiekCiszej();
    } else if (id == 6) {
      dzwiekGlosniej();
    } else if (id >= 101 && id <= 120) {
      // An on pip and the off pip at its place give the same volume: 104 and 114 both give 4. The
      // lowest is 1, so silence takes the minus button.
      glosnoscMuzyki = id <= 110 ? id - 100 : id - 110;
      update();
    } else if (id >= 201 && id <= 220) {
      glosnoscDzwieku = id <= 210 ? id - 200 : id - 210;
      update();
    } else if (id == 10 || id == 11) {
      okno = okno == 1 ? 0 : 1;
      if (switchGraphicsMode) switchGraphicsMode(okno, 0);
    }
    // Closing the window leaves the way the back button does; its Escape then reaches
    // the screen below.
    if (plat::quitRequested()) {
      plat::clearQuitRequest();
      dFade = 0;
    }
    // Both are tested because fade is also 0 when the screen opens, and stays 0 if the first delta
    // is 0.
    if (dFade == 0 && fade == 0) break;
  }
  zapisz();
  return 0;
}
