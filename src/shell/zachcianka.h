// Wish bubbles: the icon of a pony's wish on the pony panel's arc, the wish cloud over a
// pony's head and the conversation balloon, with the pictures and texts they share.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
}

class TZachcianka {
 public:
  using ImagePtr = std::shared_ptr<plat::Image>;
  static constexpr int kKinds = 30;
  static constexpr int kEmotes = 11;

  virtual ~TZachcianka() = default;

  // Wish kind 0 to 29; for a conversation balloon the emote row 0 to 10.
  int typ = 0;
  // Panel icon: angle on the arc in degrees and its target.
  int k = 0;
  int dk = 0;
  // Alpha and its target.
  float b = 0;
  float db = 0;
  float scale = 0;
  float dscale = 0;
  // Centre x on screen (panel icon) or the pony's screen x (over a head).
  int x = 0;
  // Panel icon: centre y. Over a head: the rise above ys.
  float y = 0;
  int ys = 0;
  float dy = 0;
  // 1 over a pony's head, 0 an icon of the panel.
  int nad_glowa = 1;
  // 1 once fading out.
  int zanika = 0;
  // 1 while under the pointer (set by RysujIkone).
  int onOver = 0;
  // 1: a conversation balloon; gadanie 1 while it shows the talking frames.
  int emot = 0;
  int gadanie = 0;

  // Icons by wish kind (0 to 29 used, the rest stay empty).
  static std::array<ImagePtr, 41> images;
  static std::array<ImagePtr, 3> ikonki;
  // [k][f]: conversation emote k, frame f; only [0..10][0] are used.
  static std::array<std::array<ImagePtr, 6>, 15> frames;
  // Frames of the talking animation.
  static std::array<ImagePtr, 4> gadka;
  // Hover text by wish kind.
  static std::array<std::string, 41> trescZachcianki;
  static ImagePtr podkladChmurka;
  static ImagePtr dymek;
  static ImagePtr podkladKolo;
  // Millisecond clock value at which the talking frame next advances.
  static int animTime;
  static int aktFrame;
  // Added to the scale of the panel icons; set once by loadGfx.
  static float dodSkali;
  // The bubble under the pointer this frame, if any.
  static TZachcianka* Overed;

  // Loads every shared picture and the hover texts (needs Teksty loaded).
  static int loadGfx();
  // Nothing to do once per frame for all bubbles together.
  static int updateALL();

  // Places a panel icon on its arc from k.
  virtual int obliczxy();
  // One frame's step toward the targets, and the shared talking frame.
  virtual int update();
  virtual int setk(float angle);
  virtual int sets(float s);
  virtual int setb(int alpha);
  // The hover text box left of the icon.
  virtual int pokazPopUp();
  // Hover test, click (flag non-zero lets a panel icon open its explanation) and drawing.
  // A kind or row without a loaded picture draws and hovers nothing.
  virtual int RysujIkone(int flag);
  // Icon file of each wish kind.
  static const std::array<const char*, kKinds>& iconFiles();
  // Conversation emote file of each row.
  static const std::array<const char*, kEmotes>& emoteFiles();
};

class TKucyk;
// The selected pony's ring and pregnancy icons: the click on them, and their drawing.
int sprawdzDodatkoweIkony(const std::shared_ptr<TKucyk>& pony);
int wyswietlDodatkoweIkony(const std::shared_ptr<TKucyk>& pony, float alpha);
