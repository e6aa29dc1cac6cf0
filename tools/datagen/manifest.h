// The generator's manifest: one generated file a line, tab-separated.
#pragma once
#include <string>
#include <vector>

namespace datagen {

// Columns: path, kind, size, frames, hot spot, colour, label.
//   size    images "WxH" (the whole file); sounds "<n>ms"; fonts "<n>%" (their width);
//           otherwise "-"
//   frames  images "1", "<n>h" (side by side) or "<n>v" (stacked); sounds "loop" or "once"
//   hot     images "x,y", "c" (centre) or "-"; where a pointer's tip is drawn
//   colour  "#rrggbb" or "-"
//   label   the text drawn on the picture, the sound recipe, or the source of a copy or
//           a font;
//           for "band" overlays the rows and the design, "64-159 heart"; for "fur"
//           textures "body", "hair" or "rainbow"; for "citymap" the town places file and
//           the farms file, "|" between them, relative to the manifest's folder
struct Entry {
  int line = 0;
  std::string path, kind, colour, label;
  int width = 0, height = 0;  // images
  int frames = 1;
  bool vertical = false;
  int hotX = -1, hotY = -1;   // -1: none
  int millis = 0;             // sounds
  int percent = 100;          // fonts: their width against the source's
  bool loop = false;
  // Kind "band": the rows drawn on (the rest stays transparent) and the design.
  int bandFirst = 0, bandLast = -1;
  std::string design;
  // Kind "citymap": the labelled spots, filled in from the files the label names.
  struct Spot {
    int x = 0, y = 0, w = 0, h = 0;
    std::string text;
  };
  std::vector<Spot> spots;

  bool isImage() const;
  bool isSound() const { return kind == "sound"; }
  bool isCopy() const { return kind == "copy"; }
  // A TrueType font made narrower than its source.
  bool isFont() const { return kind == "font"; }
  int cellWidth() const { return vertical ? width : width / frames; }
  int cellHeight() const { return vertical ? height / frames : height; }
};

// Parses the manifest text. Lines starting with '#' and blank lines are skipped. A bad
// line adds a message to `errors` (with its line number) and is left out.
std::vector<Entry> parseManifest(const std::string& text, std::vector<std::string>& errors);

}  // namespace datagen
