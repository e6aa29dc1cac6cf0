// Light sparks: soft coloured glows of the fireworks and the sleep screen's fire. Each
// waits 50 ms, drifts, grows and fades, turning from white to its colour.
#pragma once
#include <list>
#include <memory>
#include <string>

class TSwiatelko {
 public:
  virtual ~TSwiatelko() = default;
  // Map pixels of its place; screen pixels for "SEN" and "NIGDZIE".
  float x = 0, y = 0;
  float speed = 0.3f;
  float a = 0.3f;
  float s = 1;
  int kierunek = 0;
  // Clock value until which it waits unseen.
  float opoznienie = 0;
  float r = 0, g = 0, b = 0;
  // Channel changes, applied twice a frame.
  float adR = 0, adG = 0, adB = 0;
  std::string gdzie;
  bool usuniety = false;

  // White fading to colour 1 red, 2 green, 3 blue, 4 cyan, 5 yellow, 6 magenta.
  virtual int ustawKolor(int kolor);
  virtual int draw();
  virtual int update();
  virtual int destroy();
  static int dodaj(int x, int y, int kolor, const std::string& gdzie);
  static int updateAll();
  static int drawAll();
  static int destroyAll();
};

extern std::list<std::shared_ptr<TSwiatelko>> listaSwiatelek;
