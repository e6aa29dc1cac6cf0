#include "foundation/windows/info.h"

#include "contests/beauty_contest.h"
#include "contests/memory_game.h"
#include "contests/rzucanie.h"
#include "contests/wyscigi.h"
#include "farm/farma.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/text_draw.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/kucyki_mouse.h"
#include "profiles/profile_manager.h"
#include "shell/ekran_snu.h"
#include "shell/fonts.h"
#include "shell/gorne_gui.h"
#include "town/lista_wyjsc.h"

namespace {

constexpr const char* kOkImage = "gfx/budowanie/but-ok-s.png";
constexpr const char* kCancelImage = "gfx/budowanie/cancel-s.png";

std::shared_ptr<TButton> twoFrameButton(int id, const char* image, int x, int y) {
  return CreateAnimButton(id, image, std::vector<int>{0, 1},
                          CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0),
                          1);
}

void showButton(TMenu& menu, int id, int shown) {
  if (auto b = menu.GetItem(id)) b->SetState(shown, shown);
}

void drawFarm() {
  if (!farma) return;
  farma->fade = 0;
  farma->rysuj(1);
}

void drawPark() {
  if (!park) return;
  park->fade = 0;
  park->rysuj(1);
}

void drawSleep() {
  if (ekranSnu && ekranSnu->img) plat::drawImage(ekranSnu->img, 0, 0, 0);
}

// The frame, the text in the title font and the buttons.
void drawWindow(TPanel* panel, const std::string& text, TMenu* menu) {
  if (panel) panel->draw();
  plat::setImageFont(fontTytul);
  wyswietlTekst(text, 205, 240, 400, 0);
  if (menu) menu->Draw(1);
}

void beginFrame() {
  modal::frameStart();
  plat::cls();
  if (deltatime) {
    deltatime->Update();
    delta = deltatime->CurrDelta();
  }
}

void showFrame() {
  if (mouse) mouse->Draw();
  plat::flip(-1);
  globalMusicUpdate();
}

}  // namespace

TInfo::TInfo() : but(std::make_shared<TMenu>()) {}

int TInfo::setup() {
  panelix = stworzPanel(0, 0, 400, 200, 1, 1, 1, 0);
  but = std::make_shared<TMenu>();
  but->AddItem(twoFrameButton(1, kOkImage, 190, 355));
  showButton(*but, 1, 1);
  return 0;
}

int TInfo::start(const std::shared_ptr<TKucyk>& pony, const std::string& text,
                 const std::string& place) {
  miejsce = place;
  TSwiatelko::destroyAll();
  if (miejsce.empty()) miejsce = "FARMA";
  tresc = text;
  kucyk = pony;
  setup();
  if (globalSnd) globalSnd->stopShower();
  for (;;) {
    beginFrame();
    if (miejsce != "MAPA") modal::queuePonies(miejsce);
    if (mouse) mouse->fetchState();
    update();
    draw();
    showFrame();
    if (but->State() == 1) {
      modal::clickSound();
      break;
    }
  }
  modal::releaseMouse();
  return 0;
}

int TInfo::update() { return 0; }

int TInfo::draw() {
  if (miejsce == "SEN") {
    drawSleep();
  } else if (miejsce == "FARMA") {
    drawFarm();
  } else if (miejsce == "PARK") {
    drawPark();
    Use2D();
    plat::setBlend(plat::kBlendAlpha);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    plat::setScale(1, 1);
    if (gornegui) gornegui->rysuj("");
  } else if (miejsce == "GARDEROBA") {
    if (garderoba) {
      garderoba->updateWorld();
      garderoba->rysuj();
    }
  } else if (miejsce == "MAPA") {
    if (Wyjscie) Wyjscie->draw(0);
  }
  Use2D();
  // The frame takes the colour and alpha the scene left.
  drawWindow(panelix.get(), tresc, but.get());
  return 0;
}

TInfoYesOrNo::TInfoYesOrNo() : but(std::make_shared<TMenu>()) {}

int TInfoYesOrNo::setup() {
  panelix = stworzPanel(0, 0, 400, 200, 1, 1, 1, 0);
  but = std::make_shared<TMenu>();
  but->AddItem(twoFrameButton(1, kOkImage, 555, 355));
  but->AddItem(twoFrameButton(2, kCancelImage, 495, 355));
  showButton(*but, 1, 1);
  return 0;
}

int TInfoYesOrNo::start(const std::string& text, const std::string& place, int showOk,
                        int showCancel) {
  miejsce = place;
  TSwiatelko::destroyAll();
  if (miejsce.empty()) miejsce = "FARMA";
  tresc = text;
  setup();
  showButton(*but, 1, showOk);
  showButton(*but, 2, showCancel);
  if (globalSnd) globalSnd->stopShower();
  int result = 0;
  for (;;) {
    beginFrame();
    if (miejsce == "WYSCIG") {
      // The runners are queued where they stand: the race waits behind the question.
      if (wyscigi) wyscigi->UpdateWorld(0);
    } else if (miejsce != "QUIZ" && miejsce != "PIEKNOSCI" && miejsce != "RZUCANIE") {
      modal::queuePonies(miejsce);
    }
    if (mouse) mouse->fetchState();
    update();
    draw();
    if (mouse) mouse->normalMouse();
    showFrame();
    const int clicked = but->State();
    if (clicked == 1 || clicked == 2) {
      result = clicked == 1 ? 1 : 0;
      modal::clickSound();
      break;
    }
  }
  modal::releaseMouse();
  return result;
}

int TInfoYesOrNo::update() { return 0; }

int TInfoYesOrNo::draw() {
  if (miejsce == "SEN") {
    drawSleep();
  } else if (miejsce == "FARMA") {
    drawFarm();
  } else if (miejsce == "PARK") {
    drawPark();
  } else if (miejsce == "QUIZ") {
    if (memoryGame) memoryGame->draw();
  } else if (miejsce == "WYSCIG") {
    if (wyscigi) wyscigi->draw();
  } else if (miejsce == "PIEKNOSCI") {
    if (konkursPieknosci) konkursPieknosci->draw();
  } else if (miejsce == "RZUCANIE") {
    if (rzucanie) rzucanie->draw();
  } else if (miejsce == "PROFILE") {
    if (profileManager) profileManager->draw();
  }
  Use2D();
  plat::setColor(255, 255, 255);
  drawWindow(panelix.get(), tresc, but.get());
  return 0;
}
