// The settings record: audio volumes (0 to 1), screen mode and starting level, kept in
// an XML-like node that can be written to and read from "dane/options.dat". A file that
// cannot be read or written is reported on one line; the values in memory stay.
#pragma once
#include <memory>

#include "foundation/xml/xml_node.h"

class TOptions {
 public:
  std::shared_ptr<TXMLNode> settings;
  int screenMode = 1;
  float musicVol = 0.5f;
  float soundVol = 0.8f;
  int startingSeq = 0;

  TOptions();
  virtual ~TOptions() = default;

  // Writes the four values into the attributes of their names (added when missing).
  int save();
  // Missing attributes read as 0.
  int Load();
};

// The game's one settings record, made at start-up before any sound plays.
extern std::shared_ptr<TOptions> options;

int saveOptions();
