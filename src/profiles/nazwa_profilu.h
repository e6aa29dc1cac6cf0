// The small modal window over the chooser in which the player types a profile's name.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TPanel;
class TMenu;

class TNazwaProfilu {
 public:
  static constexpr int kMaxChars = 12;

  std::string wpis;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TMenu> butt;
  std::string lok;
  float alpha = 0;
  float dAlpha = 0;
  std::shared_ptr<TKucyk> kucyk;
  std::string imie;
  int kursorTak = 0;
  float mig = 0;
  // 1 in the frame Return was typed.
  int enterix = 0;
  std::string tekst;
  std::string tytul;

  // The window whose loop runs, null while none does (tests type into it).
  static TNazwaProfilu* otwarte;

  TNazwaProfilu();
  virtual ~TNazwaProfilu() = default;

  // The typed name, "" when cancelled. With mustEnter the window cannot be cancelled.
  virtual std::string start(const std::string& current, int mustEnter);
  virtual int draw();
  virtual int update();
  // Cursor blink and at most one typed character.
  virtual int wprowadzanie();
  virtual int myGetChar();
  virtual int enter();
  virtual int dodaj(const std::string& text);
};
