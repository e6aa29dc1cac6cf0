// Saves crafted to cost much, each a few kilobytes unless said otherwise: what they ask
// for is bounded by what the file holds. save_bench loads them without models,
// whole_load_bench through the game's whole load at start-up.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// A full save counting `ponies` pony groups, each holding `group`.
inline std::string craftedPonies(int ponies, const std::string& group) {
  std::string text =
      "Profile{\nrodzaj=\"pelny\"\nLiczbaKucykow=" + std::to_string(ponies) + "\nKucyki{\n";
  for (int n = 0; n < ponies; ++n) text += "Kucyk_" + std::to_string(n) + "{" + group + "}\n";
  return text + "}\n}\n";
}

struct Crafted {
  const char* name;
  std::string (*make)();
};

inline const Crafted kCrafted[] = {
    // 60 bytes counting ten thousand ponies.
    {"pony_count_10000",
     [] { return std::string("Profile{\nrodzaj=\"pelny\"\nLiczbaKucykow=10000\n}\n"); }},
    // Empty pony groups (3.5 KB, 12 KB, 129 KB): a hundred missing keys each.
    {"empty_pony_groups_300", [] { return craftedPonies(300, ""); }},
    {"empty_pony_groups_1000", [] { return craftedPonies(1000, ""); }},
    {"empty_pony_groups_10000", [] { return craftedPonies(10000, ""); }},
    // A thousand ponies each counting ten thousand shows, acquaintances or items.
    {"shows_1000x10000", [] { return craftedPonies(1000, "Spektakle{ilosc=10000}"); }},
    {"acquaintances_1000x10000", [] { return craftedPonies(1000, "Znajomosci{ilosc=\"10000\"}"); }},
    {"items_1000x10000", [] { return craftedPonies(1000, "RzeczyOsobiste{ilosc=10000}"); }},
    // A thousand weddings each counting ten thousand guests.
    {"weddings_1000x10000",
     [] {
       std::string t = "Profile{\nrodzaj=\"pelny\"\nsluby{\nilosc=1000\n";
       for (int n = 1; n <= 1000; ++n) t += "s" + std::to_string(n) + "{goscie=10000}\n";
       return t + "}\n}\n";
     }},
    // Counts that disagree with the records: 28 fences under a count of 2, a count of -1.
    {"fences_past_their_count",
     [] {
       std::string t = "Profile{\nrodzaj=\"pelny\"\nFarma{\nPlotki{\nilosc=2\n";
       for (int n = 1; n <= 28; ++n) t += "P" + std::to_string(n) + "=\"1 100 100\"\n";
       return t + "}\nRosliny{\nIlosc=-1\n}\n}\n}\n";
     }},
    // A farm a thousand million tiles a side, every list of it counting a thousand million.
    {"farm_counts_1000000000",
     [] {
       std::string t =
           "Profile{\nrodzaj=\"pelny\"\nFarma{\nSzerokosc=1000000000\nWysokosc=1000000000\n";
       for (const char* g :
            {"Trawa", "Rosliny", "Dekory", "wyrzutnie", "klasy", "Plotki", "Pilki", "Specjalne",
             "Plytki", "Podlogi", "Stajnie", "Plamy", "Kolektory", "kupionaZywnosc", "hodowla"})
         t += std::string(g) + "{\nIlosc=1000000000\nilosc=1000000000\n}\n";
       return t + "}\nChmury{\niloscFarma=1000000000\n}\n}\n";
     }},
    // A 4 KB definition used eight times on each of a hundred lines (6 KB).
    {"definition_4KBx800",
     [] {
       std::string t = "#define d \"" + std::string(4096, 'x') + "\"\nProfile{\nrodzaj=\"pelny\"\n";
       for (int n = 0; n < 100; ++n) t += "k" + std::to_string(n) + "=d,d,d,d,d,d,d,d\n";
       return t + "}\n";
     }},
    // 1.8 MB: a megabyte defined once and used eight times on each of 20,000 lines.
    {"definition_1MBx160000",
     [] {
       std::string t = "#define d \"" + std::string(std::size_t{1} << 20, 'x') +
                       "\"\nProfile{\nrodzaj=\"pelny\"\n";
       for (int n = 0; n < 20000; ++n) t += "k" + std::to_string(n) + "=d,d,d,d,d,d,d,d\n";
       return t + "}\n";
     }},
    // 2.9 MB: 120,000 definitions, each used once.
    {"definitions_120000",
     [] {
       std::string t;
       for (int n = 0; n < 120000; ++n)
         t += "#define D" + std::to_string(n) + " " + std::to_string(n) + "\n";
       t += "Profile{\nrodzaj=\"pelny\"\n";
       for (int n = 0; n < 120000; ++n)
         t += "k" + std::to_string(n) + "=d" + std::to_string(n) + "\n";
       return t + "}\n";
     }},
};

// Resident memory in kilobytes by a field of /proc/self/status.
inline long residentKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  return 0;
}

}  // namespace bench
