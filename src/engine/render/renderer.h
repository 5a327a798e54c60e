#pragma once

class DrawList;

/// Shows draw lists in a window.
class Renderer {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    virtual ~Renderer() = default;

    /// In real pixels, which on a dense screen are more than the window's size.
    virtual Size OutputSize() = 0;
    virtual void Present(const DrawList& list) = 0;
    /// What the window showed has been lost.
    virtual void Invalidate() {}
};
