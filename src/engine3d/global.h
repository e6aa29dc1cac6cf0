// The engine's class-level state and its start-up and render functions: opening the
// graphics mode with its log, the OpenGL state the renderer relies on, ambient light,
// and the passes that animate the scene and render it through cameras.
#pragma once

#include <list>
#include <memory>
#include <string>

class TCamera;
class TMesh;

class TGlobal {
 public:
  using RenderList = std::list<std::shared_ptr<TMesh>>;

  TGlobal() = delete;

  static int width;
  static int height;
  static int mode;   // 1 full screen
  static int depth;  // 0 unless full screen
  static int rate;
  static float ambient_red, ambient_green, ambient_blue;  // 0 to 1
  static int renderedTris;
  static int cno;
  static std::string _ttt;  // the run's graphics log, one line per step

  // Folder that holds data/errorLog.txt; the per-user folder until the shell sets it.
  static void SetLogFolder(const std::string& folder);
  static std::string LogFolder();

  // Appends a line to the log and rewrites data/errorLog.txt with the whole log.
  static int _dodajLog(const std::string& text);
  static int Graphics3D(int width, int height, int depth = 0, int mode = 0, int rate = 60);
  static int Wireframe(int enable);
  // 0 to 255 scale, not clamped.
  static int AmbientLight(float red, float green, float blue);
  static int UpdateWorld(float speed = 1.0f);
  static int RenderWorld();
  // perspective 0: orthographic box; draw 0: set up the view and lights only.
  static int RenderCamAndLite(TCamera& camera, int perspective, int draw);
  static int RenderCamera(TCamera& camera);
  static int GraphicsInit();
  static int EnableStates();
  static int RenderListAdd(const std::shared_ptr<TMesh>& mesh, RenderList& list);
  static int UpdateSprites(TCamera& camera, RenderList& list);

 private:
  static int RenderPass(TCamera& camera, bool perspective, bool draw);
};

// Procedural forms.
int Graphics3D(int width, int height, int depth = 0, int mode = 0, int rate = 60);
int Wireframe(int enable);
int AmbientLight(float red, float green, float blue);
int UpdateWorld();
int RenderWorld();
int RenderCamera(const std::shared_ptr<TCamera>& camera);
