/*
 * Runs the newspaper's word-search screen, where the player pages through three boards until the
 * screen closes. setup has to run before start, since it loads the words, builds the boards and
 * creates the buttons. start reads one button id per frame and passes page turns to przejscie,
 * which blocks in a loop of its own until the fade is over. The steps share two numbers: numer is
 * the board on top, and strona is what lies beneath it, with -1 for the newspaper itself.
 */
#include "world/krzyzowka.h"

#include "contests/trofea.h"
#include "farm/farma.h"
#include "foundation/gfx/dim.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/textfile.h"
#include "shell/user_folders.h"
#include "world/gazeta.h"
#include "world/info_krzyzowki.h"
#include "world/zestaw.h"

std::list<std::string> listaSlow;
std::shared_ptr<TKrzyzowka> krzyzowka;

namespace {

using plat::keys::kEscape;
constexpr int kTrophy = 7;

std::shared_ptr<TButton> krzyzowkaButton(TMenu& menu, int id, const char* image, int x, int y) {
  auto b = CreateSimpleButton(
      id, std::string(image),
      CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0), 1, 1, 0);
  menu.AddItem(b);
  return b;
}

void krzyzowkaShow(const std::shared_ptr<TButton>& b, float alpha, int on) {
  if (!b) return;
  b->alpha = alpha;
  b->SetState(on, on);
}

}  // namespace

// Returns the lines of a text file trimmed and in capitals, without the blank ones. A line counts
// once a newline ends it, and a carriage return goes with the trimming: " kot\r" becomes "KOT".
std::list<std::string> wczytajSlowa(const std::string& path) {
  const std::string text = plat::loadText(path);
  std::list<std::string> words;
  std::size_t from = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       from = end + 1, end = text.find('\n', from)) {
    std::size_t a = from, b = end;
    // Every byte of a multi-byte character is above 32, so trimming bytes trims characters.
    while (a < b && static_cast<unsigned char>(text[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= 32) --b;
    if (a == b) continue;
    std::string word = text.substr(a, b - a);
    // Just the ASCII letters change. The bytes of a multi-byte character lie outside a to z, so
    // accented letters keep their case.
    for (char& c : word)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    words.push_back(word);
  }
  return words;
}

int TKrzyzowka::setup() {
  listaSlow.clear();
  for (auto& board : zestawy) board = std::make_shared<TZestaw>();
  listaSlow = wczytajSlowa("dane/lang/" + lang + "/slowa.tsc");
  TZestaw::tlo = plat::loadImage("gfx/gui/gazeta/gazeta-str1-" + lang + ".png");
  // Moves the picture's handle to the middle of its top edge, so it is placed by that point and
  // not by its left corner.
  if (TZestaw::tlo) TZestaw::tlo->setHandle(static_cast<float>(TZestaw::tlo->width() / 2), 0);
  butt = std::make_shared<TMenu>();
  krzyzowkaButton(*butt, 1, "gfx/gui/gazeta/x.png", 540, 540);
  // The page buttons share two places on the screen, so update turns on just those of the board on
  // top. The last board gets no forward button, which keeps numer at 2 or below.
  strona1R = krzyzowkaButton(*butt, 10, "gfx/gui/gazeta/g4r.png", 600, 540);
  strona1L = krzyzowkaButton(*butt, 11, "gfx/gui/gazeta/g2l.png", 110, 540);
  strona2R = krzyzowkaButton(*butt, 12, "gfx/gui/gazeta/g5r.png", 600, 540);
  strona2L = krzyzowkaButton(*butt, 13, "gfx/gui/gazeta/g1.png", 110, 540);
  strona3L = krzyzowkaButton(*butt, 15, "gfx/gui/gazeta/g4l.png", 110, 540);
  krzyzowkaButton(*butt, 4, "gfx/gui/help.png", 385, 540);
  return 0;
}

// One missing or unsolved board is enough to give nothing. With all of them solved, the trophy
// still comes in only about half of the calls.
int TKrzyzowka::wygrana() {
  for (const auto& board : zestawy)
    if (!board || !board->rozwiazano) return 0;
  if (plat::randInt(0, 1) == 1 && dajTrofeum)
    dajTrofeum->start(kTrophy, "KRZYZOWKA", farma ? farma->kucyk : nullptr);
  return 0;
}

int TKrzyzowka::start(int under, int first) {
  wychodzenie = 0;
  numer = first;
  strona = under;
  if (zestawy[numer]) zestawy[numer]->dFade = 1;
  wyjdz = 0;
  wynik = 0;
  if (gazeta) gazeta->dzwiekStrony();
  modal::dropEarlierInput();
  while (wyjdz == 0) {
    modal::beginFrame();
    update();
    auto& board = zestawy[numer];
    if (board) board->update();
    const int id = butt ? butt->State() : 0;
    if (mouse) mouse->fetchState();
    draw();
    if (butt) butt->Draw(1);
    if (mouse) mouse->Draw();
    modal::endFrame();
    if (id != 0) {
      modal::clickSound();
      plat::print("WYBOR : " + std::to_string(id));
    }
    switch (id) {
      case 1:
        // Closing only sets the fade targets here. The loop goes on until the shown board has
        // faded out, and then returns kZamknieto.
        for (auto& b : zestawy)
          if (b) b->dFade = 0;
        if (gazeta) gazeta->dFade = 0;
        wychodzenie = 1;
        break;
      case 11:
      case 13:
      case 15:
        if (gazeta) gazeta->dzwiekStrony();
        poprzednia();
        break;
      case 10:
      case 12:
        if (gazeta) gazeta->dzwiekStrony();
        nastepna();
        break;
      case 4:
        _porada();
        break;
      default:
        break;
    }
    if (plat::keyHit(kEscape)) wyjdz = 1;
    // Looked up again, because a page turn above may have changed numer since board was taken.
    const auto& shown = zestawy[numer];
    if (wychodzenie == 1 && shown && shown->fade == 0 && shown->dFade == 0) return kZamknieto;
  }
  if (mouse) mouse->leftPressed = 0;
  plat::print("OK");
  return wynik;
}

int TKrzyzowka::_porada() {
  TInfoKrzyzowki hint;
  hint.start(10);
  return 0;
}

int TKrzyzowka::update() {
  // The page buttons follow the fade target and not the fade itself, so they vanish at once when
  // closing sets it to 0.
  const float shown = zestawy[numer] ? zestawy[numer]->dFade : 0;
  krzyzowkaShow(strona1R, numer == 0 ? shown : 0, numer == 0);
  krzyzowkaShow(strona1L, numer == 0 ? shown : 0, numer == 0);
  krzyzowkaShow(strona2R, numer == 1 ? shown : 0, numer == 1);
  krzyzowkaShow(strona2L, numer == 1 ? shown : 0, numer == 1);
  krzyzowkaShow(strona3L, numer == 2 ? shown : 0, numer == 2);
  if (butt)
    if (auto close = butt->GetItem(1)) close->alpha = 1;
  if (wychodzenie == 1) {
    if (gazeta) gazeta->update();
    for (auto& b : zestawy)
      if (b) b->fadeUpdate();
  }
  return 0;
}

int TKrzyzowka::nastepna() {
  plat::print("NASTEPNA...");
  strona = numer;
  ++numer;
  return przejscie();
}

int TKrzyzowka::poprzednia() {
  plat::print("POPRZEDNIA...");
  strona = numer;
  --numer;
  return przejscie();
}

int TKrzyzowka::przejscie() {
  auto frame = [this](const auto& drawBoards) {
    modal::beginFrame();
    if (mouse) mouse->fetchState();
    if (gazeta) gazeta->przedRysuj();
    plat::setBlend(plat::kBlendAlpha);
    drawBoards();
    if (butt) butt->Draw(1);
    if (mouse) mouse->Draw();
    modal::endFrame();
  };
  // Going back from board 0 gives -1: the board fades out over the newspaper and the screen ends.
  // numer returns to 0 because start still indexes the boards with it in the same pass.
  if (numer < 0) {
    const auto board = zestawy[0];
    if (!board) return 0;
    board->fade = 1;
    board->dFade = 0;
    do {
      board->fadeUpdate();
      frame([&] {
        if (gazeta) gazeta->draw(0);
        board->draw(-1);
      });
    } while (board->fade > 0);
    wyjdz = 1;
    numer = 0;
    return 0;
  }
  const auto in = zestawy[numer];
  const auto out = strona >= 0 ? zestawy[strona] : nullptr;
  if (!in) return 0;
  in->fade = 0;
  in->dFade = 1;
  // The old board starts at full with full as its target, so it stays in place beneath while the
  // new one fades in from 0.
  if (out) {
    out->fade = 1;
    out->dFade = 1;
  }
  do {
    in->fadeUpdate();
    if (out) out->fadeUpdate();
    if (butt)
      if (auto close = butt->GetItem(1)) close->alpha = in->fade;
    frame([&] {
      if (out) out->draw(-1);
      in->draw(-1);
    });
  } while (in->fade < 1);
  return 0;
}

int TKrzyzowka::draw() {
  if (gazeta) gazeta->przedRysuj();
  plat::setBlend(plat::kBlendAlpha);
  if (strona >= 0 && strona < 3 && zestawy[strona]) {
    zestawy[strona]->draw(1);
  } else if (strona == -1 && wychodzenie == 0 && gazeta) {
    gazeta->draw(0);
  }
  if (numer >= 0 && numer < 3 && zestawy[numer]) zestawy[numer]->draw(-1);
  return 0;
}
