#include "engine/render/detail/sdl_renderer_backend.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include <SDL_image.h>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, x1 - x0, y1 - y0};
  return out.w > 0 && out.h > 0;
}

}  // namespace

// The whole sprite's size in target pixels (before its UV crop): what its texture is made for.
void SdlRendererBackend::PixelSize(const DrawCommand& command, const Mapping& m, float& width, float& height) {
  SDL_FPoint p[3];
  for (int i : {0, 1, 3}) {
    p[i == 3 ? 2 : i] = {m.originX + command.corners[i].x * m.scaleX, m.originY - command.corners[i].y * m.scaleY};
  }
  width = Distance(p[0], p[2]) / std::max(std::fabs(command.uv.Width()), 1e-4f);
  height = Distance(p[0], p[1]) / std::max(std::fabs(command.uv.Height()), 1e-4f);
}

SdlRendererBackend::~SdlRendererBackend() { Detach(); }

void SdlRendererBackend::Attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  textures_ = std::make_unique<TextureCache>(renderer);
}

void SdlRendererBackend::Detach() {
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

Letterbox SdlRendererBackend::letterbox() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::Fit(w, h);
}

void SdlRendererBackend::Render(const DrawList& list) {
  if (!renderer_) return;
  textures_->BeginFrame();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Letterbox box = letterbox();
  if (box.viewportWidth == 0 || box.viewportHeight == 0) return;
  SDL_Rect viewport{box.viewportX, box.viewportY, box.viewportWidth, box.viewportHeight};
  SDL_Color clear = ToSdl(clearColor_);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderFillRect(renderer_, &viewport);

  Draw(list, OutputMapping(box));
  // Pictures made ahead become textures in the time a frame has left; the budget keeps a frame
  // that finds many of them ready from running long.
  textures_->UploadReady(UPLOAD_SECONDS_PER_FRAME);
}

SdlRendererBackend::Mapping SdlRendererBackend::OutputMapping(const Letterbox& box) const {
  Mapping mapping;
  mapping.scaleX = box.ScaleX();
  mapping.scaleY = box.ScaleY();
  mapping.originX = static_cast<float>(box.viewportX);
  mapping.originY = box.viewportY + box.canvasSize.y * mapping.scaleY;
  mapping.bounds = {box.viewportX, box.viewportY, box.viewportWidth, box.viewportHeight};
  return mapping;
}

void SdlRendererBackend::WhileIdle() {
  if (textures_) textures_->UploadReady(UPLOAD_SECONDS_IDLE);
}

void SdlRendererBackend::Prefetch(const DrawList& list) {
  if (!renderer_) return;
  Letterbox box = letterbox();
  if (box.viewportWidth == 0 || box.viewportHeight == 0) return;
  PrefetchList(list, OutputMapping(box), false);
}

void SdlRendererBackend::PrefetchList(const DrawList& list, const Mapping& m, bool urgent) {
  for (const DrawCommand& command : list.commands()) {
    if (!command.sprite || !command.sprite->IsVector()) continue;
    float width = 0, height = 0;
    PixelSize(command, m, width, height);
    textures_->Prefetch(*command.sprite, width, height, urgent);
  }
}

bool SdlRendererBackend::ClipFor(const DrawList& list, int clip, const Mapping& m, SDL_Rect& out) const {
  if (clip == DrawList::NO_CLIP) {
    out = m.bounds;
    return out.w > 0 && out.h > 0;
  }
  const Rect& r = list.ClipRect(clip);
  int left = static_cast<int>(std::lround(m.originX + r.xMin * m.scaleX));
  int right = static_cast<int>(std::lround(m.originX + r.xMax * m.scaleX));
  int top = static_cast<int>(std::lround(m.originY - r.yMax * m.scaleY));
  int bottom = static_cast<int>(std::lround(m.originY - r.yMin * m.scaleY));
  return Intersect(m.bounds, {left, top, right - left, bottom - top}, out);
}

void SdlRendererBackend::Draw(const DrawList& list, const Mapping& m) {
  PrefetchList(list, m, true);
  Prepare(list, m);
  CullHidden();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  vertices_.clear();
  indices_.clear();
  SDL_Texture* batchTexture = nullptr;
  int batchClip = INT_MIN;
  const std::vector<DrawCommand>& commands = list.commands();
  for (size_t n = 0; n < commands.size(); ++n) {
    const Prepared& d = prepared_[n];
    if (d.skip) continue;
    const DrawCommand& command = commands[n];
    const SDL_FPoint(&p)[4] = d.p;
    SDL_Texture* texture = d.texture;
    const Rect& uv = command.uv;
    SDL_Color color = ToSdl(command.color);
    bool sameBatch = texture == batchTexture && command.clip == batchClip;
    if (!vertices_.empty() && !sameBatch) Flush(batchTexture);
    if (!sameBatch || vertices_.empty()) {
      batchTexture = texture;
      batchClip = command.clip;
      SDL_RenderSetClipRect(renderer_, &d.clip);
    }
    if (CopyRect(p, command, texture, color, d.hides)) continue;
    // Texture v runs down the image; canvas y (and so the UV rect) runs up.
    const SDL_FPoint tex[4] = {
        {uv.xMin, 1 - uv.yMin}, {uv.xMin, 1 - uv.yMax}, {uv.xMax, 1 - uv.yMax}, {uv.xMax, 1 - uv.yMin}};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], color, tex[i]});
    for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
  }
  Flush(batchTexture);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRendererBackend::Prepare(const DrawList& list, const Mapping& m) {
  const std::vector<DrawCommand>& commands = list.commands();
  if (prepared_.size() < commands.size()) prepared_.resize(commands.size());
  preparedCount_ = commands.size();
  for (size_t n = 0; n < commands.size(); ++n) {
    const DrawCommand& command = commands[n];
    Prepared& d = prepared_[n];
    d = {};
    // An empty clip would read as "no clipping" to SDL; such quads are simply not drawn.
    if (!ClipFor(list, command.clip, m, d.clip)) {
      d.skip = true;
      continue;
    }
    for (int i = 0; i < 4; ++i) {
      d.p[i] = {m.originX + command.corners[i].x * m.scaleX, m.originY - command.corners[i].y * m.scaleY};
    }
    bool opaque = true;  // a flat quad is as opaque as its colour
    if (command.sprite) {
      float width = 0, height = 0;
      PixelSize(command, m, width, height);
      d.texture = textures_->Get(*command.sprite, width, height, &opaque);
      if (!d.texture) {
        d.skip = true;
        continue;
      }
    }
    const SDL_FPoint(&p)[4] = d.p;
    const bool upright = p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y;
    d.hides = opaque && upright && ToSdl(command.color).a == 255;
  }
}

namespace {

// `a` without `b`: up to four rectangles appended to `out`.
void Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
  SDL_Rect cut;
  if (!SDL_IntersectRect(&a, &b, &cut)) {
    out.push_back(a);
    return;
  }
  if (cut.y > a.y) out.push_back({a.x, a.y, a.w, cut.y - a.y});
  if (cut.y + cut.h < a.y + a.h) out.push_back({a.x, cut.y + cut.h, a.w, a.y + a.h - cut.y - cut.h});
  if (cut.x > a.x) out.push_back({a.x, cut.y, cut.x - a.x, cut.h});
  if (cut.x + cut.w < a.x + a.w) out.push_back({cut.x + cut.w, cut.y, a.x + a.w - cut.x - cut.w, cut.h});
}

}  // namespace

void SdlRendererBackend::CullHidden() {
  // Back to front: a quad wholly under opaque quads drawn after it cannot show, so it is not drawn.
  // On a software renderer the fill is most of a frame's cost, and full-screen pictures stacked
  // (a wall under the two views of its slide) are common. Only whole pixels count, so the pixels
  // that are drawn come out exactly as they would have.
  constexpr size_t MAX_PIECES = 64;
  occluders_.clear();
  for (size_t n = preparedCount_; n-- > 0;) {
    Prepared& d = prepared_[n];
    if (d.skip) continue;
    const SDL_FPoint(&p)[4] = d.p;
    float x0 = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), x1 = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    float y0 = std::min({p[0].y, p[1].y, p[2].y, p[3].y}), y1 = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    // Every pixel the quad may touch, filtering and rounding included.
    SDL_Rect touched{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    touched.w = int(std::ceil(x1)) + 1 - touched.x;
    touched.h = int(std::ceil(y1)) + 1 - touched.y;
    SDL_Rect area;
    if (!SDL_IntersectRect(&touched, &d.clip, &area)) {
      d.skip = true;
      continue;
    }
    pieces_.assign(1, area);
    for (const SDL_Rect& occluder : occluders_) {
      spare_.clear();
      for (const SDL_Rect& piece : pieces_) Subtract(piece, occluder, spare_);
      pieces_.swap(spare_);
      if (pieces_.empty() || pieces_.size() > MAX_PIECES) break;
    }
    if (pieces_.empty()) {
      d.skip = true;
      continue;
    }
    if (d.hides) {
      // Only the pixels it covers whole, a pixel in from each edge.
      SDL_Rect inner{int(std::ceil(x0)) + 1, int(std::ceil(y0)) + 1, 0, 0};
      inner.w = int(std::floor(x1)) - 1 - inner.x;
      inner.h = int(std::floor(y1)) - 1 - inner.y;
      SDL_Rect covered;
      if (SDL_IntersectRect(&inner, &d.clip, &covered)) occluders_.push_back(covered);
    }
  }
}

bool SdlRendererBackend::CopyRect(const SDL_FPoint (&p)[4], const DrawCommand& command, SDL_Texture* texture,
                                  SDL_Color color, bool opaque) {
  // p: bottom-left, top-left, top-right, bottom-right in target pixels (y down).
  const bool upright = p[0].x == p[1].x && p[2].x == p[3].x && p[0].y == p[3].y && p[1].y == p[2].y;
  // A quarter turn is axis-aligned too, but with the image's sides swapped. It must not reach the
  // triangles: SDL's software renderer turns an axis-aligned pair of triangles into a plain copy and
  // loses the turn (a picture at 90 degrees is drawn upright, at -90 upside down).
  const bool quarterTurn = p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x;
  if (!upright && !quarterTurn) return false;
  SDL_FRect dst{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::fabs(p[2].x - p[0].x),
                std::fabs(p[2].y - p[0].y)};
  if (!texture) {
    Flush(nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return true;
  }
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const Rect& uv = command.uv;
  float src[4] = {uv.xMin * width, (1 - uv.yMax) * height, uv.xMax * width, (1 - uv.yMin) * height};
  for (float v : src) {
    // A sub-texel crop needs the triangles; turned, it takes the nearest whole texels instead.
    if (std::fabs(v - std::round(v)) > 0.01f && !quarterTurn) return false;
  }
  SDL_Rect source{static_cast<int>(std::lround(src[0])), static_cast<int>(std::lround(src[1])),
                  static_cast<int>(std::lround(src[2] - src[0])), static_cast<int>(std::lround(src[3] - src[1]))};
  if (source.w <= 0 || source.h <= 0) return false;
  if (quarterTurn) return CopyTurned(p, texture, color, source);
  // Shown at its own size, a texture lands on whole pixels, so text and icons stay crisp.
  if (std::fabs(dst.w - source.w) < 0.01f && std::fabs(dst.h - source.h) < 0.01f) {
    dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(source.w), static_cast<float>(source.h)};
  }
  int flip = (p[0].x > p[3].x ? SDL_FLIP_HORIZONTAL : 0) | (p[0].y < p[1].y ? SDL_FLIP_VERTICAL : 0);
  Flush(texture);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  // An opaque picture blended over what is below comes out as itself; copied without blending, a
  // software renderer moves whole rows instead of mixing every pixel (most of a wall's frame).
  if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  if (flip) SDL_RenderCopyExF(renderer_, texture, &source, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  else SDL_RenderCopyF(renderer_, texture, &source, &dst);
  if (opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

bool SdlRendererBackend::CopyTurned(const SDL_FPoint (&p)[4], SDL_Texture* texture, SDL_Color color,
                                    const SDL_Rect& source) {
  // The image's up (bottom-left to top-left) points right or left on the target; SDL turns
  // clockwise, y down. Its right side (bottom-left to bottom-right) then points down, or up when
  // the picture is also mirrored.
  const bool upPointsRight = p[1].x > p[0].x;
  const double angle = upPointsRight ? 90 : 270;
  const bool rightPointsDown = p[3].y > p[0].y;
  const bool mirrored = upPointsRight != rightPointsDown;
  const float w = std::fabs(p[3].y - p[0].y), h = std::fabs(p[1].x - p[0].x);
  const float cx = (p[0].x + p[2].x) / 2, cy = (p[0].y + p[2].y) / 2;
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  Flush(texture);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(renderer_, texture, &source, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

void SdlRendererBackend::Flush(SDL_Texture* texture) {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

Bitmap SdlRendererBackend::CaptureFrame(std::string& error) {
  Letterbox box = letterbox();
  if (!renderer_ || box.viewportWidth == 0 || box.viewportHeight == 0) {
    error = "nothing to capture: the output has no size";
    return {};
  }
  SDL_Rect area{box.viewportX, box.viewportY, box.viewportWidth, box.viewportHeight};
  Bitmap frame(area.w, area.h);
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, frame.data(), frame.pitch()) != 0) {
    error = std::string("cannot read the frame back: ") + SDL_GetError();
    return {};
  }
  // A window's framebuffer alpha means nothing; a frame is opaque by construction.
  uint32_t* pixel = frame.data();
  for (size_t i = 0, n = size_t(frame.width()) * size_t(frame.height()); i < n; ++i) pixel[i] |= 0xFF000000u;
  return frame;
}

bool SdlRendererBackend::SaveScreenshot(const std::string& path, std::string& error) {
  Bitmap captured = CaptureFrame(error);
  if (captured.empty()) return false;
  SurfacePtr frame = SurfaceOver(captured);
  if (!frame) {
    error = "cannot write screenshot '" + path + "': " + SDL_GetError();
    return false;
  }
  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
    error = "cannot write screenshot '" + path + "': " + IMG_GetError();
    return false;
  }
  return true;
}

std::shared_ptr<Sprite> SdlRendererBackend::RenderToSprite(const DrawList& list, const Rect& region, int pixelWidth,
                                                           int pixelHeight, std::string& error) {
  if (!renderer_ || pixelWidth <= 0 || pixelHeight <= 0 || region.IsEmpty()) {
    error = "offscreen image needs a positive pixel size and a non-empty region";
    return nullptr;
  }
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
    error = std::string("cannot make an offscreen image: ") + SDL_GetError();
    if (target) SDL_DestroyTexture(target);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  Mapping mapping;
  mapping.scaleX = pixelWidth / region.Width();
  mapping.scaleY = pixelHeight / region.Height();
  mapping.originX = -region.xMin * mapping.scaleX;
  mapping.originY = region.yMax * mapping.scaleY;
  mapping.bounds = {0, 0, pixelWidth, pixelHeight};
  Draw(list, mapping);

  // The pixels are kept too, so the snapshot outlives this renderer and any other back end can show it.
  Bitmap pixels(pixelWidth, pixelHeight);
  bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pixels.pitch()) == 0;
  if (!read) error = std::string("cannot read the offscreen image back: ") + SDL_GetError();
  SDL_SetRenderTarget(renderer_, previous);
  if (!read) {
    SDL_DestroyTexture(target);
    return nullptr;
  }
  auto sprite = Sprite::FromBitmap(std::move(pixels), region.Size(), "snapshot");
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  textures_->Adopt(*sprite, target);
  return sprite;
}

}  // namespace engine
