// The skate park, library and disco venues. So far: empty set-ups.
#pragma once
#include <memory>

class TSkatePark {
 public:
  virtual ~TSkatePark() = default;
  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
};

class TBiblioteka {
 public:
  virtual ~TBiblioteka() = default;
  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
};

class TDyskoteka {
 public:
  virtual ~TDyskoteka() = default;
  virtual int setup();
  // The venue's window for the farm's selected pony, over the town map.
  virtual int start();
};

extern std::shared_ptr<TSkatePark> skatepark;
extern std::shared_ptr<TBiblioteka> biblioteka;
extern std::shared_ptr<TDyskoteka> dyskoteka;
