/*
 * Creates lights, keeps them in one static list and feeds them to OpenGL's eight numbered lights.
 * The setters only convert and store values; colour, range, cone and placement reach OpenGL when
 * Update runs. Update draws its number from a static counter that wraps at the created count, so a
 * light object owns no fixed OpenGL number.
 */
#include "engine3d/light.h"

#include <GL/glew.h>

#include <algorithm>

TLight::LightList TLight::light_list;
std::array<int, 8> TLight::gl_light = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_LIGHT3,
                                       GL_LIGHT4, GL_LIGHT5, GL_LIGHT6, GL_LIGHT7};
int TLight::no_lights = 0;
int TLight::max_lights = 8;
int TLight::light_no = 0;

std::shared_ptr<TLight> TLight::CreateLight(int type, const TEntityPtr& parent) {
  auto light = std::make_shared<TLight>();
  light->light_type = type;
  light->class_name = "LIGHT";
  // Nothing has been counted or listed yet, so at the limit the new object is simply dropped.
  // Callers must test for null before using the procedural setters, which dereference the pointer.
  if (no_lights >= max_lights) return nullptr;

  ++no_lights;
  const GLenum n = GLenum(gl_light[no_lights - 1]);
  glEnable(n);
  const GLfloat white[4] = {1, 1, 1, 1};
  glLightfv(n, GL_SPECULAR, white);
  if (type > 1) {
    const GLfloat zero = 0;
    // With a constant term of 0, brightness is 1 / (linear term * distance): a range of 10 stores
    // 0.1, giving full strength at 10 units and half at 20.
    glLightfv(n, GL_CONSTANT_ATTENUATION, &zero);
  }
  if (type == 3) {
    const GLfloat exponent = 10;
    glLightfv(n, GL_SPOT_EXPONENT, &exponent);
  }

  light_list.push_back(light);
  light->AddParent(parent);
  light->EntityListAdd();
  if (parent) {
    light->mat.Overwrite(parent->mat);
    light->UpdateMat(0);
  } else {
    light->UpdateMat(1);
  }
  return light;
}

TEntityPtr TLight::CopyEntity(const TEntityPtr& parent) {
  auto light = std::make_shared<TLight>();
  light->CopyFrom(*this, parent);
  light_list.push_back(light);
  light->light_type = light_type;
  light->range = range;
  light->red = red;
  light->green = green;
  light->blue = blue;
  light->inner_ang = inner_ang;
  light->outer_ang = outer_ang;
  return light;
}

int TLight::Update() {
  ++light_no;
  // Three lights get 1, 2, 3, then 1 again. A hidden light uses up its number too, because the
  // counter moves before the hidden check.
  if (light_no > no_lights) light_no = 1;
  // More listed lights than created ones (copies) share numbers; never index past eight.
  const GLenum n = GLenum(gl_light[std::size_t(std::min(light_no, max_lights) - 1) % 8]);

  if (EntityHidden() == 1) {
    glDisable(n);
    return 0;
  }
  glEnable(n);
  glPushMatrix();
  glMultMatrixf(mat.data());
  // A fourth component of 0 makes this a direction towards the light, so it shines along its local
  // -z, as the spot does.
  const GLfloat directional[4] = {0, 0, 1, 0};
  const GLfloat positional[4] = {0, 0, 0, 1};
  glLightfv(n, GL_POSITION, light_type <= 1 ? directional : positional);
  const GLfloat diffuse[4] = {red, green, blue, 1};
  glLightfv(n, GL_DIFFUSE, diffuse);
  if (light_type > 1) glLightfv(n, GL_LINEAR_ATTENUATION, &range);
  if (light_type == 3) {
    const GLfloat dir[3] = {0, 0, -1};
    glLightfv(n, GL_SPOT_DIRECTION, dir);
    glLightfv(n, GL_SPOT_CUTOFF, &outer_ang);
  }
  glPopMatrix();
  return 0;
}

void TLight::OnFreed() {
  light_list.remove_if([this](const std::shared_ptr<TLight>& l) { return l.get() == this; });
  if (no_lights > 0) --no_lights;
  // The count is already lowered, so this is the highest number that was in use: going from 3 to 2
  // turns off GL_LIGHT2.
  glDisable(GLenum(gl_light[std::size_t(no_lights) % 8]));
}

int TLight::LightRange(float r) {
  range = 1.0f / r;
  return 0;
}

int TLight::LightColor(float r, float g, float b) {
  red = r / 255.0f;
  green = g / 255.0f;
  blue = b / 255.0f;
  return 0;
}

int TLight::LightConeAngles(float inner, float outer) {
  inner_ang = inner / 2.0f;
  // OpenGL measures the cut-off from the axis to the edge, so a full cone of 90 is stored as 45.
  outer_ang = outer / 2.0f;
  return 0;
}

TLightPtr CreateLight(int light_type, const TEntityPtr& parent) {
  return TLight::CreateLight(light_type, parent);
}
int LightRange(const TLightPtr& light, float range) { return light->LightRange(range); }
int LightColor(const TLightPtr& light, float red, float green, float blue) {
  return light->LightColor(red, green, blue);
}
int LightConeAngles(const TLightPtr& light, float inner, float outer) {
  return light->LightConeAngles(inner, outer);
}
