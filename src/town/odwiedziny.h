// The town places of the map: parks, venues, the wardrobe's shops and the town games, read
// from the language's places file, with the rule that says whether one is open now.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TTSCFile;

class TOdwiedziny {
 public:
  virtual ~TOdwiedziny() = default;
  std::string tytul;
  // "GAME" for a town game; no other kind is looked at.
  std::string typ;
  // The price as written; "0" and "???" mean no price to check.
  std::string kosztTxt;
  // Least cash the player must hold.
  int koszt = 0;
  // Closing and opening hours; equal hours mean always open.
  int maxH = 0;
  int minH = 0;
  int czas = 0;
  std::string opis;
  // Also the id of the place's hot spot on the map.
  int id = 0;
  float fade = 0;
  float dFade = 0;
  std::string przycisk;
  // Top-left of the hot spot and of the hover frame.
  int x = 0;
  int y = 0;
  std::shared_ptr<plat::Image> img;
  std::shared_ptr<plat::Image> img2;
  std::string plik;

  // Draws the hover frame at the place's point.
  virtual int drawnext();
  // 1 when the place cannot be visited now: hours, today's game, cash.
  virtual int NieMoznaPokazac() const;
  virtual int drawAll() { return 0; }
  virtual int draw(int, int) { return 0; }

  // The places file, kept by the loader.
  static std::shared_ptr<TTSCFile> file;
  // The first place with that id; null when none.
  static std::shared_ptr<TOdwiedziny> getObjectByID(int id);
  // Rebuilds the place list from the language's places file.
  static int wczytaj();
};

// Whether today's calendar day has had its game.
bool dzisGrano();

extern std::list<std::shared_ptr<TOdwiedziny>> listaOdwiedzin;
extern std::shared_ptr<TOdwiedziny> odwiedziny;
