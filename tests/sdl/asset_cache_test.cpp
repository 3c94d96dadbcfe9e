// What the window keeps on disk between runs: a file is used only when it is whole and was
// made from the same input; anything else is dropped and made again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/sdl/disk_cache.h"
#include "engine/sdl/raster_bytes.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/workers.h"
#include "tests/support/run_binary.h"

namespace {

using engine::sdl::DiskCache;

// Gives an empty string when the file cannot be opened, the same as for an empty file.
std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, so shorter bytes leave no old tail. The stream is a temporary, so it is
// flushed and closed before the function returns.
void writeAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

class DamagedCacheFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedCacheFile, IsDroppedNotTrusted) {
  testing_support::ScratchFolder scratch;
  DiskCache cache(scratch.path(), "things");
  cache.write(7, "the samples of a sound");
  // Shows that the entry reads back while whole, so the miss below can only come from the damage.
  ASSERT_EQ(cache.read(7), "the samples of a sound");
  std::string bytes = readAll(cache.fileFor(7));
  GetParam().apply(bytes);
  writeAll(cache.fileFor(7), bytes);
  EXPECT_EQ(cache.read(7), std::nullopt);
  // The failed read itself removes the file; nothing else here does.
  EXPECT_FALSE(std::filesystem::exists(cache.fileFor(7)));
}

// The cases cover a wrong length (shorter, longer, nothing at all) and a wrong content: flipping
// the lowest bit of the last byte keeps the length, so a size check alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Cache, DamagedCacheFile,
    ::testing::Values(Damage{"cut_short", [](std::string& b) { b.resize(b.size() - 3); }},
                      Damage{"a_byte_changed", [](std::string& b) { b.back() ^= 1; }},
                      Damage{"longer", [](std::string& b) { b += "x"; }},
                      Damage{"empty", [](std::string& b) { b.clear(); }}),
    [](const auto& param) { return std::string(param.param.name); });

// The copy is whole, but it was written for key 1, so a read under key 2 must refuse it. The
// original must survive that refusal.
TEST(DiskCache, AFileCopiedUnderAnotherNameIsNotTaken) {
  testing_support::ScratchFolder scratch;
  DiskCache cache(scratch.path(), "things");
  cache.write(1, "one");
  std::filesystem::copy_file(cache.fileFor(1), cache.fileFor(2));
  EXPECT_EQ(cache.read(2), std::nullopt);
  EXPECT_EQ(cache.read(1), "one");
}

TEST(DiskCache, WithoutAFolderKeepsNothing) {
  DiskCache cache(std::nullopt, "things");
  cache.write(1, "one");
  EXPECT_FALSE(cache.keeps());
  EXPECT_EQ(cache.read(1), std::nullopt);
}

// Owns the surface and frees it at the end of the scope, also when an ASSERT leaves the test
// early.
struct Surface {
  SDL_Surface* surface;
  explicit Surface(SDL_Surface* s) : surface(s) {}
  ~Surface() { SDL_FreeSurface(surface); }
  std::uint32_t* pixels() const { return static_cast<std::uint32_t*>(surface->pixels); }
};

TEST(RasterBytes, GiveBackTheSamePixelsAndRefuseAnotherSizeOrCutBytes) {
  Surface made(SDL_CreateRGBSurfaceWithFormat(0, 13, 5, 32, SDL_PIXELFORMAT_RGBA32));
  // Flat runs, lone pixels and a transparent corner.
  for (int i = 0; i < 13 * 5; ++i) made.pixels()[i] = i % 7 < 4 ? 0xff2040ffu : 0xff000000u + i;
  // The one pixel with zero alpha is enough to make the raster not fully opaque, and that flag
  // must survive the round trip too.
  made.pixels()[0] = 0;
  std::string bytes =
      engine::sdl::encodeRaster(made.surface, engine::sdl::fullyOpaque(made.surface));
  EXPECT_FALSE(engine::sdl::fullyOpaque(made.surface));
  auto decoded = engine::sdl::decodeRaster(bytes, 13, 5);
  ASSERT_TRUE(decoded);
  Surface back(decoded->surface);
  EXPECT_FALSE(decoded->opaque);
  EXPECT_TRUE(std::equal(made.pixels(), made.pixels() + 13 * 5, back.pixels()));
  // 5 by 13 has the same 65 pixels as 13 by 5, so the pixel count alone cannot tell them apart.
  EXPECT_FALSE(engine::sdl::decodeRaster(bytes, 5, 13));
  EXPECT_FALSE(engine::sdl::decodeRaster(bytes.substr(0, bytes.size() - 4), 13, 5));
  EXPECT_FALSE(engine::sdl::decodeRaster(bytes + "more", 13, 5));
}

class SpriteFromDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    svg = scratch.path() / "box.svg";
    writeSvg("#3060c0");
    catalog.addSprite("box", svg);
  }
  // Only the rectangle's colour varies; the white circle stays the same in every version of the
  // drawing.
  void writeSvg(const char* colour) {
    std::ofstream(svg, std::ios::trunc)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
        << "<rect width=\"40\" height=\"20\" fill=\"" << colour << "\"/>"
        << R"(<circle cx="10" cy="10" r="6" fill="#ffffff"/></svg>)";
  }
  // The centre of the circle and a corner, as drawn by a fresh cache.
  std::pair<std::uint32_t, std::uint32_t> pixels(SDL_Renderer* renderer) {
    // Workers and cache are new on each call, so only the disk can carry a raster from one call to
    // the next.
    engine::sdl::Workers workers(2);
    engine::sdl::SpriteCache cache(catalog, &workers, &disk);
    cache.make("box", 1);
    auto picture = cache.picture(renderer, "box", 1);
    EXPECT_TRUE(picture.exact && picture.opaque);
    // Clears what an earlier call left in the shared target, so the pixels read below come from
    // this copy.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture.texture, nullptr, nullptr);
    // Rows are 40 pixels wide: (10, 10) is index 410, the circle's centre, and (38, 2) is index
    // 118, on the rectangle well outside the circle.
    auto at = [&](int x, int y) { return static_cast<std::uint32_t*>(target->pixels)[y * 40 + x]; };
    auto result = std::make_pair(at(10, 10), at(38, 2));
    cache.dropTextures();
    return result;
  }
  std::size_t filesKept() const {
    auto files = std::filesystem::directory_iterator(scratch.path() / "cache" / "rasters");
    return static_cast<std::size_t>(std::distance(begin(files), end(files)));
  }

  // Members are destroyed in reverse order, so the session outlasts the others; the scratch folder
  // must come before the disk cache, which is built from its path.
  engine::sdl::SdlSession sdl{false, false};
  testing_support::ScratchFolder scratch;
  std::filesystem::path svg;
  engine::AssetCatalog catalog;
  DiskCache disk{scratch.path() / "cache", "rasters"};
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
  void TearDown() override { SDL_FreeSurface(target); }
};

TEST_F(SpriteFromDisk, IsTheRasterMadeBeforeAndAChangedOrDamagedOneIsMadeAgain) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  auto fresh = pixels(renderer);
  ASSERT_EQ(filesKept(), 1u);
  EXPECT_EQ(pixels(renderer), fresh);  // read back from the disk

  for (const auto& entry :
       std::filesystem::directory_iterator(scratch.path() / "cache" / "rasters")) {
    std::string bytes = readAll(entry.path());
    // XOR with a nonzero value is sure to change the byte, while the file keeps its length.
    bytes[bytes.size() / 2] ^= 0x55;
    writeAll(entry.path(), bytes);
  }
  EXPECT_EQ(pixels(renderer), fresh);
  // Still one file: the remade raster took the damaged one's place.
  EXPECT_EQ(filesKept(), 1u);

  writeSvg("#c03030");  // a changed drawing is a new raster, under a new name
  auto changed = pixels(renderer);
  // The circle is white in both drawings; only the corner shows the new fill.
  EXPECT_EQ(changed.first, fresh.first);
  EXPECT_NE(changed.second, fresh.second);
  // The raster of the old drawing is not removed, so both are counted.
  EXPECT_EQ(filesKept(), 2u);
  // The renderer draws into the target, so it goes before TearDown frees that surface.
  SDL_DestroyRenderer(renderer);
}

}  // namespace
