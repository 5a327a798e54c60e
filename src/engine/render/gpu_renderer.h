#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_copies.h"

/// Draws with the graphics card, through SDL.
class GpuRenderer : public Renderer {
public:
    /// None when the window cannot have an accelerated renderer.
    static std::unique_ptr<GpuRenderer> Create(SDL_Window* window);
    /// Takes the renderer over.
    explicit GpuRenderer(SDL_Renderer* renderer);

    /// Whether the "graphics card" is only a program on the processor, and far slower than our compositor.
    bool IsEmulated() const;
    /// SDL's name for the renderer, and the card's own when it is OpenGL.
    std::string Describe() const;

    Size OutputSize() override;
    void Present(const DrawList& list) override;

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    struct Upload {
        std::unique_ptr<SDL_Texture, Release> texture;
        /// Of the rendition that was uploaded; 0 before the first try.
        float scale = 0;
        size_t pastesSeen = 0;
    };

    /// What OpenGL names its card; empty for other renderers.
    std::string_view Card() const;
    SDL_Texture* Uploaded(const Texture& texture);
    SDL_Texture* CreateTexture(const Bitmap& pixels);
    void AddMipmaps(SDL_Texture* texture) const;
    void DrawBatch(const Batcher::Batch& batch, const DrawList& list);

    std::unique_ptr<SDL_Renderer, Release> renderer;
    SDL_RendererInfo info{};
    TextureCopies<Upload> uploads;
    Batcher batcher;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
