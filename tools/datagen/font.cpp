/*
 * Narrows a TrueType font by a width factor and builds a new font file, with heights unchanged.
 * condenseFont checks the factor, and Condenser then works in a fixed order: readTables copies the
 * tables into a map by tag, condenseGlyphs and condenseMetrics rewrite them there, and write lays
 * them out with fresh checksums. The first step that fails explains itself in why and leaves out
 * untouched. Glyph instructions are copied unscaled.
 */
#include "font.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace datagen {

namespace {

// Reads big-endian numbers. A read past the end gives 0 and clears ok for good, so a caller can
// read several fields and check once. It refers to the string without copying it, so later changes
// to that string show up in its reads.
struct Reader {
  const std::string& s;
  bool ok = true;
  std::uint32_t u(std::size_t at, int bytes) {
    if (at + std::size_t(bytes) > s.size()) {
      ok = false;
      return 0;
    }
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | std::uint8_t(s[at + std::size_t(i)]);
    return v;
  }
  std::uint16_t u16(std::size_t at) { return std::uint16_t(u(at, 2)); }
  std::int16_t i16(std::size_t at) { return std::int16_t(u(at, 2)); }
  std::uint32_t u32(std::size_t at) { return u(at, 4); }
};

void put16(std::string& s, std::uint16_t v) {
  s += char(v >> 8);
  s += char(v & 0xFF);
}

// Overwrites in place; both bytes must already exist.
void set16(std::string& s, std::size_t at, std::uint16_t v) {
  s[at] = char(v >> 8);
  s[at + 1] = char(v & 0xFF);
}

void put32(std::string& s, std::uint32_t v) {
  put16(s, std::uint16_t(v >> 16));
  put16(s, std::uint16_t(v & 0xFFFF));
}

// Sums big-endian 32-bit words, wrapping on overflow, with a short tail filled up with zeros:
// bytes 00 00 00 01 02 give 0x02000001.
std::uint32_t checksum(const std::string& t) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < t.size(); i += 4) {
    std::uint32_t v = 0;
    for (std::size_t j = 0; j < 4; ++j)
      v = (v << 8) | (i + j < t.size() ? std::uint8_t(t[i + j]) : 0u);
    sum += v;
  }
  return sum;
}

class Condenser {
 public:
  Condenser(const std::string& ttf, double f) : r_{ttf}, ttf_(ttf), f_(f) {}

  bool run(std::string& out, std::string& why) {
    if (!readTables(why) || !condenseGlyphs(why) || !condenseMetrics(why)) return false;
    out = write();
    return true;
  }

 private:
  // Rounds to the nearest unit: at factor 0.8, 101 becomes 81. An advance width above 32767 wraps
  // here, and the caller's cast back to uint16_t restores it.
  std::int16_t sx(double v) const { return std::int16_t(std::lround(v * f_)); }

  bool readTables(std::string& why) {
    const std::uint32_t version = r_.u32(0);
    if (version != 0x00010000u && version != 0x74727565u) {
      why = "not a TrueType font";
      return false;
    }
    const int n = r_.u16(4);
    for (int i = 0; i < n; ++i) {
      // The header takes 12 bytes and each record 16: tag, checksum, offset, length. Record 2
      // therefore starts at 44.
      const std::size_t rec = 12 + std::size_t(i) * 16;
      const std::string tag = ttf_.substr(rec, 4);
      const std::uint32_t at = r_.u32(rec + 8), len = r_.u32(rec + 12);
      if (!r_.ok || std::size_t(at) + len > ttf_.size()) {
        why = "table " + tag + " runs past the end of the file";
        return false;
      }
      tables_[tag] = ttf_.substr(at, len);
    }
    // Later steps fetch these with operator[], which would silently create an empty table for a
    // missing one.
    for (const char* need : {"head", "hhea", "hmtx", "maxp", "loca", "glyf"})
      if (!tables_.count(need)) {
        why = std::string("no ") + need + " table";
        return false;
      }
    return true;
  }

  // Every simple glyph is written out again with its x coordinates scaled (all deltas as
  // words); composite glyphs get their offsets scaled.
  bool condenseGlyphs(std::string& why) {
    const std::string& head = tables_["head"];
    const std::string& loca = tables_["loca"];
    const std::string& glyf = tables_["glyf"];
    Reader h{head}, l{loca};
    const int glyphs = Reader{tables_["maxp"]}.u16(4);
    const bool longLoca = h.i16(50) != 0;
    std::vector<std::uint32_t> offsets;
    // loca has one entry more than there are glyphs, since a glyph's length is the gap to the next
    // entry. The short form stores half the offset, so 50 means byte 100.
    for (int i = 0; i <= glyphs; ++i)
      offsets.push_back(longLoca ? l.u32(std::size_t(i) * 4) : 2u * l.u16(std::size_t(i) * 2));
    if (!l.ok || !h.ok) {
      why = "short loca or head table";
      return false;
    }
    std::string newGlyf, newLoca;
    for (int i = 0; i < glyphs; ++i) {
      put32(newLoca, std::uint32_t(newGlyf.size()));
      const std::uint32_t from = offsets[std::size_t(i)], to = offsets[std::size_t(i) + 1];
      // A glyph with no outline, such as a space, has no data; its new loca entry is already
      // written and equals the next one.
      if (to <= from) continue;
      if (to > glyf.size()) {
        why = "glyph " + std::to_string(i) + " runs past the glyf table";
        return false;
      }
      std::string out;
      if (!glyph(glyf.substr(from, to - from), out)) {
        why = "glyph " + std::to_string(i) + " cannot be read";
        return false;
      }
      newGlyf += out;
      while (newGlyf.size() % 4) newGlyf += '\0';
    }
    put32(newLoca, std::uint32_t(newGlyf.size()));
    // head, loca and glyf refer to the map's own strings, so the old glyph data is gone from here
    // on.
    tables_["glyf"] = newGlyf;
    tables_["loca"] = newLoca;
    std::string& hd = tables_["head"];
    // Only the left and right limits of the font's bounding box are scaled; the vertical ones
    // between and after them stay.
    set16(hd, 36, std::uint16_t(sx(h.i16(36))));
    set16(hd, 40, std::uint16_t(sx(h.i16(40))));
    set16(hd, 50, 1);  // long offsets
    // Clears the whole-file checksum adjustment, because write must sum the file with this field
    // at zero.
    set16(hd, 8, 0);
    set16(hd, 10, 0);
    return true;
  }

  // The ten-byte header holds the contour count and the bounding box; a negative count marks a
  // glyph made of other glyphs.
  bool glyph(const std::string& in, std::string& out) {
    Reader g{in};
    const std::int16_t contours = g.i16(0);
    out = in.substr(0, 10);
    set16(out, 2, std::uint16_t(sx(g.i16(2))));
    set16(out, 6, std::uint16_t(sx(g.i16(6))));
    if (contours >= 0) return simple(in, contours, out);
    return composite(in, out);
  }

  bool simple(const std::string& in, int contours, std::string& out) {
    Reader g{in};
    std::size_t at = 10;
    int points = 0;
    for (int c = 0; c < contours; ++c, at += 2) {
      // Each entry is the index of a contour's last point, so the final one plus 1 is the number
      // of points.
      points = g.u16(at) + 1;
      put16(out, g.u16(at));
    }
    const std::uint16_t instr = g.u16(at);
    at += 2;
    if (!g.ok || at + instr > in.size()) return false;
    put16(out, instr);
    out += in.substr(at, instr);
    at += instr;
    std::vector<std::uint8_t> flags;
    while (int(flags.size()) < points) {
      const std::uint8_t fl = std::uint8_t(g.u(at++, 1));
      flags.push_back(fl);
      // Bit 8 says that a repeat count follows: a flag with count 3 stands for four points.
      if (fl & 8) {
        const int repeat = int(g.u(at++, 1));
        for (int k = 0; k < repeat; ++k) flags.push_back(fl);
      }
      if (!g.ok) return false;
    }
    // Cuts off a repeat that ran past the last point.
    flags.resize(std::size_t(points));
    // With shortBit set, the delta is one byte and sameBit gives its sign. Otherwise sameBit means
    // no change, and a clear sameBit means a signed word follows. The read position is shared, so
    // x must be decoded before y.
    const auto coords = [&](std::uint8_t shortBit, std::uint8_t sameBit) {
      std::vector<int> v;
      int pos = 0;
      for (std::uint8_t fl : flags) {
        if (fl & shortBit) {
          const int d = int(g.u(at++, 1));
          pos += (fl & sameBit) ? d : -d;
        } else if (!(fl & sameBit)) {
          pos += g.i16(at);
          at += 2;
        }
        v.push_back(pos);
      }
      return v;
    };
    const std::vector<int> xs = coords(2, 16), ys = coords(4, 32);
    if (!g.ok) return false;
    // Clearing the short, same and repeat bits is what tells a reader that every delta is a full
    // word.
    for (std::uint8_t fl : flags) out += char(fl & 0x41);  // on-curve and overlap kept
    int last = 0;
    for (int x : xs) {
      // Positions are scaled, not deltas, so rounding does not add up. At factor 0.5, x = 1, 2, 3
      // becomes 1, 1, 2, while scaling each step of 1 would end at 3.
      const int scaled = sx(x);
      put16(out, std::uint16_t(std::int16_t(scaled - last)));
      last = scaled;
    }
    last = 0;
    for (int y : ys) {
      put16(out, std::uint16_t(std::int16_t(y - last)));
      last = y;
    }
    return true;
  }

  bool composite(const std::string& in, std::string& out) {
    Reader g{in};
    std::size_t at = 10;
    std::uint16_t fl = 0;
    do {
      fl = g.u16(at);
      const std::uint16_t index = g.u16(at + 2);
      at += 4;
      int a1 = 0, a2 = 0;
      if (fl & 1) {
        a1 = g.i16(at);
        a2 = g.i16(at + 2);
        at += 4;
      } else {
        a1 = (fl & 2) ? int(std::int8_t(g.u(at, 1))) : int(g.u(at, 1));
        a2 = (fl & 2) ? int(std::int8_t(g.u(at + 1, 1))) : int(g.u(at + 1, 1));
        at += 2;
      }
      // Offsets in font units are scaled; point numbers stay.
      if (fl & 2) a1 = sx(a1);
      // Arguments are written as words whatever their old size, so bit 1 has to be set.
      put16(out, std::uint16_t(fl | 1));
      put16(out, index);
      put16(out, std::uint16_t(std::int16_t(a1)));
      put16(out, std::uint16_t(std::int16_t(a2)));
      // An optional scale of one, two or four words follows and is copied as it is.
      const std::size_t extra = (fl & 8) ? 2 : (fl & 0x40) ? 4 : (fl & 0x80) ? 8 : 0;
      if (at + extra > in.size()) return false;
      out += in.substr(at, extra);
      at += extra;
    } while ((fl & 0x20) && g.ok);
    // Instructions, with their length in front, come once after the last component.
    if (fl & 0x100) {
      const std::uint16_t n = g.u16(at);
      if (at + 2 + n > in.size()) return false;
      out += in.substr(at, 2 + std::size_t(n));
    }
    return g.ok;
  }

  bool condenseMetrics(std::string& why) {
    std::string& hhea = tables_["hhea"];
    std::string& hmtx = tables_["hmtx"];
    Reader h{hhea};
    const int metrics = h.u16(34);
    const int glyphs = Reader{tables_["maxp"]}.u16(4);
    if (!h.ok || std::size_t(metrics) * 4 + std::size_t(glyphs - metrics) * 2 > hmtx.size()) {
      why = "short hmtx table";
      return false;
    }
    Reader m{hmtx};
    for (int i = 0; i < glyphs; ++i) {
      // The first glyphs have an advance width and a left bearing, the rest a bearing only. With
      // metrics = 3, glyph 5 is at 12 + 4 = 16.
      const std::size_t at = i < metrics ? std::size_t(i) * 4
                                         : std::size_t(metrics) * 4 + std::size_t(i - metrics) * 2;
      if (i < metrics) {
        // m reads the same string that is being changed; this works because each value is read
        // before it is overwritten.
        set16(hmtx, at, std::uint16_t(sx(m.u16(at))));
        set16(hmtx, at + 2, std::uint16_t(sx(m.i16(at + 2))));
      } else {
        set16(hmtx, at, std::uint16_t(sx(m.i16(at))));
      }
    }
    set16(hhea, 10, std::uint16_t(sx(h.u16(10))));
    for (std::size_t at : {std::size_t(12), std::size_t(14), std::size_t(16)})
      set16(hhea, at, std::uint16_t(sx(h.i16(at))));
    if (tables_.count("OS/2") && tables_["OS/2"].size() >= 4)
      set16(tables_["OS/2"], 2, std::uint16_t(sx(Reader{tables_["OS/2"]}.i16(2))));
    // Device widths and kerning in the old widths would undo the narrowing.
    for (const char* drop : {"hdmx", "LTSH", "VDMX", "kern", "GPOS"}) tables_.erase(drop);
    return true;
  }

  std::string write() {
    const auto n = std::uint16_t(tables_.size());
    // The directory header describes a binary search: 12 tables give pow2 = 8 and log2 = 3, then
    // 128 and 64 for the two byte ranges.
    std::uint16_t pow2 = 1, log2 = 0;
    while (pow2 * 2 <= n) {
      pow2 = std::uint16_t(pow2 * 2);
      ++log2;
    }
    std::string out;
    put32(out, 0x00010000u);
    put16(out, n);
    put16(out, std::uint16_t(pow2 * 16));
    put16(out, log2);
    put16(out, std::uint16_t(n * 16 - pow2 * 16));
    std::size_t at = 12 + std::size_t(n) * 16;
    std::string body;
    std::size_t headAt = 0;
    // The map yields tags in sorted order, as that search needs. The recorded length leaves out
    // the padding.
    for (const auto& [tag, t] : tables_) {
      if (tag == "head") headAt = at + body.size();
      out += tag;
      put32(out, checksum(t));
      put32(out, std::uint32_t(at + body.size()));
      put32(out, std::uint32_t(t.size()));
      body += t;
      while (body.size() % 4) body += '\0';
    }
    out += body;
    // Chosen so that the finished file sums to the constant. Tables start on multiples of four, so
    // the field fills exactly one summed word.
    const std::uint32_t adjust = 0xB1B0AFBAu - checksum(out);
    out[headAt + 8] = char(adjust >> 24);
    out[headAt + 9] = char((adjust >> 16) & 0xFF);
    out[headAt + 10] = char((adjust >> 8) & 0xFF);
    out[headAt + 11] = char(adjust & 0xFF);
    return out;
  }

  Reader r_;
  const std::string& ttf_;
  double f_;
  std::map<std::string, std::string> tables_;
};

}  // namespace

bool condenseFont(const std::string& ttf, double factor, std::string& out, std::string& why) {
  // Written as a negated test so that NaN is refused too.
  if (!(factor > 0 && factor <= 1)) {
    why = "the width factor must be above 0 and at most 1";
    return false;
  }
  return Condenser(ttf, factor).run(out, why);
}

}  // namespace datagen
