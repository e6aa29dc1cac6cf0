// The measuring stick for a frame loop's processor use: a minimal program that presents
// one 800 x 600 texture as one quad over the whole desktop, 60 times a second (swap
// interval 1, and a sleep where the swap does not wait). Run it in a process of its own.
#pragma once
#include <GL/gl.h>
#include <SDL.h>
#include <sys/resource.h>

#include <vector>

namespace bench {

// Processor seconds (all threads) this process has used.
inline double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Processor seconds per second over `ms` after half a second of settling; `fps` gets the
// frames presented a second. -1 when no window opens.
inline double oneQuadCores(int ms, double& fps) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Made at the desktop's size: without a window manager (Xvfb) a full-screen request
  // leaves an 800 x 600 window while SDL reports the desktop's size, and the quad would
  // fill only that window.
  SDL_Rect desktop{0, 0, 800, 600};
  SDL_GetDisplayBounds(0, &desktop);
  SDL_Window* window =
      SDL_CreateWindow("quad", desktop.x, desktop.y, desktop.w, desktop.h,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!window) return -1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return -1;
  SDL_GL_SetSwapInterval(1);
  std::vector<unsigned char> pixels(800 * 600 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 800, 600, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glEnable(GL_TEXTURE_2D);
  int w = 0, h = 0;
  auto frame = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_GL_GetDrawableSize(window, &w, &h);
    glViewport(0, 0, w, h);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, 1);
    glTexCoord2f(0, 0);
    glVertex2f(-1, 1);
    glEnd();
    SDL_GL_SwapWindow(window);
  };
  auto run = [&](int length) {
    const Uint64 start = SDL_GetTicks64();
    int n = 1;
    for (; SDL_GetTicks64() - start < Uint64(length); ++n) {
      frame();
      const Uint64 due = start + Uint64(n) * 1000 / 60;
      const Uint64 now = SDL_GetTicks64();
      if (due > now) SDL_Delay(Uint32(due - now));
    }
    return n - 1;
  };
  run(500);  // as the measured loop settles first
  const double cpu0 = cpuSeconds();
  const Uint64 t0 = SDL_GetTicks64();
  const int frames = run(ms);
  const double seconds = (SDL_GetTicks64() - t0) / 1000.0;
  const double result = (cpuSeconds() - cpu0) / seconds;
  fps = frames / seconds;
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return result;
}

}  // namespace bench
