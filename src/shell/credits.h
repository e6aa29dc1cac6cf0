// The credits screen, opened from the settings: a background with a title and the credit
// lines of the language, which appear in pairs, each fading in while it slides sideways.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
class ImageFont;
}  // namespace plat

// One credit line.
class TSpecTekst {
 public:
  // Null: the built-in font.
  std::shared_ptr<plat::ImageFont> fontex;
  // Anchor by kind: "L" left edge, "P" right edge, "SL"/"SP" centre; y is the text's top.
  float x = 0, y = 0;
  float dX = 0, dY = 0;
  float a = 0;
  float da = 1;
  std::string txt;
  std::string lp;
  // Clock reading after which the line fades in and moves.
  int time = 0;

  virtual ~TSpecTekst() = default;

  virtual int update();
  virtual int draw();

  static int updateAll();
  static int drawAll();
  // Appends a line to creditTeksty; "L"/"SL" start at x 600, "P"/"SP" at 200 minus the
  // text's width in `font`.
  static int dodaj(const std::string& kind, int startY, int targetX, int targetY,
                   const std::shared_ptr<plat::ImageFont>& font, const std::string& text,
                   int showTime);
  static int clear();
};

extern std::list<std::shared_ptr<TSpecTekst>> creditTeksty;

class TCredits {
 public:
  std::shared_ptr<plat::Image> img;
  float alpha = 0;
  // 1 while open, 0 while closing.
  float dAlpha = 0;
  std::string tytul;

  virtual ~TCredits() = default;

  virtual int setup();
  virtual int draw();
  virtual int update();
  // "_" stands for a space in the credits file.
  virtual std::string szybkoPrzetworz(const std::string& text);
  // Reads "dane/lang/<lang>/credits.tsc" into creditTeksty and tytul. A line with fewer
  // than five fields is skipped with one printed line.
  virtual int loadUp();
  // Runs the screen until it has faded out after Escape or a click.
  virtual int start();
  virtual int koniec();
};

extern std::shared_ptr<TCredits> credits;
