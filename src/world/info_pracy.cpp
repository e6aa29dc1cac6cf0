/*
 * Shows a notice about a pony's work over a drawn background and carries out the consequence of a
 * dismissal. start() stores the pony, has ustawTeksty() fill in the lines and hands a per-frame
 * function to notice::answerLoop(), whose answer it returns. The background depends on miejsce:
 * when empty it is the park or farm scene, queued before it is drawn, otherwise the sleep picture.
 * A dismissal changes the pony only after the window has closed.
 */
#include "world/info_pracy.h"

#include "economy/budowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
#include "foundation/places/places.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/fonts.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "ponies/kucyk.h"
#include "shell/ekran_snu.h"
#include "world/kariera.h"
#include "world/notice.h"
#include "world/world_time.h"

namespace {

constexpr int kInfoPracyOpenSound = 5;
constexpr int kJobLostSound = 27;

std::string infoPracyText(const std::string& group, const std::string& key) {
  return GetTSCStringKey(Teksty, group, key, 0);
}

}  // namespace

TInfoPracy::TInfoPracy()
    : panelix(stworzPanel(0, 200, 350, 200, 1, 0, 1, 0)),
      listwa(budowanie ? budowanie->listwa : nullptr),
      but(std::make_shared<TMenu>()) {
  but->AddItem(modal::twoFrameButton(1, "gfx/budowanie/but-ok-s.png", 530, 360));
  but->AddItem(modal::twoFrameButton(2, "gfx/budowanie/cancel-s.png", 470, 360));
}

int TInfoPracy::ustawTeksty(int kind, const std::shared_ptr<TZawod>& job) {
  const std::string group = "teksty::kucyk";
  const std::string name = kucyk ? kucyk->imie : std::string();
  switch (kind) {
    case kOstrzezenie:
      tytul = infoPracyText(group, "ostrzezenieTytul");
      tekst = infoPracyText(group, "ostrzezenie");
      break;
    case kWylany:
      tytul = infoPracyText(group, "wylanyTytul");
      tekst = name + infoPracyText(group, "wylany");
      if (globalSnd) {
        globalSnd->play(kJobLostSound);
        globalSnd->playBad();
      }
      break;
    case kPowrot:
      tytul = infoPracyText(group, "powrotZPracyTytul");
      tekst = name + infoPracyText(group, "powrotZPracy");
      break;
    case kAwans: {
      tytul = infoPracyText(group, "awansTytul");
      tekst = name + infoPracyText(group, "awans");
      const std::string sex = kucyk ? kucyk->plec : std::string();
      std::string title;
      // Only M and K have a title; another value, or a missing pony, leaves it blank.
      if (job) title = sex == "M" ? job->tytulM : sex == "K" ? job->tytulK : std::string();
      tek1 = infoPracyText("Teksty::oferty", "posada") + title;
      // Appended, not assigned, so start() has to clear these lines first.
      tek2 += infoPracyText("Teksty::oferty", "pensja") + std::to_string(job ? job->pensja : 0);
      // Whole hours, with the remainder cut off: 450 minutes show as 7.
      tek3 += infoPracyText("Teksty::oferty", "czasPracy") +
              std::to_string(job ? job->czasPracy / 60 : 0);
      if (globalSnd) globalSnd->playGood();
      break;
    }
    default:
      break;
  }
  // Only a promotion can be declined; on the other kinds the button is switched off.
  if (auto cancel = but->GetItem(2)) {
    const int on = kind == kAwans ? 1 : 0;
    cancel->SetState(on, on);
  }
  return 0;
}

int TInfoPracy::update() {
  moveToward(fade, dFade, 0.05f * delta);
  return 0;
}

int TInfoPracy::draw() {
  // The farm also serves when there is no pony or it is somewhere other than the park. The
  // per-frame function in start() must queue by the same rule.
  if (miejsce.empty()) {
    places::draw(kucyk && kucyk->lokalizacja == "PARK" ? "PARK" : "FARMA",
                 places::Window::Notice);
    Use2D();
  } else {
    Use2D();
    plat::setBlend(plat::kBlendAlpha);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    if (ekranSnu) plat::drawImage(ekranSnu->img, 0, 0, 0);
  }
  notice::drawWindow(panelix.get(), listwa.get(), tytul, tekst, fade);
  // Filled for a promotion alone, since start() empties it for the other kinds.
  if (!tek1.empty()) {
    plat::drawText(tek1, 240, 300);
    plat::drawText(tek2, 240, 315);
    plat::drawText(tek3, 240, 330);
  }
  for (int id : {1, 2})
    if (auto b = but->GetItem(id)) b->alpha = fade;
  but->Draw(1);
  return 0;
}

int TInfoPracy::start(const std::shared_ptr<TKucyk>& pony, int kind,
                      const std::shared_ptr<TZawod>& job, const std::string& place) {
  miejsce = place;
  if (globalSnd) globalSnd->play(kInfoPracyOpenSound);
  tek1.clear();
  tek2.clear();
  tek3.clear();
  // Set before ustawTeksty(), which takes the name and the sex from it.
  kucyk = pony;
  // Only the target is set; the window fades in from the 0 a new object holds.
  dFade = 1;
  if (mouse) mouse->normalMouse();
  ustawTeksty(kind, job);
  const int result = notice::answerLoop(*but, fade, dFade, [this] {
    // Behind the sleep picture no scene is drawn, so nothing would empty the pony layer.
    if (miejsce.empty())
      places::queue(kucyk && kucyk->lokalizacja == "PARK" ? "PARK" : "FARMA",
                    places::Window::Notice);
    update();
    if (mouse) mouse->fetchState();
    draw();
  });
  // Runs whichever button closed the notice. Without a clock pracuje is still cleared, but the
  // dismissal date stays as it was.
  if (kind == kWylany && kucyk) {
    kucyk->pracuje = 0;
    if (WorldTime) {
      kucyk->dataZwolnienia.day = WorldTime->day;
      kucyk->dataZwolnienia.month = WorldTime->month;
      kucyk->dataZwolnienia.year = WorldTime->year;
    }
  }
  return result;
}
