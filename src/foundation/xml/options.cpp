/*
 * Copies four settings between the members and an attribute node, and that node to and from disk.
 * save pushes the members into the node before writing it, and Load fills the node before pulling
 * the members out, so a changed member reaches the file only through save.
 */
#include "foundation/xml/options.h"

#include "platform/app.h"
#include "platform/convert.h"
#include "platform/errors.h"

std::shared_ptr<TOptions> options;

namespace {
constexpr const char* kOptionsFile = "dane/options.dat";

// A loaded file may hold the attributes in another order or lack some.
void setAttribute(TXMLNode& node, const std::string& name, const std::string& value) {
  // This vector shares its attribute objects with the list the node is written from, so changing a
  // value here changes what Save puts out.
  for (const auto& a : node.attributes) {
    if (a && a->name == name) {
      a->value = value;
      return;
    }
  }
  node.appendAttribute(TAttribute::Create(name, value));
}

}  // namespace

TOptions::TOptions() {
  settings = TXMLNode::Create("<item></item>");
  settings->nodeName = "settings";
  settings->appendAttribute(TAttribute::Create("screenMode", plat::toText(screenMode)));
  settings->appendAttribute(TAttribute::Create("musicVol", plat::toText(musicVol)));
  settings->appendAttribute(TAttribute::Create("soundVol", plat::toText(soundVol)));
  settings->appendAttribute(TAttribute::Create("startingLevel", plat::toText(startingSeq)));
}

int TOptions::save() {
  setAttribute(*settings, "screenMode", plat::toText(screenMode));
  setAttribute(*settings, "musicVol", plat::toText(musicVol));
  setAttribute(*settings, "soundVol", plat::toText(soundVol));
  setAttribute(*settings, "startingLevel", plat::toText(startingSeq));
  try {
    settings->Save(kOptionsFile);
  } catch (const plat::RuntimeError& e) {
    plat::print(e.what());
  }
  return 0;
}

int TOptions::Load() {
  try {
    // A failed open throws before the node is touched, and the early return skips the assignments
    // below. An empty file also leaves the node alone, so the members are then refilled from its
    // current attributes.
    settings->Load(kOptionsFile);
  } catch (const plat::RuntimeError& e) {
    plat::print(e.what());
    return 0;
  }
  screenMode = plat::textToInt(settings->getAttribute("screenMode"));
  musicVol = static_cast<float>(plat::textToFloat(settings->getAttribute("musicVol")));
  soundVol = static_cast<float>(plat::textToFloat(settings->getAttribute("soundVol")));
  startingSeq = plat::textToInt(settings->getAttribute("startingLevel"));
  return 0;
}

int saveOptions() {
  if (options) options->save();
  return 0;
}
