// The race's stopwatch: seconds, a colon and hundredths; its colour pulses between white
// and green while it does not count.
#pragma once
#include <string>

class TStoper {
 public:
  virtual ~TStoper() = default;
  // Seconds, as last computed, and the clock at the reset.
  float c = 0;
  float z = 0;
  int x = 0, y = 0;
  int licz = 0;
  int k1 = 255, k2 = 255, k3 = 255;
  int ad = -7;
  int zatrzymany = 0;
  std::string tekst;

  virtual int update();
  virtual int draw();
  virtual int maketekst();
  virtual int zeruj();
  virtual int start();
  virtual int dalej();
  virtual int stop();
  virtual int setXY(int nx, int ny);

  // "SS:hh" for the seconds; from 100 s on every whole second is shown.
  static std::string format(float seconds);
};
