/*
 * Small value type for plane geometry, with arithmetic that returns new vectors and free functions
 * for products, distance and rotation. Most of it is constexpr; what needs a square root or
 * trigonometry is not.
 */
#pragma once

#include <cmath>

// A point or direction in the plane, in world units (metres) unless stated otherwise.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // The compound forms go through the binary operators, so the arithmetic is written once.
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root; enough for comparing lengths, against a squared limit.
    constexpr float LengthSquared() const { return x * x + y * y; }
    Vec2 Normalized() const {
        const float length = Length();
        // A zero vector stays zero instead of dividing by 0.
        return length > 0.0f ? *this / length : Vec2{};
    }
};

constexpr Vec2 operator*(float factor, Vec2 v) {
    return v * factor;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when `b` lies counter-clockwise of `a`: (1, 0) and (0, 1) give 1, swapped they give -1.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// Rotates `v` counter-clockwise by `degrees`.
inline Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // (1, 0) turned by 90 degrees gives (0, 1), up to rounding.
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
