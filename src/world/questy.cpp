/*
 * Loads the decision quests from the language file, picks one at intervals of world time and shows
 * it in a modal window where the player's answer decides the outcome. setup reads the records and
 * builds the buttons, and has to run before start. start asks przygotuj for a quest, then loops
 * over update, the button state and draw. A click leads through sprawdzWybor from the answer to a
 * result number, which selects both the text shown next and the command handed to wykonaj. The
 * field etap joins these steps: 0 while asking, 1 once the result is shown.
 */
#include "world/questy.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "economy/budowanie.h"
#include "economy/list_length.h"
#include "engine3d/procedural.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/panel/panel.h"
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
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "ponies/pony_places.h"
#include "shell/user_folders.h"
#include "world/world_now.h"
#include "world/world_time.h"
#include "world/zmienne.h"

std::list<std::shared_ptr<TQuestDecyzyjny>> listaQuestowD;
std::shared_ptr<TWyswietlaczQuestowD> questyD;
// One heading for every quest window, read once by loadAll; the title of a single quest is kept in
// its name.
std::string TQuestDecyzyjny::tytul;

namespace {

using plat::keys::kEscape;
// Answer i (from 0) stands at y 360 + 30 i; its caption 3 pixels lower.
constexpr int kAnswerY = 360;
constexpr int kAnswerStep = 30;
constexpr int kCaptionWidth = 350;

// A quest's own count of answers or results: 0 below 1, cut to the most a list holds.
int questyCount(const TSCFilePtr& f, const std::string& path, const std::string& group,
                const std::string& key) {
  return std::max(listCount(f, path, group, key), 0);
}

// A selector's result number: "RAND12", "RAND34", "RAND56" draw one of two; anything else
// is read as its leading decimal digits (none: 0).
int resultNumber(const std::string& s) {
  if (s == "RAND12") return plat::randInt(1, 2);
  if (s == "RAND34") return plat::randInt(3, 4);
  if (s == "RAND56") return plat::randInt(5, 6);
  int r = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    r = r * 10 + (c - '0');
    // Stopping past a million keeps r at 10000009 or less, so a long run of digits cannot overflow
    // the int. getTxt answers such a number with an empty string unless the list is that long.
    if (r > 1000000) break;
  }
  return r;
}

void questyCentred(const std::shared_ptr<plat::ImageFont>& f, const std::string& s, int y) {
  plat::setImageFont(f);
  plat::drawText(s, static_cast<float>(400 - plat::textWidth(s) / 2), static_cast<float>(y));
}

}  // namespace

// ---- records ----

int TQuestDecyzyjny::loadAll() {
  // Records are appended to listaQuestowD without emptying it first, so this is meant to run once.
  auto f = CreateTSCFile();
  const std::string path = "dane/lang/" + lang + "/questyd.tsc";
  LoadTSCFile(f, path);
  const MissingKeyLines capped(f, path);
  const ListReading reading(f);
  tytul = GetTSCStringKey(f, "questy", "tytul", 0);
  const int n = listCount(f, path, "questy", "ilosc");
  for (int i = 1; i <= n; ++i) {
    const std::string g = "questy::q" + std::to_string(i);
    auto q = std::make_shared<TQuestDecyzyjny>();
    q->name = GetTSCStringKey(f, g, "nazwa", 0);
    q->tekst = GetTSCStringKey(f, g, "tresc", 0);
    const int answers = questyCount(f, path, g, "odpowiedzi");
    for (int j = 1; j <= answers; ++j) {
      // odpowiedzi and opcje grow in step: answer 2 comes from keys o2 and wyb2, and both land at
      // index 1. The results and their commands below are paired the same way.
      q->odpowiedzi.push_back(GetTSCStringKey(f, g, "o" + std::to_string(j), 0));
      q->opcje.push_back(GetTSCStringKey(f, g, "wyb" + std::to_string(j), 0));
    }
    const int results = questyCount(f, path, g, "rezultaty");
    for (int j = 1; j <= results; ++j) {
      q->rezultaty.push_back(GetTSCStringKey(f, g, "r" + std::to_string(j), 0));
      q->polecenia.push_back(GetTSCStringKey(f, g, "p" + std::to_string(j), 0));
    }
    q->typ = plat::trunc32(GetTSCNumberKey(f, g, "t", 0));
    listaQuestowD.push_back(q);
  }
  return 0;
}

std::shared_ptr<TQuestDecyzyjny> TQuestDecyzyjny::getByTyp(int typ) {
  for (const auto& q : listaQuestowD)
    if (q && q->typ == typ) return q;
  return nullptr;
}

// Counts from 1 like the keys in the file. A number outside the list, such as the 0 from a
// selector without digits, gives an empty string.
std::string TQuestDecyzyjny::getTxt(const std::vector<std::string>& list, int n) const {
  if (n < 1 || static_cast<std::size_t>(n) > list.size()) return std::string();
  return list[static_cast<std::size_t>(n - 1)];
}

// Refuses a quest of the same type as the previous one, or one with a payment the player cannot
// cover. With cash 20, a KASA-25 line gives 20 - 25 = -5 and so 0, while KASA-5 leaves 15 and
// gives 1.
int TQuestDecyzyjny::mozna(const std::shared_ptr<TQuestDecyzyjny>& previous) const {
  if (previous && previous->typ == typ) return 0;
  static const std::pair<const char*, int> kPayments[] = {
      {"KASA-5", 5}, {"KASA-1", 1}, {"KASA-25", 25}, {"KASA-50", 50}, {"KASA-100", 100}};
  // Wide enough for a debt at the int's end less a payment.
  const long long cash = KasaGracza ? KasaGracza->cash : 0;
  // Only a payment alone on its line counts, and the last such line decides.
  long long rest = 0;
  for (const auto& line : polecenia)
    for (const auto& [word, amount] : kPayments)
      if (line == word) rest = cash - amount;
  // Without a payment line rest is still 0, so the quest is allowed even when the player is in
  // debt.
  return rest >= 0 ? 1 : 0;
}

// ---- scheduler and window ----

int TWyswietlaczQuestowD::setup() {
  TQuestDecyzyjny::loadAll();
  plat::print("LICZBA QD: " + std::to_string(listaQuestowD.size()));
  panelix = stworzPanel(200, 150, 400, 340, 0, 0, 1, 1);
  butt = std::make_shared<TMenu>();
  // Button ids equal the answer numbers, so start can pass a clicked id straight to sprawdzWybor.
  // Answer 2 stands at 360 + 30 = 390. kOk has to lie outside 1 to kAnswers.
  for (int i = 1; i <= kAnswers; ++i)
    butt->AddItem(
        modal::twoFrameButton(i, "gfx/gui/radio.png", 230, kAnswerY + kAnswerStep * (i - 1)));
  butt->AddItem(modal::twoFrameButton(kOk, "gfx/budowanie/but-ok-s.png", 550, 440));
  // The strip is borrowed from budowanie, so it appears only if that object already exists and has
  // its picture by now.
  listwa = budowanie ? budowanie->listwa : nullptr;
  return 0;
}

int TWyswietlaczQuestowD::setupEvents() {
  // Shuffles copies of the pointers, leaving listaQuestowD in file order. The 201 random swaps may
  // pick the same place twice, which changes nothing.
  std::vector<std::shared_ptr<TQuestDecyzyjny>> all(listaQuestowD.begin(), listaQuestowD.end());
  if (!all.empty()) {
    const int last = static_cast<int>(all.size()) - 1;
    for (int round = 0; round <= 200; ++round) {
      const int a = plat::randInt(0, last);
      const int b = plat::randInt(0, last);
      std::swap(all[static_cast<std::size_t>(a)], all[static_cast<std::size_t>(b)]);
    }
  }
  listaZdazen.assign(all.begin(), all.end());
  plat::print("SETUP EVENTS : " + std::to_string(listaZdazen.size()));
  const int r = plat::randInt(2500, 3000);
  const int t = worldMinutes();
  // The next quest falls 2500 to 3000 world minutes from now, roughly 42 to 50 hours. Each
  // reshuffle moves this time too, so callers that need the old value must save it first.
  nastepny = t + r;
  plat::print("Wylosowano = " + std::to_string(r) + " liczbaMinut() : " + std::to_string(t) +
              " w sumie : " + std::to_string(nastepny));
  return 0;
}

void TWyswietlaczQuestowD::zwolnijAvatar() {
  // The mane and the glasses hang from the body and go with it.
  if (mesh) {
    FreeEntity(mesh);
  } else {
    if (wlosy) FreeEntity(wlosy);
    if (okulary) FreeEntity(okulary);
  }
  // Clearing the handles keeps a second call from freeing the same entities again.
  mesh.reset();
  wlosy.reset();
  okulary.reset();
}

int TWyswietlaczQuestowD::przygotuj(const std::string& place) {
  auto pony = WorldTime ? WorldTime->wylosujKucyka() : nullptr;
  // Both are saved because the loop below overwrites quest and setupEvents overwrites nastepny.
  auto previous = quest;
  const int due = nastepny;
  zwolnijAvatar();
  miejsce = place;
  kucyk = pony;
  // A fresh shuffle until its first quest may follow the previous one; a file in which
  // none may (or with no quests at all) puts the quest off instead of looping for ever.
  bool found = false;
  // Each try deals a full new shuffle and tests its front quest only. Therefore just the type of
  // the previous quest is kept from coming back, not those of earlier ones.
  for (int i = 0; i < kShuffles && !found; ++i) {
    setupEvents();
    quest = listaZdazen.empty() ? nullptr : listaZdazen.front();
    found = quest && quest->mozna(previous);
    if (!quest) break;
  }
  if (!found) {
    quest = previous;
    // The old quest is restored so the next try is compared with it again. The delay counts from
    // the later of the due time and now: due 5000 and now 5010 give 5070 to 5130.
    nastepny = std::max(due, worldMinutes()) + plat::randInt(60, 120);
    return 0;
  }
  tytul = quest->name;
  // The names are filled in from kucyk, so the pony must be chosen before this point.
  tresc = przetworzZmienne(quest->tekst);
  etap = 0;
  listaZdazen.pop_front();
  if (kucyk) przygotujAvatar();
  nastepny = worldMinutes() + plat::randInt(2500, 3000);
  if (listaZdazen.size() <= 1) setupEvents();
  return 1;
}

std::string TWyswietlaczQuestowD::przetworzZmienne(const std::string& text) {
  // With no stranger in the game the text names someone all the same.
  const std::string nobody = Teksty ? GetTSCStringKey(Teksty, "teksty", "obcyKucyk", 0) : "";
  return podstawImiona(
      text, kucyk, [] { return WorldTime ? WorldTime->wylosujInnegoKucyka() : nullptr; }, nobody);
}

int TWyswietlaczQuestowD::przygotujAvatar() {
  auto p = kucyk;
  if (!p) return 0;
  // The glasses and mane below are copied from the pony itself, so one without a mesh is given its
  // 3D parts first.
  if (!p->mesh && kucykManager) kucykManager->init3d(p, 0.3f);
  if (!c3d || !c3d->kucyk) return 0;
  // The window poses its own copy, so the pony in the world keeps its place, size and turn.
  mesh = CopyEntity(c3d->kucyk, nullptr);
  // An index outside the texture list or an empty file name leaves the copy with the texture it
  // came with.
  const int body = p->aktywnaTexturaBody;
  if (body >= 0 && body < static_cast<int>(c3d->bodyTexFile.size()) &&
      !c3d->bodyTexFile[static_cast<std::size_t>(body)].empty())
    EntityTexture(mesh, LoadTexture(c3d->bodyTexFile[static_cast<std::size_t>(body)], 1), 0, 0);
  if (p->okulary) {
    okulary = CopyEntity(p->okulary, nullptr);
    okulary->AddParent(mesh);
  }
  if (p->grzywa) {
    wlosy = CopyEntity(p->grzywa, nullptr);
    wlosy->AddParent(mesh);
  }
  PositionEntity(mesh, 0, 400, 0, 0);
  ScaleEntity(mesh, 0.3f, 0.3f, 0.3f, 0);
  RotateEntity(mesh, 3, 60, -33, 0);
  for (const auto& part : {mesh, wlosy, okulary})
    if (part) SetAnimTime(part, 0, 0);
  return 0;
}

int TWyswietlaczQuestowD::update() {
  // Only rises, and stops at dFade: from 0 to 1 takes 20 units of delta. Closing has no fade, as
  // start sets both values to 0 at once.
  if (fade < dFade) fade = std::min(dFade, fade + 0.05f * delta);
  if (!butt) return 0;
  auto set = [this](int id, int on) {
    if (auto b = butt->GetItem(id)) b->SetState(on, on);
  };
  // All answers go off first, then those the quest has come on again. A quest with two answers
  // enables 1 and 2, and once etap is 1 only OK remains.
  for (int i = 1; i <= kAnswers; ++i) set(i, 0);
  if (etap == 0) {
    set(kOk, 0);
    const int answers = quest ? static_cast<int>(quest->odpowiedzi.size()) : 0;
    for (int i = 1; i <= std::min(answers, kAnswers); ++i) set(i, 1);
  } else {
    set(kOk, 1);
  }
  return 0;
}

int TWyswietlaczQuestowD::sprawdzWybor(int n) {
  etap = 1;
  // The click that chose stops here.
  plat::flushMouse();
  // The mouse object keeps its own button flags, so they are cleared along with the platform's
  // input.
  if (mouse) {
    mouse->leftPressed = 0;
    mouse->leftHolded = 0;
    mouse->rightPressed = 0;
    mouse->rightHolded = 0;
  }
  if (!quest) return 0;
  // Drawn once and used for both lookups, so text and command belong together. If answer 2 has the
  // selector RAND34, r is 3 or 4 and the third or fourth of each list is taken.
  const int r = resultNumber(quest->getTxt(quest->opcje, n));
  tresc = przetworzZmienne(quest->getTxt(quest->rezultaty, r));
  // Runs after the result text is built, so the names in that text reflect the state before the
  // command.
  wykonaj(quest->getTxt(quest->polecenia, r));
  return 0;
}

int TWyswietlaczQuestowD::draw() {
  // Over the wedding party and the sleep screen the window stands on the cleared screen.
  if (miejsce == "FARMA") {
    if (farma) farma->rysuj(1);
  } else if (miejsce == "PARK") {
    if (park) park->rysuj(1);
  }
  Use2D();
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  plat::setScale(1, 1);
  plat::setAlpha(fade);
  // The frame has its own alpha and leaves it at 1: the rest is drawn opaque.
  if (panelix) panelix->draw();
  if (listwa) plat::drawImage(listwa, 400, 134);
  questyCentred(fontTytul, TQuestDecyzyjny::tytul, 123);
  questyCentred(fontTytulSredni, tytul, 170);
  plat::setImageFont(font);
  // With an avatar the text starts 60 pixels lower to leave room for it.
  wyswietlTekst(tresc, 200, mesh ? 230 : 170, 410, 0);
  if (etap == 0 && quest) {
    const int answers = std::min(static_cast<int>(quest->odpowiedzi.size()), kAnswers);
    for (int i = 0; i < answers; ++i) {
      const std::string& caption = quest->odpowiedzi[static_cast<std::size_t>(i)];
      const int y = kAnswerY + 3 + kAnswerStep * i;
      plat::setImageFont(font);
      // A caption wider than 350 pixels is set in the small font, 4 pixels lower, rather than
      // wrapped: the second answer then stands at y 397 instead of 393.
      if (plat::textWidth(caption) > kCaptionWidth) {
        plat::setImageFont(smallFont);
        plat::drawText(caption, 260, static_cast<float>(y + 4));
      } else {
        plat::drawText(caption, 260, static_cast<float>(y));
      }
    }
    plat::setImageFont(font);
  }
  if (butt) butt->Draw(1);
  return 0;
}

int TWyswietlaczQuestowD::start(const std::string& place) {
  if (globalSnd) globalSnd->stopShower();
  // Cleared for each window, so a 1 found after the loop was set while this one was open.
  przerwa = 0;
  if (!przygotuj(place)) return 0;
  fade = 0;
  dFade = 1;
  bool chosen = false;
  // Ponies are queued only for a scene drawn behind the window, as only a drawn scene
  // empties the pony layer again.
  const bool scene = miejsce == "FARMA" || miejsce == "PARK";
  modal::dropEarlierInput();
  for (;;) {
    modal::beginFrame();
    if (scene) queuePoniesAt(miejsce);
    // Must come before State, so that clicks are read from buttons already switched for the
    // current stage.
    update();
    const int id = butt ? butt->State() : 0;
    if (mouse) {
      mouse->normalMouse();
      mouse->update();
    }
    draw();
    if (butt) butt->Draw(1);
    if (mouse) mouse->Draw();
    if (id != 0) modal::clickSound();
    // Only the first answer counts; chosen keeps a command from being run twice.
    if (id >= 1 && id <= kAnswers && !chosen) {
      sprawdzWybor(id);
      chosen = true;
    }
    if (id == kOk) {
      dFade = 0;
      fade = 0;
    }
    // Escape closes the window at either stage; leaving before an answer means no command is run.
    // The test is taken before endFrame, and the frame is still finished before the loop breaks.
    const bool done = plat::keyHit(kEscape) != 0 || (fade == 0 && dFade == 0);
    modal::endFrame();
    if (done) break;
  }
  if (przerwa == 1) {
    // A pony at work stays on its shift.
    for (const auto& k : listaKucykow)
      if (k && k->obcy == 0 && k->lokalizacja != "PRACA") k->akcja = "powrotNaFarme";
  }
  modal::releaseMouse();
  return 0;
}
