/*
 * Runs the credits as a frame loop inside start(): old lines are cleared, the language's file is
 * read into creditTeksty, and the loop updates and draws until the screen has faded out. TCredits
 * keeps the fade of the whole screen in alpha, while a line has its own opacity, position and
 * starting time. During closing, update() overwrites the opacity of the lines, so it runs before
 * updateAll(). Speeds are multiplied by the global delta, taken from deltatime.
 */
#include "shell/credits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "contests/memory_game.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/utils.h"
#include "foundation/sound/music.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "shell/fonts.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"

std::list<std::shared_ptr<TSpecTekst>> creditTeksty;
std::shared_ptr<TCredits> credits;

namespace {

using plat::keys::kEscape;
constexpr const char* kCreditsGroup = "CREDITS";

// Moves v toward target by at most step, landing on it exactly.
void creditsApproach(float& v, float target, float step) {
  // With v 0.95, target 1 and step 0.1 the result is 1, not 1.05. start() depends on this exact
  // landing, because it compares alpha with 0 to end its loop.
  if (v < target)
    v = std::min(v + step, target);
  else if (v > target)
    v = std::max(v - step, target);
}

// Optional sign, then decimal digits up to the first other character; saturates.
int wholeNumber(const std::string& s) {
  // "-12abc" gives -12; an empty string or one that starts with a letter gives 0.
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t v = 0;
  // The cap is one above INT_MAX so that INT_MIN can still be reached after the sign is applied.
  // It also keeps v * 10 far inside 64 bits, however many digits follow.
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
    v = std::min<std::int64_t>(v * 10 + (s[i] - '0'), std::int64_t(INT_MAX) + 1);
  if (negative) v = -v;
  return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// The line number of a key named "t<n>" (no leading zeros), or 0.
int lineNumber(const std::string& name) {
  // Eleven characters are the letter and ten digits, as many as INT_MAX has, so n cannot overflow
  // its 64 bits below.
  if (name.size() < 2 || name.size() > 11 || (name[0] != 't' && name[0] != 'T') || name[1] == '0')
    return 0;
  std::int64_t n = 0;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n <= INT_MAX ? static_cast<int>(n) : 0;
}

// The whole part of a count, cut toward zero; nothing (0) for NaN or below 1.
int lineCount(float v) {
  // Written as a negated test because every comparison with NaN is false; v < 1 would let NaN
  // through to the cast.
  if (!(v >= 1)) return 0;
  // INT_MAX as a float rounds up to 2147483648, so the test must be >= to keep that value away
  // from the cast.
  if (v >= static_cast<float>(INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

void reportMissing(int from, int to) {
  if (from == to)
    plat::print("Credits: no line t" + std::to_string(from));
  else
    plat::print("Credits: no lines t" + std::to_string(from) + " to t" + std::to_string(to));
}

// Measures with the current image font, so the caller must set the line's font first. A centred
// line at x 400 with width 101 starts at 350, as w / 2 drops the half.
void drawAligned(const TSpecTekst& line, float dx, float dy) {
  int w = plat::textWidth(line.txt);
  float at = line.x;
  if (line.lp == "P")
    at = line.x - w;
  else if (line.lp == "SL" || line.lp == "SP")
    at = line.x - w / 2;
  plat::drawText(line.txt, at + dx, line.y + dy);
}

}  // namespace

int TSpecTekst::update() {
  // Until the clock passes time the line keeps its starting opacity of 0 and its starting place.
  if (!(plat::millis() > time)) return 0;
  creditsApproach(a, da, 0.02f * delta);
  creditsApproach(x, dX, 15 * delta);
  creditsApproach(y, dY, 15 * delta);
  return 0;
}

int TSpecTekst::draw() {
  if (lp != "L" && lp != "P" && lp != "SL" && lp != "SP") return 0;
  plat::setAlpha(a);
  plat::setImageFont(fontex);
  // The null test matters: if fontTytulSredni failed to load, a line without a font would compare
  // equal to it and get the shadow.
  if (fontex && fontex == fontTytulSredni) {
    plat::setColor(0, 0, 0);
    drawAligned(*this, 2, 2);
  }
  plat::setColor(255, 255, 255);
  drawAligned(*this, 0, 0);
  return 0;
}

int TSpecTekst::updateAll() {
  for (const auto& line : creditTeksty) line->update();
  return 0;
}

int TSpecTekst::drawAll() {
  for (const auto& line : creditTeksty) line->draw();
  return 0;
}

// The line starts at opacity 0 and its own update() brings it in. Another kind than the four is
// stored too, but draw() skips it.
int TSpecTekst::dodaj(const std::string& kind, int startY, int targetX, int targetY,
                      const std::shared_ptr<plat::ImageFont>& font, const std::string& text,
                      int showTime) {
  auto line = std::make_shared<TSpecTekst>();
  line->y = static_cast<float>(startY);
  line->lp = kind;
  // Measured in its own font.
  plat::setImageFont(font);
  if (kind == "P" || kind == "SP") {
    // A text 120 wide starts at x 80.
    line->x = static_cast<float>(200 - plat::textWidth(text));
    line->dX = static_cast<float>(targetX);
    line->dY = static_cast<float>(targetY);
  }
  if (kind == "L" || kind == "SL") {
    line->x = 600;
    line->dX = static_cast<float>(targetX);
    line->dY = static_cast<float>(targetY);
  }
  line->fontex = font;
  line->txt = text;
  line->time = showTime;
  creditTeksty.push_back(line);
  return 0;
}

int TSpecTekst::clear() {
  creditTeksty.clear();
  return 0;
}

int TCredits::setup() {
  // The memory game's background, the same picture; none when it has none.
  img = memoryGame ? memoryGame->img : nullptr;
  return 0;
}

std::string TCredits::szybkoPrzetworz(const std::string& text) {
  std::string out = text;
  // loadUp() splits a line's fields at spaces, so the text field cannot hold real ones;
  // "Main_theme" becomes "Main theme".
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

int TCredits::loadUp() {
  auto file = CreateTSCFile();
  LoadTSCFile(file, "dane/lang/" + lang + "/credits.tsc");
  // One base for the whole file, so the delays between pairs do not depend on how long parsing
  // takes.
  const std::int64_t base = plat::millis();
  int n = lineCount(GetTSCNumberKey(file, kCreditsGroup, "ilosc", 0));

  // The line keys present, by number; the count is walked through them, so a count far
  // beyond the file's lines costs nothing.
  std::map<int, std::string> present;
  for (const auto& key : GetTSCKeyList(file, kCreditsGroup)) {
    int i = lineNumber(key->Name);
    // emplace keeps the first entry for a number, so of "t7" and "T7" only the one listed earlier
    // is used.
    if (i >= 1 && i <= n) present.emplace(i, key->value(0));
  }

  // Wide: the last line's number may be the int's end.
  std::int64_t expected = 1;
  // The map runs in rising order, so a jump past expected is a gap. With t1, t2 and t5 present and
  // a count of 6, t3 to t4 are reported here and t6 after the loop.
  for (const auto& [i, value] : present) {
    if (i > expected) reportMissing(static_cast<int>(expected), i - 1);
    expected = std::int64_t{i} + 1;
    // Field order: text, font number, target x, y, kind.
    std::vector<std::string> f = splitString(value, " ");
    if (f.size() < 5) {
      plat::print("Credits: line t" + std::to_string(i) + " has fewer than five fields, skipped");
      continue;
    }
    // A font number other than 1 or 2 leaves this null.
    std::shared_ptr<plat::ImageFont> lineFont;
    int kind = wholeNumber(f[1]);
    if (kind == 1) lineFont = font;
    if (kind == 2) lineFont = fontTytulSredni;
    // Pairs: lines 1 and 2 at 100 ms, 3 and 4 at 300 ms, ...
    std::int64_t step = (i % 2 == 1) ? i : i - 1;
    // Added in 64 bits and capped, since the line stores its time as an int.
    std::int64_t show = std::min<std::int64_t>(base + 100 * step, INT_MAX);
    int yy = wholeNumber(f[3]);
    // yy is both start and target, so the line slides only sideways.
    TSpecTekst::dodaj(f[4], yy, wholeNumber(f[2]), yy, lineFont, szybkoPrzetworz(f[0]),
                      static_cast<int>(show));
  }
  if (n >= expected) reportMissing(static_cast<int>(expected), n);

  tytul = GetTSCStringKey(file, kCreditsGroup, "tytul", 0);
  return 0;
}

int TCredits::update() {
  creditsApproach(alpha, dAlpha, 0.05f * delta);
  // Setting da along with a stops the line's own update() from pulling it back toward full
  // opacity.
  if (dAlpha == 0)
    for (const auto& line : creditTeksty) {
      line->a = alpha;
      line->da = alpha;
    }
  return 0;
}

int TCredits::draw() {
  // The settings screen shows through while the credits fade.
  if (alpha < 1 && ustawienia) ustawienia->draw();
  plat::setAlpha(alpha);
  if (img) plat::drawImage(img, 0, 0, 0);
  plat::setColor(0, 0, 0);
  plat::setImageFont(fontTytulSredni);
  // Centred on x 400: a title 150 wide starts at 325.
  plat::drawText(tytul, static_cast<float>(400 - plat::textWidth(tytul) / 2), 10);
  plat::setColor(255, 255, 255);
  return 0;
}

int TCredits::koniec() {
  // Only sets the target; start() returns once alpha has come down to 0.
  dAlpha = 0;
  return 0;
}

int TCredits::start() {
  // Must come before loadUp(), which appends to the list.
  TSpecTekst::clear();
  if (mouse) mouse->clearMouse();
  loadUp();
  // The first frame's delta then measures only the time since the last of these ticks.
  for (int i = 0; i < 101; ++i)
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
  // Set before the loop, as alpha is still 0 on a first opening and the exit test would otherwise
  // end it after one frame.
  dAlpha = 1;
  modal::dropEarlierInput();
  for (;;) {
    modal::frameStart();
    plat::cls();
    if (deltatime) {
      deltatime->Update();
      delta = deltatime->CurrDelta();
    }
    update();
    TSpecTekst::updateAll();
    if (mouse) mouse->fetchState();
    draw();
    TSpecTekst::drawAll();
    if (mouse) mouse->Draw();
    plat::flip();
    globalMusicUpdate();
    // Also works during the fade-in: alpha turns back from the value it has reached.
    if (plat::keyHit(kEscape) > 0 || (mouse && (mouse->leftPressed || mouse->rightPressed)))
      koniec();
    if (dAlpha == 0 && alpha == 0) break;
  }
  return 0;
}
