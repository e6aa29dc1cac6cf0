// Trigonometry in degrees.
#pragma once

namespace plat {

// Pi / 180, and below it 180 / pi: 90 degrees become about 1.5708 radians and back.
inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;

double sinDeg(double deg);
double cosDeg(double deg);
double tanDeg(double deg);
double asinDeg(double v);
double acosDeg(double v);
double atanDeg(double v);
double atan2Deg(double y, double x);

}  // namespace plat
