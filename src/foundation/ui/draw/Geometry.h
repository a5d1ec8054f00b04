// Points, sizes and the shapes that windows are placed by and ports draw. All are plain values.
#pragma once

#include <vector>

namespace morvalen {

class VPort;

struct VLocation {
    int x = 0;
    int y = 0;

    bool operator==(const VLocation&) const = default;
};

struct VSize {
    int width = 0;
    int height = 0;

    bool operator==(const VSize&) const = default;
};

using VPointArray = std::vector<VLocation>;

/// Which parts of a shape are drawn: the inside with the brush, the outline with the pen.
enum class ShapeParts { Inside, Outline, Both };

/// An area of the plane.
class VRegion {
public:
    virtual ~VRegion() = default;

    virtual void offset(int dx, int dy) = 0;
    [[nodiscard]] virtual bool contains(int x, int y) const = 0;
    virtual void drawOn(VPort& port, ShapeParts parts = ShapeParts::Both) const = 0;
    void invertOn(VPort& port) const;

protected:
    VRegion() = default;
    VRegion(const VRegion&) = default;
    VRegion& operator=(const VRegion&) = default;
};

/// The right and the bottom edge lie just outside the rectangle.
class VRectangle : public VRegion {
public:
    /// How four numbers describe a rectangle.
    enum class Mode { Corners = 0, CentreAndSize = 1, CornerAndSize = 2 };

    VRectangle() = default;
    VRectangle(int x1, int y1, int x2, int y2) : left(x1), top(y1), right(x2), bottom(y2) {}
    VRectangle(VLocation corner, VSize size)
        : VRectangle(corner.x, corner.y, corner.x + size.width, corner.y + size.height) {}
    explicit VRectangle(VSize size) : VRectangle({0, 0}, size) {}
    VRectangle(Mode mode, int a, int b, int c, int d) { set(mode, a, b, c, d); }

    [[nodiscard]] static VRectangle fromSize(int x, int y, int width, int height) {
        return {x, y, x + width, y + height};
    }

    void set(Mode mode, int a, int b, int c, int d);

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] VSize size() const { return {width(), height()}; }
    [[nodiscard]] VLocation topLeft() const { return {left, top}; }
    [[nodiscard]] VLocation centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] bool isEmpty() const { return right <= left || bottom <= top; }

    /// The smallest rectangle that spans both.
    [[nodiscard]] VRectangle unite(const VRectangle& other) const;
    /// What the two have in common; all zero when that is nothing.
    [[nodiscard]] VRectangle intersect(const VRectangle& other) const;
    /// The same area with left <= right and top <= bottom.
    [[nodiscard]] VRectangle normalised() const;

    /// Moves the sides inwards; negative amounts move them outwards.
    void inset(int dx, int dy);
    void offset(int dx, int dy) override;
    [[nodiscard]] bool contains(int x, int y) const override;
    void drawOn(VPort& port, ShapeParts parts = ShapeParts::Both) const override;

    bool operator==(const VRectangle& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The ellipse inscribed in a rectangle. A hit anywhere in that rectangle counts as a hit on it.
class VEllipse : public VRectangle {
public:
    using VRectangle::VRectangle;

    void drawOn(VPort& port, ShapeParts parts = ShapeParts::Both) const override;
};

/// A closed outline, whose inside is decided by the even-odd rule.
class VPolygon : public VRegion {
public:
    VPolygon() = default;
    explicit VPolygon(VPointArray points);

    /// The outline is closed by repeating the first point where it is not the last one already.
    void setPoints(VPointArray points);
    [[nodiscard]] const VPointArray& points() const { return points_; }

    void offset(int dx, int dy) override;
    [[nodiscard]] bool contains(int x, int y) const override;
    void drawOn(VPort& port, ShapeParts parts = ShapeParts::Both) const override;

private:
    VPointArray points_;
};

}  // namespace morvalen
