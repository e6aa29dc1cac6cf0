// The player's money. Every purchase, fee, wage, prize and sale goes through dodajKase,
// which also plays the sound of money going out or coming in.
#pragma once
#include <functional>
#include <memory>
#include <string>

class TKasa {
 public:
  static constexpr int kPaySound = 2;
  static constexpr int kIncomeSound = 3;

  // No bounds but the int's ends: callers that must not overspend check it first.
  int cash = 0;

  // Told the effect slot of every change of balance (tests watch it).
  static std::function<void(int slot)> soundWatcher;

  virtual ~TKasa() = default;

  // Negative amounts pay.
  virtual int dodajKase(int amount);
  // Takes a price off, as dodajKase with its negation: a price read at the int's lower end,
  // which an int cannot negate, pays that much in.
  int pay(long long price);
  virtual std::string stanKonta();

 private:
  int change(long long amount);
};

extern std::shared_ptr<TKasa> KasaGracza;
