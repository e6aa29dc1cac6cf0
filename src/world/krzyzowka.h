// The newspaper's word-search puzzle. So far: the word list and an empty set-up.
#pragma once
#include <list>
#include <memory>
#include <string>

class TKrzyzowka {
 public:
  virtual ~TKrzyzowka() = default;
  virtual int setup();
  // The word-search screen behind a window.
  virtual int draw();
};

extern std::list<std::string> listaSlow;
extern std::shared_ptr<TKrzyzowka> krzyzowka;
