#include "foundation/xml/options.h"

#include "platform/convert.h"

std::shared_ptr<TOptions> options;

namespace {
constexpr const char* kOptionsFile = "dane/options.dat";
}

TOptions::TOptions() {
  settings = TXMLNode::Create("<item></item>");
  settings->nodeName = "settings";
  settings->appendAttribute(TAttribute::Create("screenMode", plat::toText(screenMode)));
  settings->appendAttribute(TAttribute::Create("musicVol", plat::toText(musicVol)));
  settings->appendAttribute(TAttribute::Create("soundVol", plat::toText(soundVol)));
  settings->appendAttribute(TAttribute::Create("startingLevel", plat::toText(startingSeq)));
}

int TOptions::save() {
  // The attributes are addressed by position, as the constructor made them.
  auto& a = settings->attributes;
  if (a.size() > 0) a[0]->value = plat::toText(screenMode);
  if (a.size() > 1) a[1]->value = plat::toText(musicVol);
  if (a.size() > 2) a[2]->value = plat::toText(soundVol);
  if (a.size() > 3) a[3]->value = plat::toText(startingSeq);
  settings->Save(kOptionsFile);
  return 0;
}

int TOptions::Load() {
  settings->Load(kOptionsFile);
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
