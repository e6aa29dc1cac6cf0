// Wish bubbles: the icon of a pony's wish in the pony panel or over its head, and the
// conversation emotes. So far: the pictures and texts every bubble shares.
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

  int typ = 0;
  // Angle on the panel's arc and its target, alpha and its target, scale and its target.
  int k = 0;
  int dk = 0;
  float b = 0;
  float db = 0;
  float scale = 0;
  float dscale = 0;
  // 1 over a pony's head, 0 an icon of the panel.
  int nad_glowa = 1;
  // 1 once fading out.
  int zanika = 0;
  // Over a head: picture x, the rise above ys and its target, and ys the pony's picture y.
  int x = 0;
  float y = 0;
  float dy = 0;
  int ys = 0;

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
  // Clock value at which the talking frame next advances.
  static float animTime;
  static int aktFrame;
  // Added to the scale of the panel icons; set once by loadGfx.
  static float dodSkali;
  // The bubble under the pointer this frame, if any.
  static TZachcianka* Overed;

  // Draws the bubble at its place; 1 lets a click on a panel icon open its explanation.
  virtual int RysujIkone(int flag);
  // One frame of the bubble.
  virtual int update();
  // Called once a frame after every pony is updated.
  static int updateALL();

  // Loads every shared picture and the hover texts (needs Teksty loaded).
  static int loadGfx();
  // Icon file of each wish kind.
  static const std::array<const char*, kKinds>& iconFiles();
  // Conversation emote file of each row.
  static const std::array<const char*, kEmotes>& emoteFiles();
};

class TKucyk;
// The selected pony's ring and pregnancy icons: the click on them, and their drawing.
int sprawdzDodatkoweIkony(const std::shared_ptr<TKucyk>& pony);
int wyswietlDodatkoweIkony(const std::shared_ptr<TKucyk>& pony, float alpha);
