// The farm world and the farm screen. So far: its music, its selected pony, its view,
// its frame drawing, its lists and grids, and the swing of the crop-field drops.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

class TAudioStream;
class TKucyk;
class TObiekt;
class TChmura;
class TWyrzutnia;
class TEntity;
class TCamera;
class TLight;

class TFarma {
 public:
  using ObjList = std::list<std::shared_ptr<TObiekt>>;
  static constexpr int kTrawaSize = 41;
  static constexpr int kVASize = 301;

  TFarma();
  virtual ~TFarma() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;
  // The selected pony, or null.
  std::shared_ptr<TKucyk> kucyk;

  // View origin: whole 128-pixel tiles plus pixels.
  int ox = 0, oy = 0;
  int osx = 0, osy = 0;
  // Fade-to-black level; 0 draws no veil.
  float fade = 0;
  float dFade = 0;
  // What the running fade leads to (park, births, wedding, main menu ...).
  int celPoFade = 0;
  float alfaRamki = 0;

  // Placed objects by kind, and the farm's other lists.
  ObjList punkty, poletkaSuche, poletkaNieNawozone, poletka;
  ObjList listaChodowlanych, plamy, podlogi, rosliny, dekory, konstrukcje, inne, pilki, plotki,
      specjale, listaKupionejZywnosci, listaKolektorow, stajnie, chodniki, polaKlasy, trofeaFarmy;
  std::list<std::shared_ptr<TChmura>> listaChmur;
  std::list<std::shared_ptr<TWyrzutnia>> wyrzutnie;

  // Grass grid and walk-occupancy grid, indexed [x][y].
  std::vector<std::vector<int>> trawa;
  std::vector<std::vector<int>> VA;
  // Occupancy cell size in pixels.
  int rz = 15;

  std::shared_ptr<TCamera> camera;
  std::shared_ptr<TLight> light;
  std::array<std::shared_ptr<TEntity>, 5> wlosy;
  std::array<std::shared_ptr<TEntity>, 5> ogony;
  std::array<std::string, 10> wlosyTexFile;
  std::array<std::string, 10> ogonTexFile;

  // Swing of the water-drop icons over dry fields: angle in degrees and direction.
  std::array<float, 10> nurtKropli{};
  std::array<float, 10> adNK{};

  int playMusic();
  int stopMusic();
  // Empties the farm: new lists, no selected pony, no fade.
  virtual int oczysc();
  virtual int loadElements();
  virtual int setup3d();
  // A new game from "dane/scenario/lang/<lang>/<fileName>"; no scenario is read yet.
  virtual int loadScenario(const std::string& fileName, const std::shared_ptr<TKucyk>& pony);
  // The farm loop.
  virtual int start();
  // One whole farm frame; flag 1 lets the wish icons react to the mouse.
  virtual int rysuj(int flag);
};

extern std::shared_ptr<TFarma> farma;
