// Name placeholders of the event and quest texts: a piece between two "#" that is exactly
// "@IMIE@" or "@LOSOWY@".
#pragma once
#include <functional>
#include <memory>
#include <string>

class TKucyk;

// The text with every "#" dropped, "@IMIE@" pieces replaced by the pony's name ("" with no
// pony) and "@LOSOWY@" pieces by the name of a pony drawn anew for each. When none can be
// drawn, `nobody` stands in its place, its first letter a capital where a sentence begins.
std::string podstawImiona(const std::string& text, const std::shared_ptr<TKucyk>& pony,
                          const std::function<std::shared_ptr<TKucyk>()>& draw,
                          const std::string& nobody = "");
