// The wedding-party screen. So far: its music, its view and an empty set-up.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <list>

class TAudioStream;
class TCamera;
class TKucyk;

class TWesele {
 public:
  virtual ~TWesele() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;

  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  // Walk grid, [column][row], 306 x 306 once the party is set up.
  std::vector<std::vector<int>> VA;

  // The farm's camera, taken at each new party.
  std::shared_ptr<TCamera> camera;
  // Fade-to-black level, its target and what it leads to (514: back to the main menu).
  float fade = 0;
  float dFade = 0;
  int celPoFade = 0;
  // The pony selected at the party; null when none.
  std::shared_ptr<TKucyk> kucyk;
  // The party's fun score: wedding talks and the attractions raise it; the next newspaper
  // reports a wedding above 0 and clears it.
  int FAJNOSC = 0;
  // The organiser's choices plus one (1 to 3): cake, music and venue ("dane/wesele<n>.tsc").
  int wybraneJedzenie = 0;
  int wybranaMuzyka = 0;
  int wybraneMiejsce = 0;
  // The party's phase: "START", "PREZENTY", "GRAMY"; empty before a party.
  std::string akcja;
  // The newlyweds; none before a party or when a resumed party's day has no couple.
  std::shared_ptr<TKucyk> mlodyKucyk1;
  std::shared_ptr<TKucyk> mlodyKucyk2;

  virtual int setup();
  virtual int setup3d();
  // Loads a party map and puts the view at its origin.
  virtual int loadmap(const std::string& path);
  // The party's loop; resume 1 goes on with a saved party.
  virtual int start(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2,
                    const std::list<std::shared_ptr<TKucyk>>* guests, int miejsce, int jedzenie,
                    int muza, int resume);
  // One whole party frame; windows pass 1.
  virtual int rysuj(int flag);
  // The party behind a window.
  virtual int draw(int flag);
  int playMusic();
  int stopMusic();
};

extern std::shared_ptr<TWesele> wesele;
class TKucyk;
struct TWspolrzedne;
// Scrolls the party view so that the pony stands in the screen's centre.
TWspolrzedne weseleCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony);
