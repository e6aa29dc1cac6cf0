/*
 * Holds the console instance and its shared log, loads the console's font, and drops the oldest
 * line past the limit.
 */
#include "farm/konsola.h"

#include "platform/font.h"

std::list<std::string> listaLog;
std::shared_ptr<TKonsola> konsola;

TKonsola::TKonsola()
    : konsolaFont(plat::loadImageFont("gfx/fonts/bluehigh.ttf", 14, plat::kFontSmooth)) {}

int TKonsola::dopiszWpis(const std::string& line) {
  listaLog.push_front(line);
  // Each call adds one line, so removing one is enough: a 19th entry pushes out the oldest.
  if (static_cast<int>(listaLog.size()) > kMaxLog) listaLog.pop_back();
  return 0;
}
