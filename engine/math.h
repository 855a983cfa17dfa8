#pragma once
// Small value types shared by the engine and the scripts.
#include <cmath>

namespace sw {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// World-space axis-aligned box, used by trigger areas and hit tests.
struct Box {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool overlaps(const Box& o) const {
    return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
  }
  bool contains(float x, float y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

}  // namespace sw
