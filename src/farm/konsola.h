// The developer console of the farm screen. So far: its state, its font and its log.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class ImageFont;
}

class TKonsola {
 public:
  static constexpr int kMaxLog = 18;

  TKonsola();
  virtual ~TKonsola() = default;

  int pokazuj = 0;
  std::string wpis;
  int mig = 0;
  int kursorTak = 0;
  // Null when the font file cannot be loaded; the default font is used then.
  std::shared_ptr<plat::ImageFont> konsolaFont;

  // Puts a line at the top of the log and keeps the newest kMaxLog lines.
  static int dopiszWpis(const std::string& line);
};

// The console's log, newest first.
extern std::list<std::string> listaLog;
extern std::shared_ptr<TKonsola> konsola;
