// The skate park, library and disco venues. So far: empty set-ups.
#pragma once
#include <memory>

class TSkatePark {
 public:
  virtual ~TSkatePark() = default;
  virtual int setup();
};

class TBiblioteka {
 public:
  virtual ~TBiblioteka() = default;
  virtual int setup();
};

class TDyskoteka {
 public:
  virtual ~TDyskoteka() = default;
  virtual int setup();
};

extern std::shared_ptr<TSkatePark> skatepark;
extern std::shared_ptr<TBiblioteka> biblioteka;
extern std::shared_ptr<TDyskoteka> dyskoteka;
