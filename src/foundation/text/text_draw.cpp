/*
 * Fits text into a pixel width by wrapping, shortening or breaking it, and fills in pony names.
 * The layout functions only compute lines and take the measure as a parameter; the wyswietl
 * functions supply the current font's measure and height and draw the result. The font must
 * therefore be set before they are called.
 */
#include "foundation/text/text_draw.h"

#include "foundation/gfx/utils.h"
#include "foundation/places/pony_access.h"
#include "platform/font.h"
#include "platform/text.h"

namespace {

int currentWidth(const std::string& s) { return plat::textWidth(s); }

void drawLines(const std::vector<TextLine>& lines) {
  for (const TextLine& l : lines) plat::drawText(l.text, l.x, l.y);
}

}  // namespace

std::vector<TextLine> layoutText(const std::string& text, int x, int y, int width, int centred,
                                 const TextMeasure& measure, int lineHeight) {
  std::vector<TextLine> out;
  // From here on x is the centre line when centring, and the left edge otherwise.
  if (centred != 0) x += width / 2;
  // Captures by reference, so each call sees the y that the loop has moved on.
  auto place = [&](const std::string& line) {
    // Centring counts the trailing space, so lines sit half a space left of the centre.
    const int left = centred != 0 ? x - measure(line) / 2 : x;
    out.push_back({line, static_cast<float>(left), static_cast<float>(y)});
  };
  std::string line;
  for (const std::string& word : splitString(text, " ")) {
    std::string candidate = line + word + " ";
    // At 10 pixels a character and a width of 60, "ab cd ef" gives "ab cd " (exactly 60, which
    // fits) and then "ef ". A word wider than the width is not split: the line so far is placed,
    // even if empty, and the word starts the next one.
    if (measure(candidate) > width) {
      place(line);
      y += lineHeight;
      line = word + " ";
    } else {
      line = std::move(candidate);
    }
  }
  // The last line is still pending after the loop; an empty text also yields one line.
  place(line);
  return out;
}

std::vector<TextLine> layoutScaledText(const std::string& text, float x, float y, int width,
                                       float scale, const TextMeasure& measure, int lineHeight) {
  std::vector<TextLine> out;
  std::string line;
  for (const std::string& word : splitString(text, " ")) {
    std::string candidate = line + word + " ";
    if (static_cast<float>(measure(candidate)) * scale > static_cast<float>(width)) {
      out.push_back({line, x, y});
      y += static_cast<float>(lineHeight) * scale;
      line = word + " ";
    } else {
      line = std::move(candidate);
    }
  }
  out.push_back({line, x, y});
  return out;
}

std::string skrocTekst(const std::string& text, int width, const TextMeasure& measure) {
  std::string result;
  // Works by code point, so a multi-byte character is never cut in half.
  for (char32_t c : plat::utf8Decode(text)) {
    std::string withChar = result;
    plat::utf8Append(withChar, c);
    // Room for the ellipsis is kept at every character, the last one included.
    if (measure(withChar + "...") >= width) return result + "...";
    result = std::move(withChar);
  }
  return result;
}

int wyswietlTekst(const std::string& text, int x, int y, int width, int centred) {
  drawLines(layoutText(text, x, y, width, centred, currentWidth, plat::textHeight()));
  return 0;
}

int wyswietlSkalowanyTekst(const std::string& text, float x, float y, int width, float scale) {
  drawLines(layoutScaledText(text, x, y, width, scale, currentWidth, plat::textHeight()));
  return 0;
}

std::string skrocTekst(const std::string& text, int width) {
  return skrocTekst(text, width, currentWidth);
}

std::string cutMiddle(const std::string& text, int width, const TextMeasure& measure) {
  if (measure(text) <= width) return text;
  const std::u32string chars = plat::utf8Decode(text);
  std::size_t head = 0, tail = 0;
  const auto joined = [&](std::size_t h, std::size_t t) {
    std::string s;
    for (std::size_t i = 0; i < h; ++i) plat::utf8Append(s, chars[i]);
    s += "...";
    for (std::size_t i = chars.size() - t; i < chars.size(); ++i) plat::utf8Append(s, chars[i]);
    return s;
  };
  // A character from the start and one from the end in turn, while they fit.
  for (bool front = true; head + tail < chars.size(); front = !front) {
    const std::size_t h = head + (front ? 1 : 0), t = tail + (front ? 0 : 1);
    // At 10 pixels a character and a width of 70, "abcdefgh" grows through "a...", "a...h" and
    // "ab...h" to "ab...gh"; "abc...gh" would be 80, so the loop ends.
    if (measure(joined(h, t)) > width) break;
    head = h;
    tail = t;
  }
  return joined(head, tail);
}

std::string breakablePath(const std::string& path, int width, const TextMeasure& measure) {
  if (measure(path + " ") <= width) return path;
  std::string out, piece;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t slash = path.find('/', at);
    const std::size_t end = slash == std::string::npos ? path.size() : slash + 1;
    const std::string part = path.substr(at, end - at);
    at = end;
    // The blank is measured too, because layoutText measures each word with one. At 10 pixels a
    // character and a width of 60, "ab/cd/ef" becomes "ab/ cd/ef".
    if (!piece.empty() && measure(piece + part + " ") > width) {
      out += piece + " ";
      piece.clear();
    }
    piece += part;
  }
  return out + piece;
}

std::string przetworz(const std::string& text, const TKucyk& pony) {
  const std::string name = ponyName(pony);
  std::string out;
  for (const std::string& word : splitString(text, " ")) {
    out += ' ';
    // Only a whole word matches; a placeholder with punctuation attached stays as it is.
    out += word == "#PONYNAME#" ? name : word;
  }
  return out;
}
