/*
 * Checks that pictures survive reading and writing, starting from files that SDL_image makes in
 * RedOverBlue. The tests decode these files whole, damaged or with a misleading size, and look at
 * single pixels with Shows. The last two encode and decode one picture on several threads, and
 * copy a mesh and a texture with Instantiate.
 */
#include <atomic>
#include <thread>

#include <SDL_image.h>

#include "Pixels.h"
#include "engine/platform/Console.h"
#include "scenes/Stage.h"

namespace engine {
namespace {

/// Red above blue, written by the image library and not by our encoder.
Bytes RedOverBlue(bool jpeg, int width = 16) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, 32, 24, SDL_PIXELFORMAT_RGB24);
    const SDL_Rect top{0, 0, width, 16};
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
    SDL_FillRect(surface, &top, SDL_MapRGB(surface->format, 255, 0, 0));
    Bytes file(60000);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The 0 keeps the stream open, because its position is still needed: SDL_RWtell gives the
    // number of bytes written, and the buffer is cut to that.
    jpeg ? IMG_SaveJPG_RW(surface, stream, 0, 100) : IMG_SavePNG_RW(surface, stream, 0);
    file.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return file;
}

TEST(Image, ReadsFilesBottomRowFirstAndWritesThemBack) {
    for (const bool jpeg : {false, true}) {
        std::optional<Image> image = Image::Decode(RedOverBlue(jpeg));
        ASSERT_TRUE(image);
        EXPECT_TRUE(Shows(*image, 8, 4, BLUE));
        // Row 0 is the bottom one, so y = 28 lies in the red half although the file stores red
        // first.
        EXPECT_TRUE(Shows(*image, 8, 28, RED));

        image->Row(0)[1] = {10, 20, 30, 40};
        EXPECT_TRUE(std::ranges::equal(Image::Decode(image->EncodePng())->Pixels(), image->Pixels()));
    }
}

TEST(Image, DamagedFilesGiveNoTextureAndAnError) {
    const Bytes png = RedOverBlue(false);
    const Bytes jpeg = RedOverBlue(true);
    Bytes vast = png;
    // A PNG keeps its width in bytes 16 to 19, highest first, so 16 becomes 0x7F0010, or 8,323,088
    // pixels.
    vast[17] = 0x7F;
    const Bytes damaged[] = {
        {}, ToBytes("<html>Not found</html>"), {png.begin(), png.end() - 30}, {jpeg.begin(), jpeg.end() - 10}, vast,
    };
    for (const Bytes& file : damaged) {
        const int errors = Console::ErrorCount();
        EXPECT_FALSE(Texture::FromFileBytes(file));
        EXPECT_EQ(Console::ErrorCount(), errors + 1);
    }
}

TEST(Image, ASizeCannotHideFromTheCheck) {
    constexpr int TOO_WIDE = Image::MAX_SIDE + 1;
    const auto insert = [](Bytes& file, std::size_t at, const Bytes& part) {
        file.insert(file.begin() + at, part.begin(), part.end());
    };

    // A private chunk of eight zeros, where the header should stand.
    Bytes png = RedOverBlue(false, TOO_WIDE);
    // Inserted after the 8-byte signature, this puts zeros at offsets 16 to 23, where a reader
    // with set positions expects width and height.
    insert(png, 8, {0, 0, 0, 8, 'h', 'i', 'D', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    // Stray bytes that look like a segment reaching over the whole picture, to a small frame behind it.
    Bytes jpeg = RedOverBlue(true, TOO_WIDE);
    const std::size_t length = jpeg.size();
    // The two bytes at offset 4 hold the old size. A reader that skips that far from there lands
    // at 4 + length, the end of the grown file, where the next line appends the small frame. Two
    // bytes are enough because the file has at most 60000.
    insert(jpeg, 2, {0, 0, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
    insert(jpeg, jpeg.size(), {0xFF, 0xC0, 0, 17, 8, 0, 1, 0, 1, 0xFF, 0xD9});

    EXPECT_FALSE(Image::Decode(png));
    EXPECT_FALSE(Image::Decode(jpeg));
}

/// As the main thread reads downloaded pictures while a server's threads write the ones that it hands out.
TEST(Image, IsReadAndWrittenOnSeveralThreadsAtOnce) {
    constexpr int THREADS = 4;
    constexpr int ROUNDS = 50;
    Image picture(24, 24, BLUE);
    picture.Row(3)[5] = RED;
    const Bytes file = picture.EncodePng();
    std::atomic<int> wrong = 0;
    {
        // The threads join when this vector is destroyed at the end of the block, so the count is
        // final when it is compared below.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < THREADS; ++thread) {
            // `writes` is worked out before the thread starts, since `thread` goes on changing: 0
            // and 2 encode, 1 and 3 decode.
            threads.emplace_back([&, writes = thread % 2 == 0] {
                for (int round = 0; round < ROUNDS; ++round) {
                    const std::optional<Image> read = writes ? std::nullopt : Image::Decode(file);
                    const bool right = writes ? picture.EncodePng() == file
                                              : read && std::ranges::equal(read->Pixels(), picture.Pixels());
                    wrong += right ? 0 : 1;
                }
            });
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(RenderAssets, SurviveBeingCopiedThroughTheirDescriptions) {
    Stage stage;
    const Ref<Mesh> mesh = Square(10, RED);
    // A second triangle list and a blend shape give the copy more to carry over than Square fills
    // in.
    mesh->SetTriangles(std::vector<VertexIndex>{3, 2, 1}, 1);
    mesh->AddBlendShape({"Blink", {{2, {0, 1, 0}}}});
    const Ref<Mesh> copy = Instantiate(mesh);
    EXPECT_EQ(copy->Positions(), mesh->Positions());
    EXPECT_EQ(copy->Colors(), mesh->Colors());
    EXPECT_EQ(copy->Triangles(1), mesh->Triangles(1));
    EXPECT_EQ(copy->BlendShapes().at(0).offsets.at(0).position, Vec3(0, 1, 0));

    const Ref<Texture> texture = Instantiate(Texture::Create(Image(3, 2, GREEN)));
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_TRUE(Shows(texture->Pixels(), 2, 1, GREEN));
}

}  // namespace
}  // namespace engine
