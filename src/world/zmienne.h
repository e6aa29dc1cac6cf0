// Name placeholders of the event and quest texts: a piece between two "#" that is exactly
// "@IMIE@" or "@LOSOWY@".
#pragma once
#include <functional>
#include <memory>
#include <string>

class TKucyk;

// The text with every "#" dropped, "@IMIE@" pieces replaced by the pony's name and
// "@LOSOWY@" pieces by the name of a pony drawn anew for each; a missing pony gives "".
std::string podstawImiona(const std::string& text, const std::shared_ptr<TKucyk>& pony,
                          const std::function<std::shared_ptr<TKucyk>()>& draw);
