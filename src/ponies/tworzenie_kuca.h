// The pony creator: the player sets the looks, sex and name of a new game's ponies, one at
// a time, on a turning 3D preview, through editable copies (TKuc) written back on leaving.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ponies/kuc.h"

namespace plat {
class Image;
class Pixmap;
}  // namespace plat
class TAudioStream;
class TButton;
class TCamera;
class TContainer;
class TEntity;
class TLight;
class TMenu;
class TTexture;

class TTworzenieKuca {
 public:
  virtual ~TTworzenieKuca() = default;

  std::shared_ptr<plat::Image> tlo;
  std::array<std::shared_ptr<plat::Pixmap>, 2> strzalki;
  std::array<std::shared_ptr<plat::Image>, 17> kolory;
  std::array<std::string, 17> pliki;
  float obrot = 0;
  std::string tytul;
  int guiWlosy = 0, guiKolorWlosow = 0, guiWlosyIlosc = 0;
  int guiOgon = 0, guiKolorOgona = 0, guiOgonIlosc = 0;
  int guiTatoo = 0, guiTatooIlosc = 0;
  int guiOkulary = 0, guiOkularyIlosc = 0;
  int guiStroje = 0, guiStrojeIlosc = 0;
  int guiKarnacja = 0, guiKarnacjaIlosc = 0;
  int guiOczy = 0, guiOczyIlosc = 0;
  int guiMain = 0, guiLast = 0;
  std::array<int, 10> koloryWlosow{};
  std::array<int, 10> koloryOczu{};
  std::array<int, 10> koloryOgona{};
  std::array<int, 10> koloryBody{};
  // Every button by container id: exit 80, turn 1 and 2, tabs 3-8, options 9-68.
  std::shared_ptr<TContainer> DATAT;
  float anim_time = 10.0f;
  int animacja = 0;
  // Open option group: 0 none, 1 hair, 2 glasses, 3 body colour, 4 tattoo, 5 tail, 6 outfit.
  int aktywnaOpcja = 0;
  int wyjscie = 0;
  std::shared_ptr<TTexture> tekstura;
  std::shared_ptr<TAudioStream> music;
  int muzykaGra = 0;
  std::list<std::shared_ptr<TKuc>> listaKucow;
  std::shared_ptr<TKuc> aktKuc;
  // The pony tabs, one sex icon each.
  std::shared_ptr<TMenu> kuce;
  // Millisecond time of the next tutorial step, and the step.
  int czas = 0;
  int krok = 0;
  std::shared_ptr<TCamera> camera;
  std::shared_ptr<TLight> lite1;
  // Help-panel fades per container id, and per pony tab (sized by the list at each opening).
  std::array<float, 100> popFade{};
  std::array<float, 100> popDFade{};
  std::vector<float> kucFade;
  std::vector<float> kucDFade;
  int xM = 160;
  int MN = 90;
  int yM = 60;
  // The two sex arrows; only while a single pony is edited.
  std::shared_ptr<TMenu> menuPlci;

  virtual int setup();
  virtual int setup3d();
  virtual int stworzMenu();
  virtual int stworzDodatkoweMenu(const std::shared_ptr<TButton>& female,
                                  const std::shared_ptr<TButton>& male, const std::string& sex);
  virtual int pokaz(const std::list<std::shared_ptr<TKuc>>& list);
  virtual int update();
  virtual int wylaczPraweGuziki();
  virtual int updateGUI();
  virtual int resetGUI();
  virtual int zmienTextureWlosow(int n);
  virtual int zmienTextureOgona(int n);
  virtual int zmienTexture(int n);
  virtual int zmienStroj(int n, int kind);
  virtual int zrobTatuaz(int n);
  virtual int zmienPlec();
  virtual int stworzGUI();
  virtual int zwolnij3d();
  virtual int wczytajGrafike();
  virtual int wczytajSfx();
  virtual int zmienWlosy(int step);
  virtual int zmienOgon(int step);
  virtual int updateMusic();
  int playMusic();
  int stopMusic();
  virtual int rysuj();
  virtual int updateWorld();
  virtual int rysujKuce();
  virtual int zmienImie(const std::shared_ptr<TKuc>& kuc);
  virtual int outlinedText(const std::string& text, int x, int y, int r, int g, int b);
  virtual int UaktualnijKucyki();
  virtual int Przygotuj(const std::list<std::shared_ptr<TKuc>>& list);

 private:
  // One help panel at (x, y) with the title and text of a tutorial text group.
  void helpPanel(int x, int y, float opacity, const std::string& group);
};

// Where the outfit button j (0-17) stands.
struct OutfitPlace {
  int x, y;
};
OutfitPlace outfitPlace(int j);
// Whether (mx, my) hovers the name of tab i drawn w pixels wide.
bool nameHovered(int i, int w, int iconWidth, int mx, int my);

// Runs the creator over the player's ponies and writes their looks back.
int edytujKucyki(const std::list<std::shared_ptr<TKuc>>& list);

extern std::shared_ptr<TTworzenieKuca> tworzenie;
