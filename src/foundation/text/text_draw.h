// Text laid into a pixel width: word-wrapped drawing (plain and zoomed), shortening with
// "...", and the pony-name placeholder. They draw in the 2D layer's current font, colour,
// alpha and scale and change none of them.
#pragma once
#include <functional>
#include <string>
#include <vector>

class TKucyk;

// (x, y) is the top-left of the first line; centred != 0 centres every line on x + width / 2.
int wyswietlTekst(const std::string& text, int x, int y, int width, int centred);
// For a zoomed page: measures unscaled, multiplies by `scale`; the caller sets the drawing
// scale and passes the width already zoomed.
int wyswietlSkalowanyTekst(const std::string& text, float x, float y, int width, float scale);
// The text, or a prefix of it followed by "..." so that it stays narrower than `width`.
std::string skrocTekst(const std::string& text, int width);
// Every word preceded by one space, "#PONYNAME#" words replaced by the pony's name.
std::string przetworz(const std::string& text, const TKucyk& pony);

// The layout behind the drawing functions, with the measure passed in.
using TextMeasure = std::function<int(const std::string&)>;
struct TextLine {
  std::string text;
  float x = 0;
  float y = 0;
};
std::vector<TextLine> layoutText(const std::string& text, int x, int y, int width, int centred,
                                 const TextMeasure& measure, int lineHeight);
std::vector<TextLine> layoutScaledText(const std::string& text, float x, float y, int width,
                                       float scale, const TextMeasure& measure, int lineHeight);
std::string skrocTekst(const std::string& text, int width, const TextMeasure& measure);
// The text, or its start and its end with "..." between them, no wider than `width`: a
// file name keeps its ending.
std::string cutMiddle(const std::string& text, int width, const TextMeasure& measure);
// A path as words that wyswietlTekst, which never splits a word, can lay into `width`: a
// blank after a '/' wherever the path must go on in the next line. Each piece is as long
// as a line allows, so no two share a line and no blank shows. A path that fits, or a
// piece between two '/' that is wider than a line, stays whole.
std::string breakablePath(const std::string& path, int width, const TextMeasure& measure);
