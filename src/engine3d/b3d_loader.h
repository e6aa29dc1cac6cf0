// B3D model loader: tagged little-endian chunks read front to back into meshes,
// surfaces, brushes, textures, bones and their key tracks.
//
// A file the game cannot use is refused with a plat::RuntimeError ("Invalid b3d
// file", "Invalid b3d file version") or the stream's plat::StreamError ("Error
// reading from stream") for data cut short; a refused load leaves nothing in the
// scene and the current folder as it was. A file of no node, or whose first node is a
// bone, loads as null and leaves nothing in the scene either. Ids, indices and key
// frames that name nothing are dropped one by one, each with a line in the debug log.
#pragma once

#include <memory>
#include <string>

#include "engine3d/entity.h"

namespace plat {
class ReadStream;
}
class TMesh;

// The next four bytes as a tag, without moving the stream; empty at the end.
std::string ReadTag(plat::ReadStream& in);
// 1 for one of the nine chunk tags, else 0.
int NewTag(const std::string& tag);
// Bytes up to a zero byte, one ISO 8859-1 character each (UTF-8 in the result); the
// zero is consumed.
std::string b3dReadString(plat::ReadStream& in);

// Loads a model file under parent (may be null). The current folder is the model's
// folder while it loads, so texture names resolve beside the model. Throws "File not
// found" when the file cannot be opened. Returns the root entity when it is a mesh, else
// null.
std::shared_ptr<TMesh> LoadAnimB3D(const std::string& file, const TEntityPtr& parent = nullptr);
// The same from an open stream; texture names resolve in the current folder.
std::shared_ptr<TMesh> LoadAnimB3D(plat::ReadStream& in, const TEntityPtr& parent = nullptr);
