/*
 * Draws a list through SDL as batches of triangles, each batch with one texture or none. Present
 * clears the window to the background, and DrawBatch turns each batch's quads into vertices and
 * indices after asking Uploaded for the texture. Uploaded creates a texture on first use, and
 * later either patches it with newly pasted areas or replaces it when another rendition suits the
 * screen's scale. Blending takes colours to be multiplied by their alpha already, for textures and
 * geometry alike.
 */
#include "engine/render/gpu_renderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/draw/screen.h"
#include "engine/render/resample.h"

namespace {

/// Beyond this many halvings, the padding in an atlas no longer keeps its sprites apart.
constexpr int MAX_MIPMAP_LEVEL = 3;
/// Leans towards the larger level, which keeps outlines crisp.
constexpr float MIPMAP_BIAS = -0.6f;

// The source factor is one because alpha is already in the colour. Half-opaque white, 0x80808080,
// adds 128 to black; multiplying by alpha again would leave about 64.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A pixel holds alpha in its top byte, then red, green and blue: 0x80402010 gives red 0x40, green
// 0x20, blue 0x10 and alpha 0x80.
SDL_Color ToSdl(Pixel pixel) {
    return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
}

int PitchOf(const Bitmap& bitmap) {
    return bitmap.Width() * static_cast<int>(sizeof(Pixel));
}

template <class Function>
Function* FindGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

} // namespace

std::unique_ptr<GpuRenderer> GpuRenderer::Create(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    // Owns the renderer before the blend mode is tried, so that it is destroyed if the mode is
    // refused.
    auto created = std::make_unique<GpuRenderer>(renderer);
    return SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0 ? std::move(created) : nullptr;
}

GpuRenderer::GpuRenderer(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_GetRendererInfo(renderer, &info);
}

std::string_view GpuRenderer::Card() const {
    // The prefix also takes in SDL's OpenGL ES renderers.
    if (!std::string_view(info.name).starts_with("opengl")) return {};
    auto* getString = FindGlFunction<const GLubyte*(GLenum)>("glGetString");
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// A renderer other than OpenGL has an empty card name, which contains none of these, so it does
// not count as emulated.
bool GpuRenderer::IsEmulated() const {
    const std::string_view card = Card();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](const char* emulator) { return card.find(emulator) != card.npos; });
}

std::string GpuRenderer::Describe() const {
    const std::string_view card = Card();
    return card.empty() ? info.name : Format("{0} on {1}", info.name, card);
}

Renderer::Size GpuRenderer::OutputSize() {
    Size size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

void GpuRenderer::Present(const DrawList& list) {
    uploads.DropUnused();
    const SDL_Color background = ToSdl(list.Background());
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer.get());
    for (const Batcher::Batch& batch : batcher.Group(list)) DrawBatch(batch, list);
    SDL_RenderPresent(renderer.get());
}

void GpuRenderer::DrawBatch(const Batcher::Batch& batch, const DrawList& list) {
    SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
    // With a null texture SDL would paint the quads as plain colour, so a batch whose texture
    // could not be made is left out.
    if (batch.texture && !texture) return;

    vertices.clear();
    indices.clear();
    for (uint32_t quad : batch.quads) {
        // Two triangles share the diagonal from corner 0 to corner 2. The offset is the vertex
        // count before this quad's corners are added, so the second quad gets 4, 5, 6, 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
        for (const auto& [position, uv, colour] : list.Quads()[quad].corners) {
            // SDL refuses a whole batch for one coordinate that has been rounded past the edge.
            vertices.push_back({{position.x, position.y},
                                ToSdl(colour),
                                {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
        }
    }
    SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Gives null if the texture could not be created. The scale is recorded even then, so a failed
// upload is not tried again every frame: a resident texture keeps the scale 1, and another is
// retried only when its rendition's scale changes.
SDL_Texture* GpuRenderer::Uploaded(const Texture& texture) {
    Upload& upload = uploads.Of(texture);
    if (texture.IsResident()) {
        const Bitmap& pixels = texture.ResidentPixels();
        const std::vector<PixelRect>& pasted = texture.PastedAreas();
        // The whole bitmap goes up at once with every paste so far in it, so those are marked as
        // seen and only later ones are patched in.
        if (upload.scale == 0) upload = {{CreateTexture(pixels), {}}, 1, pasted.size()};
        for (; upload.texture && upload.pastesSeen < pasted.size(); upload.pastesSeen++) {
            const PixelRect& area = pasted[upload.pastesSeen];
            const SDL_Rect rect{area.left, area.top, area.Width(), area.Height()};
            // The pitch is that of the whole bitmap, as the area's rows lie a full bitmap row
            // apart.
            SDL_UpdateTexture(upload.texture.get(), &rect, pixels.Row(area.top) + area.left, PitchOf(pixels));
        }
    } else if (const auto& rendition = texture.RenditionFor(Screen::ArtScale()); rendition.scale != upload.scale) {
        upload = {{CreateTexture(texture.Load(rendition)), {}}, rendition.scale};
        // Only renditions get mipmaps. A paste into a resident texture would leave the smaller
        // levels out of date.
        if (upload.texture) AddMipmaps(upload.texture.get());
    }
    return upload.texture.get();
}

// Each side is cut to the card's limit by itself: with a limit of 4096, 8192x1024 becomes
// 4096x1024. Texture coordinates run from 0 to 1, so the picture still fills its quad. A limit of
// 0 means none is known.
SDL_Texture* GpuRenderer::CreateTexture(const Bitmap& pixels) {
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    if (limit > 0 && std::max(pixels.Width(), pixels.Height()) > limit) {
        return CreateTexture(Resample(pixels, std::min(pixels.Width(), limit), std::min(pixels.Height(), limit)));
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height());
    if (!texture) {
        Log::Error("Could not create a {0}x{1} texture: {2}", pixels.Width(), pixels.Height(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.Row(0), PitchOf(pixels));
    SDL_SetTextureBlendMode(texture, PremultipliedBlending());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

/// SDL has no mipmaps of its own, and without them a sprite drawn at under half its size shimmers.
void GpuRenderer::AddMipmaps(SDL_Texture* texture) const {
    // The calls below address GL_TEXTURE_2D, and without support for sizes that are not powers of
    // two SDL may keep the texture as another kind.
    if (std::string_view(info.name) != "opengl" || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") ||
        !SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two")) {
        return;
    }
    auto* generate = FindGlFunction<void(GLenum)>("glGenerateMipmap");
    auto* set = FindGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MAX_MIPMAP_LEVEL);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    // Builds the smaller levels from the pixels already uploaded, so it has to follow
    // CreateTexture. So does the filter set next, which setting SDL's scale mode afterwards would
    // replace.
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    SDL_GL_UnbindTexture(texture);
}
