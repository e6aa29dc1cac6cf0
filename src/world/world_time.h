// The game clock and its 30-day calendar: one game minute per 1500 ms times the speed
// factor while a world scene runs, and the checks that hang on each minute, hour, day
// and month, run in a fixed order.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

class TKucyk;
class TSlub;
class TZawod;

// A calendar date and time of day.
struct TData {
  int s = 0;
  int m = 0;
  int g = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  // A wedding date keeps its calendar index here.
  int pomoc = 0;
};

// One day of the month's calendar.
class TDzien {
 public:
  virtual ~TDzien() = default;
  // 0 none, 1 beauty contest, 2 race, 3 wedding, 4 memory-card contest.
  int rodzajKonkursu = 0;
  // Weekday, 0 Monday to 6 Sunday.
  int nrDnia = 0;
  // Hour of the day's event.
  int godzinaK = 0;
  // 1 once the town's card game was played today.
  int odbyloSie = 0;
  // Show ids of the four theatre categories.
  std::array<int, 4> spektakl{};
  // Prize money of places 1 to 3.
  std::array<int, 3> nagroda{};
  // The couple on a wedding day.
  std::shared_ptr<TKucyk> kuc1;
  std::shared_ptr<TKucyk> kuc2;
};

class TWorldTime {
 public:
  static constexpr int kDays = 30;
  // The minute stamp of the last minute of this year still fits an int.
  static constexpr int kLastYear = 4000;

  TWorldTime();
  virtual ~TWorldTime() = default;

  // Scenario goal: kind (4 marks the tutorial game), target and the yes/no flag.
  int warunek = 0;
  int wartosc = 0;
  int takNie = 0;
  int dodWarunek = 0;
  std::shared_ptr<TKucyk> kucScenario;
  std::string scenariuszFileName;
  // Hint sequence of the first scenario.
  int hintNumber = 0;
  int hintUstawiony = 0;
  int usunietoKamieni = 0;
  std::shared_ptr<TKucyk> kucykGracza;
  int day = 0;
  int month = 0;
  int year = 0;
  int m = 0;
  int g = 0;
  // Millisecond-clock time of the tutorial's next step.
  int czasTutoriala = 0;
  int krokTutoriala = 0;
  // Day of the month of this month's illness (-1 none) and its hour.
  int choroba = 0;
  int godzinaChoroby = 0;
  int lekcja = 0;
  // The month's calendar: element i is day i + 1.
  std::array<std::shared_ptr<TDzien>, kDays> dzien;
  // Weekday of the month's first day.
  int startowyDzienMiesiaca = 0;
  // Speed factor: 0 stopped, 1 normal, 0.5 and 0.25 faster.
  float licznikCzasu = 0;
  // Weekday counter, one step a day.
  int licznikTygodnia = 0;
  int MinelaSekunda = 0;
  // Millisecond clock on the latest running frame, and when the next minute falls due.
  // Whole milliseconds: a float loses the millisecond once the uptime passes 2^24 ms.
  int actTime = 0;
  int destTime = 0;
  // Weekday names, "d1" to "d7".
  std::array<std::string, 7> dni;
  // 1 once the park's closing notice was shown today.
  int powiadomionoDzisiaj = 0;
  std::shared_ptr<TKucyk> kucykPomocnik;

  virtual int stopTime();
  virtual int normalTime();
  virtual int midTime();
  virtual int fastTime();
  virtual int liczbaMinut();
  virtual int dzienPracy();
  virtual int przeliczNaMinuty(int day, int month, int year, int hour, int minute);
  virtual int jest_pozno();
  virtual int jest_ranek();
  virtual int startPraca();
  virtual int setup();
  virtual int startNewTime();
  virtual int oczyscDni();
  virtual int wylosujDni();
  virtual std::string Slownie_Dzien();
  virtual int jestKucykWParku();
  virtual int kupionoZywnosc();
  // 1 when a wedding lies on that stored day of the current month.
  virtual int jestSlub(int storedDay);
  virtual TData najblizszaSobota();
  virtual std::shared_ptr<TKucyk> kucykTutoriala();
  virtual int sprawdzZdazenia(const std::string& place);
  virtual std::shared_ptr<TKucyk> wylosujKucyka();
  virtual std::shared_ptr<TKucyk> wylosujInnegoKucyka();
  virtual int kucGraczaSpiLubJestWpracy();
  virtual int sprawdzQuesty(const std::string& place);
  virtual int setupTutorial();
  virtual int ustawOfertePracy();
  virtual int sprawdzTutorial(const std::string& place);
  virtual int sprawdzOdkrycia(const std::string& place);
  virtual int sprawdzScenariusz();
  virtual int sprawdzKonkursy();
  virtual int sprawdzSluby();
  // A game menu has sent the game to the main menu (the farm fading with target 514 from
  // the park or the party, 0 from the farm): no scene that falls due on the clock takes
  // its place.
  static bool farmaDoMenu();
  virtual int sprawdzPrace(const std::string& place);
  // Lowers the traits of an ill pony back from work.
  virtual int sprawdzChorobePoPracy(const std::shared_ptr<TKucyk>& pony);
  virtual int sprawdzDni();
  virtual int sprawdzPogode();
  virtual int sprawdzChorobe(const std::string& place);
  virtual int sprawdzWiek();
  virtual int sprawdzCiaze(const std::string& place);
  virtual int sprawdzPoletka(const std::string& place);
  virtual std::shared_ptr<TKucyk> wylosujKucaGracza();
  virtual int sprawdzZachcianki();
  virtual int addMinute(const std::string& place, int flag);
  virtual int infoOKonkursie();
  virtual int tylkoDziesiecMinut();
  virtual int addhour(const std::string& place);
  virtual int addday();
  virtual int addmonth();
  virtual int update(const std::string& place);
  virtual int upgradeCiazy();
  virtual int saKuceNaFarmie();
  virtual int narodziny(const std::shared_ptr<TKucyk>& mother);
  virtual int stworzNowegoKucyka(const std::shared_ptr<TKucyk>& foal,
                                 const std::shared_ptr<TKucyk>& mother);
  virtual int prefday();
  virtual int prefmonth();
  virtual int slub(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2,
                   const std::list<std::shared_ptr<TKucyk>>& guests, int jedzenie, int miejsce,
                   int muza);
  // Today's wedding, or null (with a line) when none is planned today.
  virtual std::shared_ptr<TSlub> getSlub();
  virtual std::shared_ptr<TSlub> getSlubByDay(int day);

  // Sets the date and time, each brought into its range (day 1-30, month 1-12, year 1 to
  // kLastYear, hour 0-23, minute 0-59) with a line naming what was out of range.
  int ustawDate(int day, int month, int year, int hour, int minute);
  // Today's calendar day.
  TDzien& dzisiaj();
  // The grown-up notice for a pony of the player (a seam for tests).
  virtual int infoDoroslosci(const std::shared_ptr<TKucyk>& pony);
  // Runs a work notice; 1 when a promotion was accepted (a seam for tests).
  virtual int infoPracy(const std::shared_ptr<TKucyk>& pony, int kind,
                        const std::shared_ptr<TZawod>& job, const std::string& place);
  // Makes the pony ill with the kind and runs the illness notice (a seam for tests).
  virtual int infoChoroby(int kind, const std::shared_ptr<TKucyk>& pony);
  // Runs the scenario notice; 1 continues the game, 0 ends the scenario (a seam for tests).
  virtual int infoScenariusza(int kind);

 protected:
  // Fresh calendar days for the month starting on `startowyDzienMiesiaca`.
  void noweDni();
  // The tutorial's start and its fixed second job offer, at the top of every frame step.
  void hooksTutorial();
  // One frame of the first scenario's task hints.
  void hintStep();
};

extern std::shared_ptr<TWorldTime> WorldTime;
