// The library, the skate park and the disco: picture venues over the town map. A visit
// runs a small result window that raises the pony's traits and sends it away.
#pragma once
#include <memory>

#include "town/venue.h"

class TSkatePark : public venue::PictureWindow {
 public:
  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
  int update() override;

 protected:
  void visit() override;
};

class TInfoSKateParku : public venue::ResultWindow {
 public:
  TInfoSKateParku() : venue::ResultWindow(310) {}
  // Happiness by age, "SKATEPARK" for an hour.
  virtual int sprawdz();
  virtual int start();
  int update() override;

 protected:
  void drawBehind() override;
  void ok() override;
};

class TBiblioteka : public venue::PictureWindow {
 public:
  int onOver = 0;
  int clicked = 0;

  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
  int update() override;

 protected:
  void visit() override;
};

class TInfoBiblioteki : public venue::ResultWindow {
 public:
  TInfoBiblioteki() : venue::ResultWindow(310) {}
  // Happiness +25 and two hours away; the library wish goes.
  virtual int sprawdz();
  virtual int start();
  int update() override;

 protected:
  void drawBehind() override;
  void ok() override;
};

class TDyskoteka : public venue::PictureWindow {
 public:
  int onOver = 0;
  int clicked = 0;

  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
  int update() override;

 protected:
  void visit() override;
};

class TInfoDyskoteki : public venue::ResultWindow {
 public:
  TInfoDyskoteki() : venue::ResultWindow(310) {}
  // The fee, happiness and company, three hours away; the disco wish goes.
  virtual int sprawdz();
  virtual int start();
  int update() override;

 protected:
  void drawBehind() override;
  void ok() override;
};

extern std::shared_ptr<TSkatePark> skatepark;
extern std::shared_ptr<TBiblioteka> biblioteka;
extern std::shared_ptr<TDyskoteka> dyskoteka;
