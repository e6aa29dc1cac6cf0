// The maker's splash: a twelve-stage logo animation over the title music, shown once
// before the main menu and skippable with Space or Enter.
#pragma once
#include <array>
#include <memory>

namespace plat {
class Image;
class Sound;
class Channel;
}  // namespace plat

// Millisecond stopwatch.
class ATimer {
 public:
  // Clock reading at the last reset.
  int time = 0;
  // Last value that ticks() returned; 0 after a reset.
  int _ticks = 0;

  ATimer();
  virtual ~ATimer() = default;

  virtual int reset();
  // Milliseconds since the last reset.
  virtual int ticks();
};

// One run of the splash animation. Missing pictures are left out of the drawing.
class TLogo {
 public:
  static constexpr int kLetters = 7;
  // The partner logo stages run only when this exists (a file or a folder).
  static constexpr const char* kPartnerMarker = "dane/showLogo.txt";

  std::shared_ptr<plat::Image> bmpBigRect;
  std::shared_ptr<plat::Image> bmpCircle;
  std::shared_ptr<plat::Image> bmpFrame;
  // The letters of the maker's word, in order.
  std::array<std::shared_ptr<plat::Image>, kLetters> korvane;
  std::shared_ptr<plat::Image> bmpGames;
  std::shared_ptr<ATimer> timer;
  int x = 120;
  int y = 170;
  // Each letter's resting top-left corner.
  std::array<int, kLetters> xpos{};
  std::array<int, kLetters> ypos{};
  // -1 while the letter falls; the stage timer's reading when it landed.
  std::array<int, kLetters> lastTimer{};
  int stage = 0;
  // Alpha of the black veil of stages 8, 9 and 11.
  float fade = 0;
  std::shared_ptr<plat::Image> playLogo;
  int showPartnerLogo = 1;

  TLogo();
  virtual ~TLogo() = default;
  TLogo(const TLogo&) = delete;
  TLogo& operator=(const TLogo&) = delete;

  // Draws the current stage and moves on when it has finished; 1 once the last one has.
  virtual int Draw();
  virtual int NextStage();
  virtual int stage0();
  virtual int Stage1();
  virtual int Stage2();
  virtual int Stage3();
  virtual int Stage4();
  virtual int Stage5();
  virtual int Stage6();
  virtual int Stage7();
  virtual int Stage8();
  virtual int stage9();
  virtual int stage10();
  virtual int stage11();

 private:
  // Red panel, fixed bar, arc and frame at full alpha.
  void drawLogoPicture();
  // Letter i falling from above after `delayMs`, or hopping once it has landed; true
  // once it rests.
  bool dropLetter(int i, double delayMs, int t);
  void drawLetterAtRest(int i);
  void drawPartnerLogo();
  void drawVeil();
};

// Title music: loaded once at start-up, played once through by the splash.
extern std::shared_ptr<plat::Sound> titleMusic;
// Channel of the last start of the title music; null until it first starts.
extern std::shared_ptr<plat::Channel> musicChn;

int wgrajTytulowaMuzyczke();
// Starts the title music at a fifth of the music volume; nothing when music is off.
int zagrajTytulowaMuzyczke();
int stopTytulowaMuzyczke();
// Runs the whole splash (music included) until it ends or Space or Enter is hit.
int Logo();
// The profile check's name for the splash.
int playLogo();
