// How the edges of a child window follow its parent and its siblings.
#pragma once

#include <array>

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

class VWindow;

enum class Edge { Top, Bottom, Left, Right };

enum class AttachTo {
    Nothing = 0,
    Parent = 1,        ///< the parent's same edge
    OppositeEdge = 2,  ///< of a sibling: a left edge follows its right edge
    SameEdge = 3,      ///< of a sibling
    Itself = 4,        ///< the place that the window's frame gives it
};

class VAttachments {
public:
    /// The offset moves the edge towards the window's inside.
    void setEdge(Edge edge, AttachTo kind, int offset, const VWindow* sibling);
    /// Frees the edges that follow `sibling`.
    void forget(const VWindow& sibling);

    /// The sibling that each edge follows, or null.
    [[nodiscard]] std::array<const VWindow*, 4> siblings() const;
    /// Where a window that would lie at `start` comes to lie in a parent of that extent.
    [[nodiscard]] VRectangle apply(const VRectangle& start, VSize extent) const;

    struct Link {
        AttachTo kind = AttachTo::Nothing;
        int offset = 0;
        const VWindow* sibling = nullptr;
    };

private:
    std::array<Link, 4> links_;
};

}  // namespace morvalen
