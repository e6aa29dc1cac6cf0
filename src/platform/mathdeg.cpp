// Degree-based trigonometry in double precision.
#include "platform/mathdeg.h"

#include <cmath>

namespace plat {

double sinDeg(double deg) { return std::sin(deg * kDegToRad); }
double cosDeg(double deg) { return std::cos(deg * kDegToRad); }
double tanDeg(double deg) { return std::tan(deg * kDegToRad); }
// An input outside -1..1 gives NaN, which the multiplication passes on.
double asinDeg(double v) { return std::asin(v) * kRadToDeg; }
double acosDeg(double v) { return std::acos(v) * kRadToDeg; }
double atanDeg(double v) { return std::atan(v) * kRadToDeg; }
// Both signs pick the quadrant: atan2Deg(1, -1) is 135, where atanDeg(-1) gives -45.
double atan2Deg(double y, double x) { return std::atan2(y, x) * kRadToDeg; }

}  // namespace plat
