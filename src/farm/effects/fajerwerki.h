// Firework bursts: 8 to 12 particles thrown evenly around a point, each flying out,
// slowing, curling and trailing light sparks of its colour until it is spent.
#pragma once
#include <list>
#include <memory>
#include <string>

class TFireWork {
 public:
  virtual ~TFireWork() = default;
  float x = 0, y = 0;
  float speed = 4.5f;
  int kierunek = 0;
  // Burst generations still to come, this particle's own included.
  int glebokosc = 0;
  int kolor = 0;
  std::string gdzie;
  // +1 or -1 degree a frame.
  float tendencja = 0;
  bool usuniety = false;

  // Moves the particle and leaves its seven sparks.
  virtual int update();
  virtual int destroy();
  virtual int draw();
  static int wygeneruj(int x, int y, int glebokosc, const std::string& gdzie);
  static int updateAll();
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();
  static int drawAll();
};

extern std::list<std::shared_ptr<TFireWork>> listaFirekow;
