// The beauty contest: fifteen items in a 3 x 5 grid and a mirror through which 15 to 20
// requested items rise one at a time; the player clicks the cell holding the item in the
// mirror. The pony's score is then ranked against five rivals; the result window pays, the
// screen fades out, the records and the newspaper take the result and places 1 to 3 get
// the podium. Its set-up also loads the spark pictures every screen uses.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Image;
}
class TAudioStream;
class TKucyk;
class TMenu;

class TBeautyContest {
 public:
  static constexpr int kItems = 15;
  static constexpr int kRivals = 5;

  virtual ~TBeautyContest() = default;

  std::shared_ptr<TAudioStream> muzyka;
  int muzykaGra = 0;
  std::shared_ptr<plat::Image> bgImg;
  std::array<std::shared_ptr<plat::Image>, kItems> elements;
  // The item shown in each cell (cell = row x 3 + column) and each cell's drawing scale.
  std::array<int, kItems> shuffled{};
  std::array<float, kItems> eScales{};
  std::shared_ptr<plat::Image> mirrorUp;
  std::shared_ptr<plat::Image> mirrorDown;
  // The requested items, each an item number 0 to 14 as decimal text.
  std::vector<std::string> queue;
  int currentItem = 0;
  int selectedItem = 0;
  // 1 while a rightly clicked item fades out of the mirror.
  int clearItem = 0;
  float clearAlpha = 1.0f;
  // Centre of the item in the mirror; it rises from y 263.
  int itemX = 0;
  float itemY = 0;
  // The praise picture: its top and its state (2 right after a right click, falling to 0).
  float pointsY = 0;
  float pointsAlpha = 0;
  std::shared_ptr<plat::Image> pointsImg;
  int badClicks = 0;
  int finished = 0;
  // The return button, id 1.
  std::shared_ptr<TMenu> butt;
  // 1 once the rules were shown in this run of the program.
  int byltutorial = 0;

  virtual int loadGfx();
  virtual int loadSfx();
  int playMusic();
  int stopMusic();
  virtual int updateMusic();
  virtual int setQueue(int count);
  virtual int draw();
  virtual int _drawElements();
  virtual int _drawMirror();
  virtual int update();
  virtual int _updateQueue();
  virtual int _updateElements();
  virtual int _updateMirror();
  virtual int _showNextItem();
  virtual int shuffleItems();
  virtual int setup();
  // The contest screen fades in from black.
  virtual int rozjasnienie();
  // One whole contest for the player's pony.
  virtual int execute(const std::shared_ptr<TKucyk>& pony);
  // The result window; returns once it is closed.
  virtual int popUp(int place, const std::shared_ptr<TKucyk>& pony, int prize, int points);

  // The item now in the mirror; -1 with an empty queue.
  int itemInMirror() const;
  // Score penalty for the pony's beauty: 4 up to 10, 3 up to 25, 2 up to 50, 1 up to 80,
  // 0 above or outside 0..100.
  static int modKuca(const TKucyk& pony);
  // The player's score: the requested items less the bad clicks and the looks penalty, plus
  // a fifth of the attractiveness and a tenth of the beauty, cut toward zero.
  static int playerScore(int n, int badClicks, const TKucyk& pony);
  // One rival's score, drawn against the player's pony: Rand(1, A) + Rand(15, 20) +
  // Rand(0, 10) - Rand(0, 10), A being a fifth of the pony's attractiveness cut toward zero.
  static int rivalScore(const TKucyk& pony);
  // Place 1 to 6 of the player's score (record 0) among the rivals' (records 1 to 5): the
  // records are ranked pass by pass, ties going to the lower record; a player's score of 0
  // or less is never ranked and gives place 5.
  static int placeOf(const std::array<int, kRivals + 1>& scores);
  // The first, second and third steps of the podium.
  using Podium = std::array<std::shared_ptr<TKucyk>, 3>;
  // The empty steps, first to third, each take a stranger not on the podium yet; a step
  // nobody is left for stays empty.
  static void fillPodium(Podium& podium, const std::shared_ptr<TKucyk>& pony);
};

extern std::shared_ptr<TBeautyContest> konkursPieknosci;
