// The game clock and calendar. So far: its fields and an empty set-up.
#pragma once
#include <array>
#include <memory>
#include <string>

class TKucyk;

class TDzien {
 public:
  virtual ~TDzien() = default;
  int dzien = 0;
  int typ = 0;
};

class TWorldTime {
 public:
  virtual ~TWorldTime() = default;
  // Minute, hour, day, month and year of the game clock.
  int m = 0;
  int g = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  // Speed factor of the clock: 1, 0.5, 0.25; 0 stops it.
  float licznikCzasu = 0;
  int warunek = 0;
  int lekcja = 0;
  int krokTutoriala = 0;
  int czasTutoriala = 0;
  std::shared_ptr<TKucyk> kucScenario;
  std::shared_ptr<TKucyk> kucykGracza;
  std::shared_ptr<TKucyk> kucykPomocnik;
  std::string plikScenariusza;
  // Calendar days of the month and weekday names.
  std::array<std::shared_ptr<TDzien>, 30> dzien;
  std::array<std::string, 7> dni;
  virtual int setup();
  // File name of the running scenario.
  std::string scenariuszFileName;
  // A new game's clock, calendar and tutorial; nothing to reset yet.
  virtual int startNewTime();
  virtual int oczyscDni();
  virtual int wylosujDni();
  virtual int setupTutorial();
};

extern std::shared_ptr<TWorldTime> WorldTime;
